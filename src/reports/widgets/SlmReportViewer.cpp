#include "reports/widgets/SlmReportViewer.h"
#include "ui_SlmReportViewer.h"

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/SlmReportHelper.h"
#include "reports/paint/SlmReportOutput.h"
#include "reports/widgets/ReportWindow.h"
#include "reports/widgets/SlmReportWidget.h"
#include "store/DbOperator.h"
#include "ui/common/DeletedRecord.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"
#include "ui/common/SaveMessage.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>

SlmReportViewer::SlmReportViewer(QWidget *parent)
    : QDialog(parent), ui(new Ui::SlmReportViewer), m_editDlg(new EditDlg(this)),
      m_reportWidget(new SlmReportWidget)
{
    ui->setupUi(this);
    ReportWindow::setUp(this);
    setWindowTitle(tr("Report"));

    ui->btnPrint1->setToolTip(tr("Print report"));
    ui->btnPDF1->setToolTip(tr("Save as PDF"));
    ui->btnSaveJpg->setToolTip(tr("Save as JPG file"));
    ui->btnCSV->setToolTip(tr("Save as CSV file"));
    ui->btnEdit->setToolTip(tr("Edit report"));
    ui->btnZoomIn->setToolTip(tr("Zoom in"));
    ui->btnZoomOut->setToolTip(tr("Zoom out"));

    auto *layout = new QHBoxLayout(ui->scrollAreaWidgetContents);
    layout->addWidget(m_reportWidget, 0, Qt::AlignHCenter | Qt::AlignTop);

    m_editDlg->setModal(true);
    connect(m_editDlg, &EditDlg::updateUser, this, &SlmReportViewer::onUpdateUser);
    connect(m_editDlg, &EditDlg::updateUser, this, &SlmReportViewer::updateUser);
}

SlmReportViewer::~SlmReportViewer()
{
    delete ui;
}

void SlmReportViewer::setData(const QString &sn, const SlmRecord *record, const SlmSample *samples,
                              int sampleCount, CheckUser *user)
{
    m_sn = sn;
    m_record = record;
    m_samples = samples;
    m_sampleCount = sampleCount;
    m_user = user;
    m_reportWidget->setRecord(reportData());
    m_reportWidget->setScale(m_scale);
}

SlmReportData SlmReportViewer::reportData() const
{
    SlmReportData data;
    data.record = m_record;
    data.samples = m_samples;
    data.sampleCount = m_sampleCount;
    data.user = m_user;
    return data;
}

QString SlmReportViewer::checktime() const
{
    return m_record ? m_record->recordTime.toText() : QString();
}

QString SlmReportViewer::flowid() const
{
    return DbOperator::flowid(checktime(), m_sn);
}

void SlmReportViewer::on_btnZoomIn_clicked()
{
    if (m_scale < MaxScale)
        m_scale += ScaleStep;
    m_reportWidget->setScale(m_scale);
}

void SlmReportViewer::on_btnZoomOut_clicked()
{
    if (m_scale > MinScale)
        m_scale -= ScaleStep;
    m_reportWidget->setScale(m_scale);
}

void SlmReportViewer::on_btnPrint1_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    ReportPrinter::prepare(&printer);
    SlmReportHelper helper;
    helper.setRecord(reportData());
    PagedReportWriter writer(&printer, true);
    if (!writer.begin())
        return;
    writer.append(helper);
    writer.end();
}

void SlmReportViewer::on_btnPDF1_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save As"),
        OutputFileDialog::viewerReportName(m_sn, checktime(), QStringLiteral("pdf")),
        tr("PDF File(*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (SlmReportOutput::writePdf(path, reportData(), &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void SlmReportViewer::on_btnSaveJpg_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save as"),
        OutputFileDialog::viewerReportName(m_sn, checktime(), QStringLiteral("jpg")),
        QStringLiteral("*.jpg"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    QString error;
    if (SlmReportOutput::writeJpg(path, reportData(), &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void SlmReportViewer::on_btnCSV_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save as"), m_sn + QLatin1Char('_') + checktime() + QStringLiteral(".csv"),
        QStringLiteral("*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (SlmReportOutput::writeCsv(path, reportData(), &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void SlmReportViewer::on_btnEdit_clicked()
{
    if (!m_user)
        return;
    m_editDlg->setUser(m_user);
    m_editDlg->showPatientID(m_user->isXUser() != 0);
    m_editDlg->show();
}

void SlmReportViewer::onUpdateUser()
{
    if (m_user) {
        // A record deleted at another workstation keeps no patient rows of its own.
        QString why;
        if (!DeletedRecord::saveReportUser(m_sn, checktime(), *m_user, &why))
            DialogSeam::messageBox(this, QMessageBox::Warning, tr("Message"),
                                   why.isEmpty() ? tr("The patient information could not be saved.")
                                                 : why);
    }
    m_reportWidget->update();
}
