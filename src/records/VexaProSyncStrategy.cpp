#include "records/VexaProSyncStrategy.h"

#include "device/DevFilter.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "store/DbOperator.h"

#include <QFile>

namespace {

QString perUserList(int index, const char *baseName)
{
    return QStringLiteral("%1%2").arg(index).arg(QLatin1String(baseName));
}

} // namespace

void VexaProSyncStrategy::sync(const QString &directory)
{
    DbOperator *store = DbOperator::instance();
    const QString &sn = m_serialNumber;

    const auto users = RecordReader::readFile<UserFileRecord>(directory + "usr.dat");
    const auto extUsers = RecordReader::readFile<ExtUserFileRecord>(directory + "xusr.dat");
    QVector<CheckUser> checkUsers;
    for (const UserFileRecord &user : users)
        checkUsers.append(CheckUser::fromUserFile(user, sn));
    store->insertUsers(sn, checkUsers);
    QVector<CheckUser> checkExtUsers;
    for (const ExtUserFileRecord &user : extUsers)
        checkExtUsers.append(CheckUser::fromExtUserFile(user, sn));
    store->insertUsers(sn, checkExtUsers);

    const auto supports = [this](int checkType) {
        return DevFilter::isSupport(m_modelCode, unsigned(checkType));
    };
    if (supports(CheckType::Ecg))
        store->insertEcg(sn, RecordReader::readFile<EcgRecord>(directory + "ecg.dat"));
    if (supports(CheckType::Oxi))
        store->insertOxi(sn, RecordReader::readFile<OxiRecord>(directory + "oxi.dat"));
    if (supports(CheckType::Temperature))
        store->insertTemperature(sn, RecordReader::readFile<TempRecord>(directory + "tmp.dat"));
    if (supports(CheckType::Slm))
        store->insertSlm(sn, RecordReader::readFile<SlmRecord>(directory + "slm.dat"));
    for (int i = 0; i < users.size(); ++i) {
        const int index = users.at(i).index;
        const QString userid = checkUsers.at(i).userid();
        if (supports(CheckType::Pedo))
            store->insertPedo(
                sn, userid,
                RecordReader::readFile<PedoRecord>(directory + perUserList(index, "ped.dat")));
    }
    for (int i = 0; i < users.size(); ++i) {
        const int index = users.at(i).index;
        const QString userid = checkUsers.at(i).userid();
        if (supports(CheckType::Nibp))
            store->insertNibp(
                sn, userid,
                RecordReader::readFile<NibpRecord>(directory + perUserList(index, "nibp.dat")));
    }
    for (int i = 0; i < users.size(); ++i) {
        const int index = users.at(i).index;
        const QString userid = checkUsers.at(i).userid();
        if (supports(CheckType::Daily))
            store->insertDaily(
                sn, userid,
                RecordReader::readFile<DailyRecord>(directory + perUserList(index, "dlc.dat")));
    }
    for (int i = 0; i < extUsers.size(); ++i) {
        const int index = extUsers.at(i).index;
        const QString userid = checkExtUsers.at(i).userid();
        if (supports(CheckType::Spot))
            store->insertSpot(
                sn, userid,
                RecordReader::readFile<SpotRecord>(directory + perUserList(index, "spc.dat")));
    }
    if (supports(CheckType::Holter))
        syncHolter(directory, users);
}

void VexaProSyncStrategy::syncHolter(const QString &directory, const QVector<UserFileRecord> &users)
{
    const QString wavePath = directory + QStringLiteral("waveFile");
    HolterHeader header;
    if (!header.readFile(wavePath))
        return;
    CheckUser user;
    for (const UserFileRecord &record : users) {
        if (qint8(record.index) == header.userIndex) {
            user = CheckUser::fromUserFile(record, m_serialNumber);
            break;
        }
    }
    const QString checktime = header.checktime();
    const QString target = directory + checktime;
    if (QFile::exists(target))
        QFile::remove(target);
    // The row names the file: without the file under its checktime there is no row.
    if (!QFile::rename(wavePath, target))
        return;
    DbOperator::instance()->insertHolter(m_serialNumber, user, checktime, qint32(header.duration));
}
