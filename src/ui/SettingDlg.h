#pragma once

#include <QDialog>

#include <functional>

class MoveFileThread;
class QTimer;

namespace Ui {
class SettingDlg;
}

// The settings: interface language (used from the next start), distance and temperature
// units, and the data directory. Choosing another data directory moves the whole directory
// (MoveFileThread) while the dialog shows progress and refuses keys that would close it;
// only a move that completed switches the configured directory. configChange() is emitted
// when the dialog is accepted.
class SettingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SettingDlg(QWidget *parent = nullptr);
    ~SettingDlg() override;

    // Asked before a move starts: a running download refuses the move.
    void setDownloadRunning(const std::function<bool()> &downloadRunning);
    bool isMoving() const { return m_moving; }

signals:
    void configChange();

private slots:
    void on_buttonBox_accepted();
    void on_btnDataDir_clicked();
    void on_buttonBox_rejected();
    void moveFinish();
    void onTimeOut();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hideUnsupportedUnits();
    void fillLanguages();
    // Checks the refusals and starts the move; false (after telling the user) when refused.
    bool startMove(const QString &from, const QString &to);
    void showMessage(const QString &text);
    void storeChoices();

    Ui::SettingDlg *ui;
    bool m_moving = false;
    QTimer *m_timer = nullptr;
    MoveFileThread *m_moveThread = nullptr;
    std::function<bool()> m_downloadRunning;
};
