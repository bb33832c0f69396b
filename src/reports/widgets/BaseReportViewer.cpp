/*
 * Implements what every report viewer shares. setUp() styles the window and places the page
 * widget, and showRecord() stores the serial number and user, then has the subclass load and scale
 * the page. The zoom and save buttons go through showScale() and saveAs(). Editing runs through a
 * modal EditDlg: its updateUser signal saves the report user and repaints the page, and is passed
 * on as this viewer's own updateUser. checktime() and the page hooks come from the subclass.
 */
#include "reports/widgets/BaseReportViewer.h"

#include "records/CheckUser.h"
#include "store/DbOperator.h"
#include "ui/common/DeletedRecord.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/SaveMessage.h"
#include "ui/common/ScreenFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>

namespace {

// The tool tips of the buttons every viewer has. The texts every viewer shares keep the
// translation context of the viewer that had them first, "ReportViewer".
const struct
{
    const char *button;
    const char *tip;
} SharedTips[] = {
    {"btnPrint1", QT_TRANSLATE_NOOP("ReportViewer", "Print report")},
    {"btnSaveJpg", QT_TRANSLATE_NOOP("ReportViewer", "Save as JPG file")},
    {"btnPDF1", QT_TRANSLATE_NOOP("ReportViewer", "Save as PDF")},
    {"btnEdit", QT_TRANSLATE_NOOP("ReportViewer", "Edit report")},
    {"btnZoomIn", QT_TRANSLATE_NOOP("ReportViewer", "Zoom in")},
    {"btnZoomOut", QT_TRANSLATE_NOOP("ReportViewer", "Zoom out")},
};

} // namespace

BaseReportViewer::BaseReportViewer(QWidget *parent) : QDialog(parent), m_editDlg(new EditDlg(this))
{
    m_editDlg->setModal(true);
    // Both connections use the same signal. Slots run in connection order, so onUpdateUser saves
    // and repaints before the viewer's own updateUser is emitted.
    connect(m_editDlg, &EditDlg::updateUser, this, &BaseReportViewer::onUpdateUser);
    connect(m_editDlg, &EditDlg::updateUser, this, &BaseReportViewer::updateUser);
}

BaseReportViewer::~BaseReportViewer() = default;

void BaseReportViewer::setUp(QWidget *contents, QWidget *page)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ScreenFit::apply(this, QSize(1300, 768));
    QFile qss(QStringLiteral(":/res/qss/reportviewer.qss"));
    // A style sheet resource that cannot be opened leaves the default style and is not reported.
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));

    // A button missing from a viewer's form is skipped. Each tip is translated under the shared
    // context, so every viewer uses the same translation.
    for (const auto &shared : SharedTips) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(shared.button)))
            button->setToolTip(QCoreApplication::translate("ReportViewer", shared.tip));
    }

    m_page = page;
    // The layout belongs to contents, which keeps the page centred at the top however wide the
    // scroll area grows.
    auto *layout = new QHBoxLayout(contents);
    layout->addWidget(page, 0, Qt::AlignHCenter | Qt::AlignTop);
}

void BaseReportViewer::showRecord(const QString &sn, CheckUser *user)
{
    m_sn = sn;
    m_user = user;
    // loadPage runs before showScale, so the page holds the record before it is sized; the zoom
    // carries over from the previous record.
    loadPage();
    showScale(m_scale);
}

QString BaseReportViewer::flowid() const
{
    return DbOperator::flowid(checktime(), m_sn);
}

void BaseReportViewer::on_btnZoomIn_clicked()
{
    // From 5.0 in steps of 0.5 the scale stays on 3.0, 3.5 up to 7.0; at a bound the click only
    // shows the same scale again.
    if (m_scale < MaxScale)
        m_scale += ScaleStep;
    showScale(m_scale);
}

void BaseReportViewer::on_btnZoomOut_clicked()
{
    if (m_scale > MinScale)
        m_scale -= ScaleStep;
    showScale(m_scale);
}

void BaseReportViewer::saveAs(const QString &title, const QString &name, const QString &filter,
                              const QString &suffix, const Writer &write)
{
    const QString path = OutputFileDialog::getSaveFileName(this, title, name, filter, suffix);
    // An empty path means the dialog was cancelled, so no file is written and no message is shown.
    if (path.isEmpty())
        return;
    QString error;
    // The writer fills error, and that text goes into the failure message.
    if (write(path, &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void BaseReportViewer::on_btnPDF1_clicked()
{
    const QString suffix = QStringLiteral("pdf");
    saveAs(QCoreApplication::translate("ReportViewer", "Save As"),
           OutputFileDialog::viewerReportName(m_sn, checktime(), suffix),
           QCoreApplication::translate("ReportViewer", "PDF File(*.pdf)"), suffix,
           [this](const QString &path, QString *error) { return writePdf(path, error); });
}

void BaseReportViewer::on_btnSaveJpg_clicked()
{
    const QString suffix = QStringLiteral("jpg");
    saveAs(QCoreApplication::translate("ReportViewer", "Save as"),
           OutputFileDialog::viewerReportName(m_sn, checktime(), suffix), QStringLiteral("*.jpg"),
           suffix, [this](const QString &path, QString *error) { return writeJpg(path, error); });
}

void BaseReportViewer::on_btnEdit_clicked()
{
    // Without a user there is nothing to edit.
    if (!m_user)
        return;
    m_editDlg->setUser(m_user);
    m_editDlg->showPatientID(m_user->isXUser() != 0);
    m_editDlg->show();
}

void BaseReportViewer::onUpdateUser()
{
    if (m_user) {
        // A record deleted at another workstation keeps no patient rows of its own.
        QString why;
        // m_user was already edited in place; this stores it with the record under serial number
        // and check time, and on failure shows the reason, or a general text when none is given.
        if (!DeletedRecord::saveReportUser(m_sn, checktime(), *m_user, &why))
            DialogSeam::messageBox(
                this, QMessageBox::Warning, QCoreApplication::translate("ReportViewer", "Message"),
                why.isEmpty() ? QCoreApplication::translate(
                                    "ReportViewer", "The patient information could not be saved.")
                              : why);
    }
    // The page repaints even when the save failed.
    if (m_page)
        m_page->update();
}
