/*
 * Fills the item of an EcgRecord. It loads the wave file in the ECG layout and takes the lead, the
 * cable and whether ST applies from the record's way field. The header-based values are written
 * through EcgTexts, which shows "--" where the header is missing.
 */
#include "ui/items/EcgWidget.h"
#include "ui_EcgWidget.h"

#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/EcgTexts.h"
#include "ui/items/ItemTexts.h"

EcgWidget::EcgWidget(QWidget *parent)
    : QWidget(parent), WaveReview(EcgWaveData::Ecg), ui(new Ui::EcgWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

EcgWidget::~EcgWidget()
{
    delete ui;
}

bool EcgWidget::hasVoice() const
{
    const auto *r = recordAs<EcgRecord>();
    return r && r->voice != 0;
}

void EcgWidget::fill()
{
    const auto *r = recordAs<EcgRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    m_wave.load(recordFilePath());
    // Null when the wave file did not load; every header-based text below then falls back.
    const EcgWaveHeader *h = m_wave.isLoaded() ? &m_wave.ecgHeader() : nullptr;

    const CheckHelper::LeadInfo lead = CheckHelper::leadInfo(r->way);
    // The header pointer converts to the loaded flag here.
    ui->labelDuration->setText(EcgTexts::duration(h, m_wave.durationSeconds()));
    setCaption(ui->labelLead, tr("ECG Lead:"), lead.lead);
    setCaption(ui->labelCable, tr("ECG cable:"), lead.cable);
    setCaption(ui->labelBandwidth, tr("ECG Bandwidth:"),
               h ? CheckHelper::bandwidthText(h->filterMode) : QStringLiteral("--"));
    setCaption(ui->labelHR, tr("HR:"), EcgTexts::hr(checkType(), r, h));
    setCaption(ui->labelQRS, tr("QRS:"), EcgTexts::qrs(checkType(), r, h));
    setCaption(ui->labelQT, tr("QT/QTc:"), EcgTexts::qtQtc(checkType(), r, h));
    setCaption(ui->labelST, tr("ST:"), EcgTexts::st(checkType(), r, h));
    // ST is filled either way, but hidden when the lead info says it does not apply.
    ui->labelST->setVisible(lead.showSt);
    ui->labelResult->setText(h ? CheckHelper::ecgVerdictText(h->result, 2) : QString());
    // The face icon comes from the record, so it shows even without the wave file.
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->face));
}

void EcgWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
void EcgWidget::on_btnReview_clicked()
{
    emit signal()->review(this);
}
void EcgWidget::on_btnVoice_clicked()
{
    emit signal()->playVoice(this);
}
