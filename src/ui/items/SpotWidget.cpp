#include "ui/items/SpotWidget.h"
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
    return r && r->voice != 0;
}

void SpotWidget::fill()
{
    const auto *r = recordAs<SpotRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    m_wave.load(recordFilePath());
    const EcgWaveHeader *h = m_wave.isLoaded() ? &m_wave.ecgHeader() : nullptr;
    const int spo2 = r->Oxi;
    const int pi = r->PI;
    const int temp = r->temp;
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    setCaption(ui->labelMedicalId, tr("patient id:"), user().medicalid());
    setCaption(ui->labelHR, tr("HR:"), EcgTexts::hr(h));
    setCaption(ui->labelQRS, tr("QRS:"), EcgTexts::qrs(h));
    setCaption(ui->labelQT, tr("QT/QTc:"), EcgTexts::qtQtc(h));
    ui->labelResult->setText(h ? CheckHelper::ecgVerdictText(h->result, 2) : QString());
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->ECGFace));
    setCaption(ui->labelSpO2, tr("SpO2:"),
               CheckHelper::isValidSpo2(spo2) ? CheckHelper::percentText(spo2)
                                              : ItemTexts::dashes());
    setCaption(ui->labelPI, tr("PI:"),
               CheckHelper::isValidPi(pi) ? QString::asprintf("%.1f", pi / 10.0)
                                          : ItemTexts::dashes());
    ui->labelOxiResult->setText(CheckHelper::oxiVerdict(r->OxiFace));
    setIcon(ui->labelOxiIcon, CheckHelper::faceIcon(r->OxiFace));
    setCaption(ui->labelTemp, tr("Temperature:"),
               ItemTexts::notMeasured(quint16(temp))
                   ? ItemTexts::dashes()
                   : CheckHelper::temperatureText(temp, ConfigHelper::instance()->tempUnit()));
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
