/*
 * Displays and exports one ECG record. setData keeps only raw pointers to the record, analysis and
 * sample buffers, plus the user, and passes the serial number and user on to showRecord. The
 * loadPage and showScale overrides drive the on-screen ReportWidget. Printing, PDF, JPG and EDF+
 * export each build fresh report data through reportData, which adds the current temperature unit
 * to the stored fields. Record time and heart rate are read by copying fixed structs out of the
 * untyped buffers.
 */
#include "reports/widgets/ReportViewer.h"

#include "records/RecordTime.h"
#include "ui_ReportViewer.h"

#include "base/ConfigHelper.h"
#include "export/EcgEdfBuilder.h"
#include "export/EdfEquipment.h"
#include "export/EdfWriter.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/ReportImage.h"
#include "reports/widgets/EcgAnalyseDlg.h"
#include "reports/widgets/ReportWidget.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"

#include <QDateTime>
#include <QPdfWriter>
#include <QPrinter>

#include <cstring>

ReportViewer::ReportViewer(QWidget *parent)
    : BaseReportViewer(parent), ui(new Ui::ReportViewer), m_reportWidget(new ReportWidget)
{
    ui->setupUi(this);
    setUp(ui->scrollAreaWidgetContents, m_reportWidget);
    ui->btnEdf->setToolTip(tr("Export EDF+"));
    ui->btnMeasureEcg->setToolTip(tr("Analysis wave"));
}

ReportViewer::~ReportViewer()
{
    delete ui;
}

void ReportViewer::setData(int checkType, const void *record, const void *analysis,
                           const qint16 *samples, int sampleCount, const QString &name,
                           CheckUser *user)
{
    m_data.checkType = checkType;
    m_data.record = record;
    m_data.analysis = analysis;
    m_data.samples = samples;
    m_data.sampleCount = sampleCount;
    m_data.user = user;
    showRecord(name, user);
}

QString ReportViewer::checktime() const
{
    if (!m_data.record)
        return QString();
    RecordTime time;
    // The record buffer is read as starting with a RecordTime; copying it into a local avoids
    // casting the untyped pointer.
    std::memcpy(&time, m_data.record, sizeof(time));
    return time.toText();
}

EcgReportData ReportViewer::reportData() const
{
    // A copy of m_data with the temperature unit read now, so a unit change shows on the next
    // paint or export.
    EcgReportData data = m_data;
    data.celsius = ConfigHelper::instance()->tempUnit();
    return data;
}

int ReportViewer::heartRate() const
{
    // Check type 256 keeps the rate in its DailyTactisRecord; every other type takes it from the
    // analysis buffer's EcgWaveHeader. A missing buffer gives 0.
    if (m_data.checkType == 256) {
        if (!m_data.record)
            return 0;
        DailyTactisRecord record;
        std::memcpy(&record, m_data.record, sizeof(record));
        return record.HR;
    }
    if (!m_data.analysis)
        return 0;
    EcgWaveHeader header;
    std::memcpy(&header, m_data.analysis, sizeof(header));
    return header.hr;
}

void ReportViewer::loadPage()
{
    m_reportWidget->setRecord(reportData());
}

void ReportViewer::showScale(double scale)
{
    m_reportWidget->setScale(scale);
}

void ReportViewer::on_btnPrint1_clicked()
{
    ReportHelper helper;
    helper.setRecord(reportData());
    QPrinter printer(QPrinter::HighResolution);
    // The page count is known before the dialog opens; a false result from choose ends printing
    // with nothing painted.
    if (!ReportPrinter::choose(&printer, this, helper.pageCount()))
        return;
    PagedReportWriter writer(&printer);
    ReportPrinter::limitPages(&printer, &writer);
    // When begin fails, nothing is appended and end is not called.
    if (!writer.begin())
        return;
    writer.append(helper);
    writer.end();
}

bool ReportViewer::writePdf(const QString &path, QString *error) const
{
    return PagedReportWriter::writePdfFile(
        path,
        [this](QPdfWriter *pdf) {
            ReportHelper helper;
            helper.setRecord(reportData());
            return PagedReportWriter::paintOne(pdf, helper, true);
        },
        error);
}

bool ReportViewer::writeJpg(const QString &path, QString *error) const
{
    ReportHelper helper;
    helper.setRecord(reportData());
    return ReportImage::saveJpg(ReportImage::render(helper), path, error);
}

void ReportViewer::on_btnEdf_clicked()
{
    const QString suffix = QStringLiteral("edf");
    saveAs(tr("Export EDF+"), OutputFileDialog::defaultName(sn(), checktime(), suffix),
           tr("EDF+ File(*.edf)"), suffix, [this](const QString &path, QString *error) {
               return EdfWriter::write(
                   path, EcgEdfBuilder::build(reportData(), EdfEquipment::of(sn())), error);
           });
}

void ReportViewer::on_btnMeasureEcg_clicked()
{
    // The dialog deletes itself when closed; show() returns at once, so this slot does not wait
    // for it even though it is modal.
    auto *dialog = new EcgAnalyseDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    //: %1 is the record's date and time.
    dialog->setWindowTitle(
        tr("ECG analysis of %1")
            .arg(CheckHelper::dateTimeText(RecordTime::fromText(checktime()).toDateTime(), true)));
    dialog->setData(heartRate(), m_data.samples, m_data.sampleCount);
    dialog->show();
}
