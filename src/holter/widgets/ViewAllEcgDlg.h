#pragma once

#include <QDialog>
#include <QList>

class HolterReport;
class TimeButton;

namespace Ui {
class ViewAllEcgDlg;
}

// Pages through a whole Holter recording, 15 minutes (30 rows of 30 s) per page. Each
// minute has a time mark; clicking it opens the detail view of that minute.
class ViewAllEcgDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MinutesPerPage = 15;

    explicit ViewAllEcgDlg(QWidget *parent = nullptr);
    ~ViewAllEcgDlg() override;

    // The recording (not owned) from its first page.
    void setRecording(const HolterReport *report);
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    // The time marks of the page shown.
    QList<TimeButton *> timeButtons() const { return m_buttons; }

private slots:
    void on_btnPrevPage_clicked();
    void on_btnNexgPage_clicked();
    void on_editCurPage_editingFinished();
    void onEditLostFocus();
    void onButtonClick(bool checked);
    void placeButtons();

private:
    void showPage(int page);

    Ui::ViewAllEcgDlg *ui;
    const HolterReport *m_report = nullptr;
    int m_pageCount = 0;
    int m_currentPage = 1;
    QList<TimeButton *> m_buttons;
};
