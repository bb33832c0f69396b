/*
 * Fills a Sleep Monitor row from its record and its oximetry file, and keeps the load state that
 * canReview() reads. fill first reads and parses the file, keeping the samples for oximetry(),
 * then sets the captions from stored quantities. The buttons only emit the item signals for delete
 * and review.
 */
#include "ui/items/SlmWidget.h"

#include "records/Quantity.h"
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
    // Cleared before the read so that an error from an earlier fill does not outlive a later read
    // that succeeds.
    m_loadError.clear();
    m_loaded = MonitorFile::read(path, &bytes, &m_loadError);
    if (!m_loaded && !QFile::exists(path))
        m_loadError.clear(); // no oximetry file: nothing to review
    // A failed read resets the samples, so samples from an earlier fill are not kept.
    m_samples = m_loaded ? WaveFile::parseSleep(bytes) : QVector<SlmSample>();
    const auto total = Quantity::stored(Quantity::SlmDuration, checkType(), r);
    const auto drops = Quantity::stored(Quantity::SlmDrops, checkType(), r);
    const auto below90 = Quantity::stored(Quantity::SlmBelow90, checkType(), r);
    const auto percent = [&](Quantity::Id id) {
        const auto v = Quantity::stored(id, checkType(), r);
        return v ? CheckHelper::percentText(int(*v)) : ItemTexts::dashes();
    };
    setCaption(ui->labelTotalTime, tr("Total Duration:"),
               total ? ItemTexts::hms(*total) : ItemTexts::dashes());
    // With no drop count the whole caption is dashes, even when a time below 90 % is stored. With
    // 3 drops and 754 s stored, it shows the plural form for 3 followed by the hms text of 754.
    setCaption(ui->labelDrops, tr("<90% Statistics:"),
               drops ? tr("%n drops, Total time: %1", nullptr, int(*drops))
                           .arg(below90 ? ItemTexts::hms(*below90) : ItemTexts::dashes())
                     : ItemTexts::dashes());
    setCaption(ui->labelAverage, tr("Average:"), percent(Quantity::SlmAverageSpo2));
    setCaption(ui->labelLowest, tr("Lowest:"), percent(Quantity::SlmLowestSpo2));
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
