/*
 * Displays and exports one Sleep Monitor record. setData stores the record and sample pointers and
 * the user in m_data, and passes the serial number to showRecord. The loadPage and showScale
 * overrides drive the on-screen SlmReportWidget. Printing paints a fresh SlmReportHelper through
 * PagedReportWriter, while PDF, JPG and CSV are left to SlmReportOutput; all of them read the same
 * m_data.
 */
#include "reports/widgets/SlmReportViewer.h"
#include "ui_SlmReportViewer.h"

#include "records/CheckRecords.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/SlmReportHelper.h"
#include "reports/paint/SlmReportOutput.h"
#include "reports/widgets/SlmReportWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/ReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

SlmReportViewer::SlmReportViewer(QWidget *parent)
    : BaseReportViewer(parent), ui(new Ui::SlmReportViewer), m_reportWidget(new SlmReportWidget)
{
    ui->setupUi(this);
    setUp(ui->scrollAreaWidgetContents, m_reportWidget);
    setWindowTitle(tr("Report"));
    ui->btnCSV->setToolTip(tr("Save as CSV file"));
}

SlmReportViewer::~SlmReportViewer()
{
    delete ui;
}

void SlmReportViewer::setData(const QString &sn, const SlmRecord *record, const SlmSample *samples,
                              int sampleCount, CheckUser *user)
{
    m_data.record = record;
    m_data.samples = samples;
    m_data.sampleCount = sampleCount;
    m_data.user = user;
    showRecord(sn, user);
}

void SlmReportViewer::loadPage()
{
    m_reportWidget->setRecord(m_data);
}

QString SlmReportViewer::checktime() const
{
    // Empty when no record is set.
    return m_data.record ? m_data.record->recordTime.toText() : QString();
}

void SlmReportViewer::showScale(double scale)
{
    m_reportWidget->setScale(scale);
}

void SlmReportViewer::on_btnPrint1_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // A dismissed dialog ends printing before the printer is touched.
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    // Applied after the dialog, so the zero margins are the last settings the printer gets.
    ReportPrinter::prepare(&printer);
    SlmReportHelper helper;
    helper.setRecord(m_data);
    PagedReportWriter writer(&printer, true);
    if (!writer.begin())
        return;
    writer.append(helper);
    writer.end();
}

bool SlmReportViewer::writePdf(const QString &path, QString *error) const
{
    return SlmReportOutput::writePdf(path, m_data, error);
}

bool SlmReportViewer::writeJpg(const QString &path, QString *error) const
{
    return SlmReportOutput::writeJpg(path, m_data, error);
}

void SlmReportViewer::on_btnCSV_clicked()
{
    // The name is the serial number, an underscore, the record time and ".csv"; with no record set
    // it ends in "_.csv".
    saveAs(tr("Save as"), sn() + QLatin1Char('_') + checktime() + QStringLiteral(".csv"),
           QStringLiteral("*.csv"), QStringLiteral("csv"),
           [this](const QString &path, QString *error) {
               return SlmReportOutput::writeCsv(path, m_data, error);
           });
}
