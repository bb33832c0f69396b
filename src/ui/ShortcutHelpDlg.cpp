#include "ui/ShortcutHelpDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ShortcutHelpDlg::ShortcutHelpDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShortcutHelpDlg"));
    setWindowTitle(tr("Keyboard shortcuts"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto native = [](const QKeySequence &keys) { return keys.toString(QKeySequence::NativeText); };
    const QList<QPair<QString, QString>> rows = {
        {native(QKeySequence(Qt::Key_F5)), tr("Download records from an attached monitor")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_P)), tr("Print the selected records")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_S)), tr("Save the selected records as PDF")},
        {native(QKeySequence(Qt::CTRL + Qt::Key_E)), tr("Export the selected records as EDF+")},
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
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < rows.size(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(rows.at(r).first));
        table->setItem(r, 1, new QTableWidgetItem(rows.at(r).second));
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 90, metrics.height() * (rows.size() + 5) * 3 / 2);
}
