#pragma once

#include <QWidget>

// The card the record list shows when the selected kind has no records.
class NoDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NoDataWidget(QWidget *parent = nullptr);
};
