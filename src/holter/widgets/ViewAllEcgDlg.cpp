/*
 * Pages through a recording MinutesPerPage minutes at a time. A RecordingPageWidget draws the
 * page, and a column of TimeButtons beside it has one button per minute. setRecording works out
 * the page count and opens page 1. Every page change goes through showPage, which updates the page
 * field, the widget and the buttons. Because the widget also lays its rows out again on resize,
 * its rowsChanged signal rebuilds the buttons. That connection is queued, so the rebuild runs
 * after the current event has been handled.
 */
#include "holter/widgets/ViewAllEcgDlg.h"
#include "ui_ViewAllEcgDlg.h"

#include "ui/common/ScreenFit.h"

#include "holter/HolterReport.h"
#include "holter/widgets/EcgDetailDlg.h"
#include "holter/widgets/TimeButton.h"

#include <QIntValidator>
#include <QShortcut>

#include <functional>

ViewAllEcgDlg::ViewAllEcgDlg(QWidget *parent) : QDialog(parent), ui(new Ui::ViewAllEcgDlg)
{
    ui->setupUi(this);
    ScreenFit::apply(this, size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // If the page field is left empty, it is given back the current page number.
    connect(ui->editCurPage, &PageEdit::lostFocus, this, &ViewAllEcgDlg::onEditLostFocus);
    connect(ui->widget, &RecordingPageWidget::rowsChanged, this, &ViewAllEcgDlg::placeButtons,
            Qt::QueuedConnection);

    // Page keys. In the page number field Left, Right, Home and End keep editing the number
    // (a line edit claims them before any shortcut); Page Up and Page Down always turn.
    const struct
    {
        int key;
        std::function<int()> page;
    } keys[] = {
        {Qt::Key_PageDown, [this] { return m_currentPage + 1; }},
        {Qt::Key_Right, [this] { return m_currentPage + 1; }},
        {Qt::Key_PageUp, [this] { return m_currentPage - 1; }},
        {Qt::Key_Left, [this] { return m_currentPage - 1; }},
        {Qt::Key_Home, [] { return 1; }},
        {Qt::Key_End, [this] { return m_pageCount; }},
    };
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), this);
        // Copied so the lambda owns its function after the keys array goes out of scope.
        const std::function<int()> page = k.page;
        connect(shortcut, &QShortcut::activated, this, [this, page] {
            // Targets are clamped to 1..pageCount. With 4 pages on page 4, Page Down gives 5,
            // which is clamped to 4 and changes nothing. qMax keeps the bounds valid when there
            // are no pages.
            const int target = qBound(1, page(), qMax(1, m_pageCount));
            if (target != m_currentPage && m_pageCount > 0)
                showPage(target);
        });
    }
    // The page widget can then take the keyboard focus away from the page field, whose line edit
    // would otherwise take the arrow keys.
    ui->widget->setFocusPolicy(Qt::StrongFocus);
    ui->widget->setAccessibleName(tr("ECG of the recording, 15 minutes a page"));
    ui->btnPrevPage->setAccessibleName(tr("Previous page"));
    ui->btnNexgPage->setAccessibleName(tr("Next page"));
    ui->editCurPage->setAccessibleName(tr("Page number"));
}

ViewAllEcgDlg::~ViewAllEcgDlg()
{
    delete ui;
}

void ViewAllEcgDlg::setRecording(const HolterReport *report)
{
    m_report = report;
    // Rounded up: 31 minutes give (31 + 14) / 15 = 3 pages.
    m_pageCount = report ? (report->minuteCount() + MinutesPerPage - 1) / MinutesPerPage : 0;
    ui->labelTotalPage->setText(QStringLiteral("/%1").arg(m_pageCount));
    // The upper bound is at least 1, so the validator stays well formed for an empty recording.
    ui->editCurPage->setValidator(new QIntValidator(1, qMax(1, m_pageCount), ui->editCurPage));
    ui->widget->setRecording(report);
    showPage(1);
}

void ViewAllEcgDlg::showPage(int page)
{
    m_currentPage = page;
    ui->editCurPage->setText(QString::number(page));
    ui->widget->setPage(page);
    placeButtons();
}

void ViewAllEcgDlg::placeButtons()
{
    // The previous page's marks are deleted before the new ones are made.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    if (!m_report)
        return;
    for (const HolterPageRows::Row &row : ui->widget->rows()) {
        // Rows are 30 s each, so only the first row of each minute gets a mark.
        if (!row.firstOfMinute)
            continue;
        const QString text = m_report->minuteStart(row.minute).toString(QStringLiteral("HH:mm"));
        auto *button = new TimeButton(row.minute, text, ui->widgetButtons);
        button->setObjectName(QStringLiteral("timeButton%1").arg(row.minute));
        // The row's corner is mapped from the page widget's coordinates through the dialog into
        // the button column's.
        const QPoint top =
            ui->widgetButtons->mapFrom(this, ui->widget->mapTo(this, row.area.topLeft()));
        // The height is capped at 20 and the button centred on the row; a 30 px row puts it 5 px
        // down.
        const int height = qMin(row.area.height(), 20);
        button->setGeometry(0, top.y() + (row.area.height() - height) / 2,
                            ui->widgetButtons->width(), height);
        connect(button, &QPushButton::clicked, this, &ViewAllEcgDlg::onButtonClick);
        button->show();
        m_buttons.append(button);
    }
}

void ViewAllEcgDlg::on_btnPrevPage_clicked()
{
    if (m_currentPage > 1)
        showPage(m_currentPage - 1);
}

void ViewAllEcgDlg::on_btnNexgPage_clicked()
{
    if (m_currentPage < m_pageCount)
        showPage(m_currentPage + 1);
}

void ViewAllEcgDlg::on_editCurPage_editingFinished()
{
    bool ok = false;
    const int page = ui->editCurPage->text().toInt(&ok);
    // The validator lets through text outside the range while it is being typed, so the range is
    // checked again here.
    if (ok && page >= 1 && page <= m_pageCount && page != m_currentPage)
        showPage(page);
}

void ViewAllEcgDlg::onEditLostFocus()
{
    if (ui->editCurPage->text().isEmpty())
        ui->editCurPage->setText(QString::number(m_currentPage));
}

void ViewAllEcgDlg::onButtonClick(bool)
{
    // One slot serves every mark; the sender tells which minute to open.
    auto *button = qobject_cast<TimeButton *>(sender());
    if (!button || !m_report)
        return;
    auto *detail = new EcgDetailDlg(this);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    detail->setModal(true);
    detail->setRecording(m_report, m_report->minuteStart(button->minute()));
    detail->show();
}
