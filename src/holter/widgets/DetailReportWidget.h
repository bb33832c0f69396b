#pragma once

#include <QWidget>

class DetailReportHelper;
class HolterReport;

// The strip report of one minute on screen: one A4 page at 5 pixels per millimetre.
class DetailReportWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr float Scale = 5.0f;

    explicit DetailReportWidget(QWidget *parent = nullptr);

    // The recording (not owned) and the minute to show.
    void setRecording(const HolterReport *report, int minute);
    QRect pageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DetailReportHelper *m_helper;
};
