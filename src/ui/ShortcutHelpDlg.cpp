/*
 * Shows every key of the main window and what it does in a read-only table, then sizes the dialog
 * to that table. The rows are built as key and action text, put into the table, and measured once
 * the style sheet has been applied. The sizes of the table, scroll bar, frame, button box and
 * layout margins are then added into a wanted size for ScreenFit::apply. Column widths have to be
 * read before the last column is set to stretch, because after that the Action column follows the
 * width of the view.
 */
#include "ui/ShortcutHelpDlg.h"

#include "ui/common/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

ShortcutHelpDlg::ShortcutHelpDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShortcutHelpDlg"));
    setWindowTitle(tr("Keyboard shortcuts"));
    // Removes the title-bar context help button, which this dialog has no use for.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // NativeText writes each key sequence the way the platform shows it, so modifier names match
    // the menus of the running system.
    auto native = [](const QKeySequence &keys) { return keys.toString(QKeySequence::NativeText); };
    // The table rows follow this list in order. The last two entries are translated text because
    // they describe several keys or a key with no single QKeySequence.
    const QList<QPair<QString, QString>> rows = {
        {native(QKeySequence(Qt::Key_F5)), tr("Download records from an attached monitor")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_P)), tr("Print the selected records")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_S)), tr("Save the selected records as PDF")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_E)), tr("Export the selected records as EDF+")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_T)),
         tr("Show the trends of the selected monitor or person")},
        {native(QKeySequence(Qt::Key_Return)), tr("Review the selected record")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_L)), tr("Play the voice note of the record")},
        {native(QKeySequence(Qt::Key_Delete)), tr("Delete the selected records")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_A)), tr("Select all records of the list")},
        {native(QKeySequence(Qt::SHIFT + Qt::Key_F10)), tr("Open the context menu")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_Comma)), tr("Settings")},
        {native(QKeySequence(Qt::Key_F1)), tr("This help")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_Q)), tr("Quit")},
        {native(QKeySequence(Qt::Key_PageDown)) + QStringLiteral(" / ") +
             native(QKeySequence(Qt::Key_PageUp)) + QStringLiteral(", ") +
             native(QKeySequence(Qt::Key_Home)) + QStringLiteral(" / ") +
             native(QKeySequence(Qt::Key_End)),
         tr("Next and previous page, first and last page of a recording")},
        {tr("Left / Right, Shift+Left / Shift+Right"),
         tr("Move the active measuring cursor of the analysis window")},
        {tr("Space"), tr("Switch to the other measuring cursor")},
    };

    auto *table = new QTableWidget(rows.size(), 2, this);
    table->setObjectName(QStringLiteral("tableShortcuts"));
    table->setAccessibleName(tr("Keyboard shortcuts"));
    table->setHorizontalHeaderLabels({tr("Key"), tr("Action")});
    table->verticalHeader()->hide();
    // The table can only be read; a click selects the whole row.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < rows.size(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(rows.at(r).first));
        table->setItem(r, 1, new QTableWidgetItem(rows.at(r).second));
    }
    // Measured after the style sheet has set fonts and metrics.
    ensurePolished();
    table->ensurePolished();
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // Taken here, before the stretch below, this is the width both columns need. Once the last
    // section stretches, columnWidth(1) reports the width the view gives it.
    const int columns = table->columnWidth(0) + table->columnWidth(1);
    table->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Room for both columns whole beside the vertical scroll bar, and for every row where the
    // screen has it.
    const int scrollBar =
        std::max(16, table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    const QMargins margins = layout->contentsMargins();
    const int frame = 2 * table->frameWidth();
    // Example: columns 300, frame 2, scroll bar 16, margins 9 and 9, plus 8 spare gives 344.
    const int width = columns + frame + scrollBar + margins.left() + margins.right() + 8;
    // length() of the vertical header is the sum of all row heights, and it is still computed
    // while the header is hidden.
    const int height = table->horizontalHeader()->sizeHint().height() +
                       table->verticalHeader()->length() + frame + buttons->sizeHint().height() +
                       layout->spacing() + margins.top() + margins.bottom() + 8;
    // The second size is never wider than the first: its width is the smaller of the wanted width
    // and 480, and its height is 240.
    ScreenFit::apply(this, QSize(width, height), QSize(std::min(width, 480), 240));
}
