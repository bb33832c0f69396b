/*
 * Shows one Spot Check record: the person, the ECG figures, oximetry and temperature. Through
 * WaveReview it hands the loaded wave to review. fill loads the wave before setting any caption,
 * because the ECG texts and the verdict read its header. onConfigChanged runs fill again, so the
 * temperature follows the configured unit.
 */
#include "ui/items/SpotWidget.h"

#include "records/Quantity.h"
#include "ui_SpotWidget.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/EcgTexts.h"
#include "ui/items/ItemTexts.h"

SpotWidget::SpotWidget(QWidget *parent)
    : QWidget(parent), WaveReview(EcgWaveData::Ecg), ui(new Ui::SpotWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

SpotWidget::~SpotWidget()
{
    delete ui;
}

bool SpotWidget::hasVoice() const
{
    const auto *r = recordAs<SpotRecord>();
    // With no record there is no voice; otherwise any non-zero voice byte counts.
    return r && r->voice != 0;
}

void SpotWidget::fill()
{
    const auto *r = recordAs<SpotRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    m_wave.load(recordFilePath());
    // Null when the wave file is missing or unreadable; the ECG text helpers receive it as it is.
    const EcgWaveHeader *h = m_wave.isLoaded() ? &m_wave.ecgHeader() : nullptr;
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    setCaption(ui->labelMedicalId, tr("patient id:"), user().medicalid());
    setCaption(ui->labelHR, tr("HR:"), EcgTexts::hr(checkType(), r, h));
    setCaption(ui->labelQRS, tr("QRS:"), EcgTexts::qrs(checkType(), r, h));
    setCaption(ui->labelQT, tr("QT/QTc:"), EcgTexts::qtQtc(checkType(), r, h));
    // No verdict of an ECG the monitor did not take.
    const bool ecgTaken = Quantity::functionUsed(Quantity::WaveHr, checkType(), r);
    // An unreadable wave file also leaves the result empty.
    ui->labelResult->setText(h && ecgTaken ? CheckHelper::ecgVerdictText(h->result, 2) : QString());
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->ECGFace));
    const auto spo2 = Quantity::stored(Quantity::SpotSpo2, checkType(), r);
    // PI is read with value rather than stored and is shown with one decimal, so 3.14 reads as
    // 3.1.
    const auto pi = Quantity::value(Quantity::SpotPi, checkType(), r);
    const auto temp = Quantity::stored(Quantity::SpotTemperature, checkType(), r);
    setCaption(ui->labelSpO2, tr("SpO2:"),
               spo2 ? CheckHelper::percentText(int(*spo2)) : ItemTexts::dashes());
    setCaption(ui->labelPI, tr("PI:"), pi ? QString::asprintf("%.1f", *pi) : ItemTexts::dashes());
    ui->labelOxiResult->setText(CheckHelper::oxiVerdict(r->OxiFace));
    setIcon(ui->labelOxiIcon, CheckHelper::faceIcon(r->OxiFace));
    // The unit is read on each fill, which is why a config change refills the row.
    setCaption(ui->labelTemp, tr("Temperature:"),
               temp ? CheckHelper::temperatureText(int(*temp), ConfigHelper::instance()->tempUnit())
                    : ItemTexts::dashes());
}

void SpotWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
void SpotWidget::on_btnReview_clicked()
{
    emit signal()->review(this);
}
void SpotWidget::on_btnVoice_clicked()
{
    emit signal()->playVoice(this);
}
