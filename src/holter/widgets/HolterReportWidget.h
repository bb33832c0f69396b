#pragma once

#include <QRect>
#include <QVector>
#include <QWidget>

class HolterReport;
class HolterReportHelper;

// The pages of a Holter report on screen at 5 pixels per millimetre, one under the other
// with 1 mm between them. Only the pages that meet the exposed area are painted.
class HolterReportWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr float Scale = 5.0f;

    explicit HolterReportWidget(QWidget *parent = nullptr);

    void setRecording(const HolterReport *report);
    // Counts the pages again (after the rows-per-page setting changed) and resizes.
    void relayout();
    int pageCount() const;
    const QVector<QRect> &pageRects() const { return m_pages; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HolterReportHelper *m_helper;
    QVector<QRect> m_pages;
};
