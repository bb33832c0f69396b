/*
 * Shows the whole-recording Holter report in a scroll area through a HolterReportWidget, with
 * print, PDF and a choice of page density. The combo box maps index 0 to 30 and index 1 to 60 in
 * the totalLinesPerPage setting, then makes the widget relayout. Print and PDF each fill a fresh
 * HolterReportHelper through prepare() and do nothing without a recording.
 */
#include "holter/widgets/HolterReportViewer.h"
#include "ui_HolterReportViewer.h"

#include "ui/common/ScreenFit.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterReportHelper.h"
#include "holter/widgets/HolterReportOutput.h"
#include "holter/widgets/HolterReportWidget.h"

HolterReportViewer::HolterReportViewer(QWidget *parent)
    : QDialog(parent), ui(new Ui::HolterReportViewer), m_widget(new HolterReportWidget)
{
    ui->setupUi(this);
    ScreenFit::apply(this, size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_widget->setObjectName(QStringLiteral("holterReportWidget"));
    ui->scrollArea->setWidget(m_widget);
    // The initial selection shows the setting; it does not write it.
    const QSignalBlocker block(ui->comboBox);
    // Any setting other than 60 selects index 0. That index writes 30 only when the user changes
    // the selection.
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
    // relayout re-reads the setting and recounts the pages, so it must come after the write.
    m_widget->relayout();
}

void HolterReportViewer::prepare(HolterReportHelper &helper) const
{
    HolterReportData data;
    data.report = m_report;
    helper.setRecord(data);
}

void HolterReportViewer::on_btnToPDF_clicked()
{
    if (!m_report)
        return;
    // A helper of its own, so painting the PDF leaves the on-screen widget's scale and layout
    // untouched.
    HolterReportHelper helper;
    prepare(helper);
    // No suffix: this file name belongs to the recording's main report.
    HolterReportOutput::savePdf(this, *m_report, helper);
}

void HolterReportViewer::on_btnHolterPrint_clicked()
{
    if (!m_report)
        return;
    HolterReportHelper helper;
    prepare(helper);
    HolterReportOutput::print(this, helper);
}
