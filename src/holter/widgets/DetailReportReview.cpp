/*
 * Shows the one-minute strip report in a scroll area through a DetailReportWidget, and saves it as
 * PDF or prints it. setRecording passes the recording and minute to the widget and also keeps
 * them. Each print or PDF then fills its own DetailReportHelper from that data through prepare().
 * Both actions do nothing until a recording is set.
 */
#include "holter/widgets/DetailReportReview.h"
#include "ui_DetailReportReview.h"

#include "ui/common/ScreenFit.h"

#include "holter/HolterReport.h"
#include "holter/paint/DetailReportHelper.h"
#include "holter/widgets/DetailReportWidget.h"
#include "holter/widgets/HolterReportOutput.h"

DetailReportReview::DetailReportReview(QWidget *parent)
    : QDialog(parent), ui(new Ui::DetailReportReview), m_widget(new DetailReportWidget)
{
    ui->setupUi(this);
    ScreenFit::apply(this, size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_widget->setObjectName(QStringLiteral("detailReportWidget"));
    // The scroll area takes ownership of the widget, so the destructor deletes only ui.
    ui->scrollArea->setWidget(m_widget);
}

DetailReportReview::~DetailReportReview()
{
    delete ui;
}

void DetailReportReview::setRecording(const HolterReport *report, int minute)
{
    m_report = report;
    m_minute = minute;
    m_widget->setRecording(report, minute);
    const QString time =
        report ? report->minuteStart(minute).toString(QStringLiteral("HH:mm")) : QString();
    setWindowTitle(tr("ECG@%1 Report").arg(time));
}

void DetailReportReview::prepare(DetailReportHelper &helper) const
{
    HolterReportData data;
    data.report = m_report;
    data.minute = m_minute;
    helper.setRecord(data);
}

void DetailReportReview::on_btnToPDF_clicked()
{
    if (!m_report)
        return;
    DetailReportHelper helper;
    prepare(helper);
    // A name of its own: the strip report never replaces the whole recording's report.
    HolterReportOutput::savePdf(this, *m_report, helper, QStringLiteral("_strip"));
}

void DetailReportReview::on_btnDetailPrint_clicked()
{
    if (!m_report)
        return;
    // The widget's helper is left at its screen scale; this one paints only for the printer.
    DetailReportHelper helper; // a fresh painter, at the printer's resolution
    prepare(helper);
    HolterReportOutput::print(this, helper);
}
