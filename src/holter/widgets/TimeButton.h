#pragma once

#include <QPushButton>

// The minute mark of a row in the full-recording view: its text ("HH:mm") centred, with a
// pointing-hand cursor. Carries the minute it opens.
class TimeButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TimeButton(int minute, const QString &text, QWidget *parent = nullptr);

    int minute() const { return m_minute; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_minute;
};
