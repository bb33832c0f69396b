/*
 * Fills the item of a DailyRecord. It loads the record's wave file in the ECG layout, then writes
 * the person, the ECG values, SpO2, PI and two verdicts with their face icons. The ECG texts come
 * from EcgTexts, given the header or null when the file did not load. The buttons forward clicks
 * through CheckItemSignal.
 */
#include "ui/items/DailyWidget.h"

#include "records/Quantity.h"
#include "ui_DailyWidget.h"

#include "base/ConfigHelper.h"
#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/EcgTexts.h"
#include "ui/items/ItemTexts.h"

DailyWidget::DailyWidget(QWidget *parent)
    : QWidget(parent), WaveReview(EcgWaveData::Ecg), ui(new Ui::DailyWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete, ui->btnReview, ui->btnVoice);
}

DailyWidget::~DailyWidget()
{
    delete ui;
}

bool DailyWidget::hasVoice() const
{
    const auto *r = recordAs<DailyRecord>();
    return r && r->voice != 0;
}

void DailyWidget::fill()
{
    const auto *r = recordAs<DailyRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    m_wave.load(recordFilePath());
    // Null when the file did not load; EcgTexts then shows "--" for values it would take from the
    // header.
    const EcgWaveHeader *h = m_wave.isLoaded() ? &m_wave.ecgHeader() : nullptr;
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    setCaption(ui->labelHR, tr("HR:"), EcgTexts::hr(checkType(), r, h));
    setCaption(ui->labelQRS, tr("QRS:"), EcgTexts::qrs(checkType(), r, h));
    setCaption(ui->labelQT, tr("QT/QTc:"), EcgTexts::qtQtc(checkType(), r, h));
    // The result is empty, not "--", when no header is loaded.
    ui->labelResult->setText(h ? CheckHelper::ecgVerdictText(h->result, 2) : QString());
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->ECGFace));
    const auto spo2 = Quantity::stored(Quantity::DailySpo2, checkType(), r);
    // PI goes through Quantity::value rather than stored, and is shown with one decimal.
    const auto pi = Quantity::value(Quantity::DailyPi, checkType(), r);
    setCaption(ui->labelSpO2, tr("SpO2:"),
               spo2 ? CheckHelper::percentText(int(*spo2)) : ItemTexts::dashes());
    setCaption(ui->labelPI, tr("PI:"), pi ? LocaleFormats().decimal(*pi, 1) : ItemTexts::dashes());
    // The oximetry verdict and icon use SpO2Face, while the ECG icon above uses ECGFace.
    ui->labelOxiResult->setText(CheckHelper::oxiVerdict(r->SpO2Face));
    setIcon(ui->labelOxiIcon, CheckHelper::faceIcon(r->SpO2Face));
}

void DailyWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
void DailyWidget::on_btnReview_clicked()
{
    emit signal()->review(this);
}
void DailyWidget::on_btnVoice_clicked()
{
    emit signal()->playVoice(this);
}
