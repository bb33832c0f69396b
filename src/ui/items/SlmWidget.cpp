#include "ui/items/SlmWidget.h"
#include "ui_SlmWidget.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/MonitorFile.h"
#include "records/WaveFile.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemTexts.h"

#include <QFile>

SlmWidget::SlmWidget(QWidget *parent) : QWidget(parent), ui(new Ui::SlmWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete, ui->btnReview);
}

SlmWidget::~SlmWidget()
{
    delete ui;
}

void SlmWidget::fill()
{
    const auto *r = recordAs<SlmRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    const QString path = recordFilePath();
    QByteArray bytes;
    m_loadError.clear();
    m_loaded = MonitorFile::read(path, &bytes, &m_loadError);
    if (!m_loaded && !QFile::exists(path))
        m_loadError.clear(); // no oximetry file: nothing to review
    m_samples = m_loaded ? WaveFile::parseSleep(bytes) : QVector<SlmSample>();
    const int average = r->averageOxi;
    const int lowest = r->lowestOxi;
    const quint32 total = r->totalTime;
    const quint16 drops = r->lowOxiCount;
    const quint16 below90 = r->lowOxiTime;
    setCaption(ui->labelTotalTime, tr("Total Duration:"),
               ItemTexts::measured(total, ItemTexts::hms(total)));
    setCaption(ui->labelDrops, tr("<90% Statistics:"),
               ItemTexts::measured(
                   drops, tr("%n drops, Total time: %1", nullptr, drops)
                              .arg(ItemTexts::measured(below90, ItemTexts::hms(below90)))));
    setCaption(ui->labelAverage, tr("Average:"),
               CheckHelper::isValidSleepSpo2(average) ? CheckHelper::percentText(average)
                                                      : ItemTexts::dashes());
    setCaption(ui->labelLowest, tr("Lowest:"),
               CheckHelper::isValidSleepSpo2(lowest) ? CheckHelper::percentText(lowest)
                                                     : ItemTexts::dashes());
    ui->labelResult->setText(CheckHelper::sleepVerdict(r->smile));
    setIcon(ui->labelIcon, CheckHelper::sleepIcon(r->smile));
}

void SlmWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
void SlmWidget::on_btnReview_clicked()
{
    emit signal()->review(this);
}
