#include "ui/items/BodyCheckWidget.h"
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
    initItem(this, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

BodyCheckWidget::~BodyCheckWidget()
{
    delete ui;
}

bool BodyCheckWidget::hasVoice() const
{
    const auto *r = recordAs<DailyTactisRecord>();
    return r && r->voice != 0;
}

void BodyCheckWidget::fill()
{
    const auto *r = recordAs<DailyTactisRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    m_wave.load(recordFilePath());
    const bool loaded = m_wave.isLoaded();
    const int hr = r->HR;
    const int pr = r->PR;
    setCaption(ui->labelLead, tr("ECG Lead:"),
               loaded ? CheckHelper::modeText(m_wave.heartCheckHeader().mode)
                      : ItemTexts::dashes());
    ui->labelDuration->setText(EcgTexts::duration(loaded, m_wave.durationSeconds()));
    const bool hrValid = CheckHelper::isValidHeartCheckPulse(hr);
    const QString hrText = hrValid ? CheckHelper::perMinuteText(hr) : ItemTexts::dashes();
    QString prText =
        CheckHelper::isValidHeartRate(pr) ? CheckHelper::perMinuteText(pr) : ItemTexts::dashes();
    if (CheckHelper::isValidHeartRate(pr) && qAbs(pr - hr) <= 2)
        prText = hrText;
    setCaption(ui->labelHR, tr("HR:"), hrText);
    setCaption(ui->labelPR, tr("PR:"), prText);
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
