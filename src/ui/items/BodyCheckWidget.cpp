/*
 * Shows one record read as DailyTactisRecord together with its wave file loaded in the HeartCheck
 * layout. fill() turns both into caption texts, and the three buttons forward clicks through the
 * item's CheckItemSignal.
 */
#include "ui/items/BodyCheckWidget.h"

#include "records/Quantity.h"
#include "ui_BodyCheckWidget.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/EcgTexts.h"
#include "ui/items/ItemTexts.h"

BodyCheckWidget::BodyCheckWidget(QWidget *parent)
    : QWidget(parent), WaveReview(EcgWaveData::HeartCheck), ui(new Ui::BodyCheckWidget)
{
    ui->setupUi(this);
    // initItem gets all three buttons, so review and voice can appear on hover, each subject to
    // canReview() and hasVoice().
    initItem(this, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

BodyCheckWidget::~BodyCheckWidget()
{
    delete ui;
}

bool BodyCheckWidget::hasVoice() const
{
    const auto *r = recordAs<DailyTactisRecord>();
    // The record is null before setRecord, so the hover setup run from the constructor sees no
    // voice note.
    return r && r->voice != 0;
}

void BodyCheckWidget::fill()
{
    const auto *r = recordAs<DailyTactisRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    // The wave is reloaded on every fill, so canReview() follows the file as it is now. A failed
    // load leaves the wave cleared.
    m_wave.load(recordFilePath());
    const bool loaded = m_wave.isLoaded();
    setCaption(ui->labelLead, tr("ECG Lead:"),
               loaded ? CheckHelper::modeText(m_wave.heartCheckHeader().mode)
                      : ItemTexts::dashes());
    ui->labelDuration->setText(EcgTexts::duration(loaded, m_wave.durationSeconds()));
    // HR and PR come from the record alone, with no header passed. A value that Quantity does not
    // return gives "--".
    const auto rate = [&](Quantity::Id id) {
        const auto v = Quantity::stored(id, checkType(), r);
        return v ? CheckHelper::perMinuteText(int(*v)) : ItemTexts::dashes();
    };
    setCaption(ui->labelHR, tr("HR:"), rate(Quantity::HeartCheckHr));
    setCaption(ui->labelPR, tr("PR:"), rate(Quantity::HeartCheckPr));
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->ECGFace));
}

void BodyCheckWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
void BodyCheckWidget::on_btnReview_clicked()
{
    emit signal()->review(this);
}
void BodyCheckWidget::on_btnVoice_clicked()
{
    emit signal()->playVoice(this);
}
