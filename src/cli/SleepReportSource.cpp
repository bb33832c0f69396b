#include "cli/SleepReportSource.h"

#include "app/ConfigHelper.h"
#include "records/PlainName.h"
#include "records/WaveFile.h"
#include "store/DbOperator.h"

#include <QFile>
#include <QRegularExpression>

bool SleepReportSource::load(const QString &flowid, QString *error)
{
    static const QRegularExpression timePattern(QStringLiteral("^\\d{14}$"));
    const QString checktime = flowid.left(14);
    const QString sn = flowid.mid(14);
    if (!timePattern.match(checktime).hasMatch() || !PlainName::isPlain(sn)) {
        *error = QStringLiteral("%1 is not a record key (checktime and serial number)").arg(flowid);
        return false;
    }

    DbOperator *store = DbOperator::instance();
    if (!store->openDatabase()) {
        *error = QStringLiteral("cannot open the record store %1").arg(store->databasePath());
        return false;
    }
    bool found = false;
    for (const CheckEntry &entry : store->queryChecks(sn, 64, QString())) {
        if (entry.checktime() == checktime && entry.get<SlmRecord>()) {
            m_record = *entry.get<SlmRecord>();
            found = true;
            break;
        }
    }
    if (!found) {
        *error = store->checkExists(sn, checktime)
                     ? QStringLiteral("record %1 is not a sleep record").arg(flowid)
                     : QStringLiteral("no record %1 in the store").arg(flowid);
        return false;
    }

    const QString path =
        ConfigHelper::instance()->dataDir() + QLatin1Char('/') + sn + QLatin1Char('/') + checktime;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the oximetry file %1 of record %2 is missing").arg(path, flowid);
        return false;
    }
    m_samples = WaveFile::parseSleep(file.readAll());
    // Sleep records belong to the monitor; a person appears only through an edited report.
    m_user = store->queryReportUser(DbOperator::flowid(checktime, sn));
    return true;
}

SlmReportData SleepReportSource::data() const
{
    SlmReportData data;
    data.record = &m_record;
    data.samples = m_samples.constData();
    data.sampleCount = m_samples.size();
    data.user = &m_user;
    return data;
}
