#pragma once

#include "reports/SlmReportData.h"
#include "reports/paint/SlmReportHelper.h"

#include <QRectF>
#include <QWidget>

// The page of one sleep report on screen: 210 x 297 mm at scale pixels per millimetre,
// starting scale pixels from the top, on the viewer's background colour.
class SlmReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SlmReportWidget(QWidget *parent = nullptr);

    void setRecord(const SlmReportData &data);
    // Page rectangle (0, s, 210 x s, 297 x s); fixed size 210 x s by (297 + 2) x s.
    void setScale(double scale);
    double scale() const { return m_scale; }
    QRectF pageRect() const { return m_pageRect; }
    const SlmReportHelper &helper() const { return m_helper; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SlmReportHelper m_helper;
    QRectF m_pageRect;
    double m_scale = 5.0;
};
