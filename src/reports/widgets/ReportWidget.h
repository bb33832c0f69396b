#pragma once

#include "reports/EcgReportData.h"
#include "reports/paint/ReportHelper.h"

#include <QRectF>
#include <QVector>
#include <QWidget>

// The pages of one ECG report on screen, one under the other: page i at
// y = i x 299 x scale + scale, 210 x 297 mm at scale pixels per millimetre. Only pages that
// intersect the exposed area are painted.
class ReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWidget(QWidget *parent = nullptr);

    void setRecord(const EcgReportData &data);
    void setScale(double scale);
    double scale() const { return m_scale; }
    int pageCount() const { return m_helper.pageCount(); }
    const QVector<QRectF> &pageRects() const { return m_pageRects; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReportHelper m_helper;
    QVector<QRectF> m_pageRects;
    double m_scale = 5.0;
};
