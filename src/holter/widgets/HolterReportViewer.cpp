#include "holter/widgets/HolterReportViewer.h"
#include "ui_HolterReportViewer.h"

#include "app/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterReportHelper.h"
#include "holter/widgets/HolterReportWidget.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/widgets/ReportPrinter.h"
#include "ui/DialogSeam.h"
#include "ui/OutputFileDialog.h"

#include <QPdfWriter>
#include <QPrinter>

HolterReportViewer::HolterReportViewer(QWidget *parent)
    : QDialog(parent), ui(new Ui::HolterReportViewer), m_widget(new HolterReportWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_widget->setObjectName(QStringLiteral("holterReportWidget"));
    ui->scrollArea->setWidget(m_widget);
    // The initial selection shows the setting; it does not write it.
    const QSignalBlocker block(ui->comboBox);
    ui->comboBox->setCurrentIndex(ConfigHelper::instance()->totalLinesPerPage() == 60 ? 1 : 0);
}

HolterReportViewer::~HolterReportViewer()
{
    delete ui;
}

void HolterReportViewer::setRecording(const HolterReport *report)
{
    m_report = report;
    m_widget->setRecording(report);
}

void HolterReportViewer::on_comboBox_currentIndexChanged(int index)
{
    ConfigHelper::instance()->setTotalLinesPerPage(index == 0 ? 30 : 60);
    m_widget->relayout();
}

void HolterReportViewer::on_btnToPDF_clicked()
{
    if (!m_report)
        return;
    // The patient's name proposes the file name; it must not name another folder.
    QString name = m_report->reportUser().name();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString defaultName =
        QStringLiteral("%1_%2.pdf")
            .arg(name, m_report->startTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Save as"), defaultName, QStringLiteral("*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const HolterReport *report = m_report;
    const bool saved = PagedReportWriter::writePdfFile(path, [report](QPdfWriter *pdf) {
        HolterReportHelper helper;
        HolterReportData data;
        data.report = report;
        helper.setRecord(data);
        PagedReportWriter writer(pdf);
        if (!writer.begin())
            return -1;
        writer.append(helper);
        return writer.end() ? writer.pagesWritten() : -1;
    });
    if (!saved)
        DialogSeam::messageBox(this, QMessageBox::Information, tr("Message"),
                               tr("Create PDF file failed."));
}

void HolterReportViewer::on_btnHolterPrint_clicked()
{
    if (!m_report)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    if (!ReportPrinter::choose(&printer, this, m_widget->pageCount()))
        return;
    HolterReportHelper helper;
    HolterReportData data;
    data.report = m_report;
    helper.setRecord(data);
    PagedReportWriter writer(&printer);
    ReportPrinter::limitPages(&printer, &writer);
    if (writer.begin()) {
        writer.append(helper);
        writer.end();
    }
}
