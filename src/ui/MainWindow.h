#pragma once

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

// The program's top-level window: toolbar, device tree and record list. Restores its
// geometry from ConfigHelper at construction and stores it there when closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void restoreGeometryFromConfig();

    Ui::MainWindow *ui;
};
