#pragma once

#include <QWidget>

// The card the record list shows while the store holds no monitor yet: what to do first, and
// the button that opens the Download window.
class FirstStartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FirstStartWidget(QWidget *parent = nullptr);

signals:
    void downloadRequested();
};
