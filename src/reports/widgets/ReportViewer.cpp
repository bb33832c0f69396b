#include "reports/widgets/ReportViewer.h"
#include "ui_ReportViewer.h"

#include "base/ConfigHelper.h"
#include "export/EcgEdfBuilder.h"
#include "export/EdfEquipment.h"
#include "export/EdfWriter.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/ReportImage.h"
#include "reports/widgets/EcgAnalyseDlg.h"
#include "reports/widgets/ReportWidget.h"
#include "reports/widgets/ReportWindow.h"
#include "store/DbOperator.h"
#include "ui/common/DeletedRecord.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"
#include "ui/common/SaveMessage.h"

#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <cstring>

ReportViewer::ReportViewer(QWidget *parent)
    : QDialog(parent), ui(new Ui::ReportViewer), m_editDlg(new EditDlg(this)),
      m_reportWidget(new ReportWidget)
{
    ui->setupUi(this);
    ReportWindow::setUp(this);

    ui->btnPrint1->setToolTip(tr("Print report"));
    ui->btnSaveJpg->setToolTip(tr("Save as JPG file"));
    ui->btnEdf->setToolTip(tr("Export EDF+"));
    ui->btnPDF1->setToolTip(tr("Save as PDF"));
    ui->btnMeasureEcg->setToolTip(tr("Analysis wave"));
    ui->btnEdit->setToolTip(tr("Edit report"));
    ui->btnZoomIn->setToolTip(tr("Zoom in"));
    ui->btnZoomOut->setToolTip(tr("Zoom out"));

    auto *layout = new QHBoxLayout(ui->scrollAreaWidgetContents);
    layout->addWidget(m_reportWidget, 0, Qt::AlignHCenter | Qt::AlignTop);

    m_editDlg->setModal(true);
    connect(m_editDlg, &EditDlg::updateUser, this, &ReportViewer::onUpdateUser);
    connect(m_editDlg, &EditDlg::updateUser, this, &ReportViewer::updateUser);
}

ReportViewer::~ReportViewer()
{
    delete ui;
}

void ReportViewer::setData(int checkType, const void *record, const void *analysis,
                           const qint16 *samples, int sampleCount, const QString &name,
                           CheckUser *user)
{
    m_checkType = checkType;
    m_record = record;
    m_analysis = analysis;
    m_samples = samples;
    m_sampleCount = sampleCount;
    m_name = name;
    m_user = user;
    m_reportWidget->setRecord(reportData());
    m_reportWidget->setScale(m_scale);
}

EcgReportData ReportViewer::reportData() const
{
    EcgReportData data;
    data.checkType = m_checkType;
    data.record = m_record;
    data.analysis = m_analysis;
    data.samples = m_samples;
    data.sampleCount = m_sampleCount;
    data.user = m_user;
    data.celsius = ConfigHelper::instance()->tempUnit();
    return data;
}

QString ReportViewer::checktime() const
{
    if (!m_record)
        return QString();
    RecordTime time;
    std::memcpy(&time, m_record, sizeof(time));
    return time.toText();
}

QString ReportViewer::flowid() const
{
    return DbOperator::flowid(checktime(), m_name);
}

int ReportViewer::heartRate() const
{
    if (m_checkType == 256) {
        if (!m_record)
            return 0;
        DailyTactisRecord record;
        std::memcpy(&record, m_record, sizeof(record));
        return record.HR;
    }
    if (!m_analysis)
        return 0;
    EcgWaveHeader header;
    std::memcpy(&header, m_analysis, sizeof(header));
    return header.hr;
}

void ReportViewer::on_btnZoomIn_clicked()
{
    if (m_scale < MaxScale)
        m_scale += ScaleStep;
    m_reportWidget->setScale(m_scale);
}

void ReportViewer::on_btnZoomOut_clicked()
{
    if (m_scale > MinScale)
        m_scale -= ScaleStep;
    m_reportWidget->setScale(m_scale);
}

void ReportViewer::on_btnPrint1_clicked()
{
    ReportHelper helper;
    helper.setRecord(reportData());
    QPrinter printer(QPrinter::HighResolution);
    if (!ReportPrinter::choose(&printer, this, helper.pageCount()))
        return;
    PagedReportWriter writer(&printer);
    ReportPrinter::limitPages(&printer, &writer);
    if (!writer.begin())
        return;
    writer.append(helper);
    writer.end();
}

void ReportViewer::on_btnPDF1_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save As"),
        OutputFileDialog::viewerReportName(m_name, checktime(), QStringLiteral("pdf")),
        tr("PDF File(*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;

    QString error;
    const bool saved = PagedReportWriter::writePdfFile(
        path,
        [this](QPdfWriter *pdf) {
            ReportHelper helper;
            helper.setRecord(reportData());
            return PagedReportWriter::paintOne(pdf, helper, true);
        },
        &error);
    if (saved)
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void ReportViewer::on_btnSaveJpg_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save as"),
        OutputFileDialog::viewerReportName(m_name, checktime(), QStringLiteral("jpg")),
        QStringLiteral("*.jpg"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    ReportHelper helper;
    helper.setRecord(reportData());
    QString error;
    if (ReportImage::saveJpg(ReportImage::render(helper), path, &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void ReportViewer::on_btnEdit_clicked()
{
    if (!m_user)
        return;
    m_editDlg->setUser(m_user);
    m_editDlg->showPatientID(m_user->isXUser() != 0);
    m_editDlg->show();
}

void ReportViewer::onUpdateUser()
{
    if (m_user) {
        // A record deleted at another workstation keeps no patient rows of its own.
        QString why;
        if (!DeletedRecord::saveReportUser(m_name, checktime(), *m_user, &why))
            DialogSeam::messageBox(this, QMessageBox::Warning, tr("Message"),
                                   why.isEmpty() ? tr("The patient information could not be saved.")
                                                 : why);
    }
    m_reportWidget->update();
}

void ReportViewer::on_btnEdf_clicked()
{
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Export EDF+"),
        OutputFileDialog::defaultName(m_name, checktime(), QStringLiteral("edf")),
        tr("EDF+ File(*.edf)"), QStringLiteral("edf"));
    if (path.isEmpty())
        return;
    QString error;
    if (EdfWriter::write(path, EcgEdfBuilder::build(reportData(), EdfEquipment::of(m_name)),
                         &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void ReportViewer::on_btnMeasureEcg_clicked()
{
    auto *dialog = new EcgAnalyseDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    //: %1 is the record's date and time.
    dialog->setWindowTitle(
        tr("ECG analysis of %1")
            .arg(CheckHelper::dateTimeText(
                QDateTime::fromString(checktime(), QStringLiteral("yyyyMMddHHmmss")), true)));
    dialog->setData(heartRate(), m_samples, m_sampleCount);
    dialog->show();
}
