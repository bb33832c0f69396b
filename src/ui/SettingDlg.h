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
//
// Where the records are kept: on this computer (the data directory's store) or on a
// database server named by a libpq address. A new choice is checked before anything is
// saved: an address holding a password is refused, and a server that cannot be reached or
// used is named with the reason while the dialog stays open and nothing changes. An
// accepted choice is saved (the address, never a password), takes effect at once, and
// storeChanged() is emitted.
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
    // The records are now kept elsewhere: every list is read again.
    void storeChanged();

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
    void updateServerControls();
    // The store the dialog asks for: a server's address, or empty for this computer.
    QString chosenServer() const;
    // Checks a changed choice of store; false (after telling the user why) when it cannot
    // be used.
    bool checkStore(const QString &server);
    // Saves the choice and opens the store it names; false (after telling the user, with
    // the earlier store open again) when the opening fails.
    bool switchStore(const QString &server);

    Ui::SettingDlg *ui;
    bool m_moving = false;
    bool m_checking = false; // a server is being tried: the dialog stays
    QTimer *m_timer = nullptr;
    MoveFileThread *m_moveThread = nullptr;
    std::function<bool()> m_downloadRunning;
};
