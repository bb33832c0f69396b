/*
 * Gives a report dialog minimize and maximize buttons without context help, passes 1300 x 768 to
 * ScreenFit and loads the viewer style sheet.
 */
#include "reports/widgets/ReportWindow.h"

#include "ui/common/ScreenFit.h"

#include <QDialog>
#include <QFile>

void ReportWindow::setUp(QDialog *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ScreenFit::apply(dialog, QSize(1300, 768));
    QFile qss(QStringLiteral(":/res/qss/reportviewer.qss"));
    // If the resource does not open, the dialog's style sheet is left unchanged.
    if (qss.open(QIODevice::ReadOnly))
        dialog->setStyleSheet(QString::fromUtf8(qss.readAll()));
}
