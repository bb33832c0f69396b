/*
 * Writes a whole monitor image into an empty directory. The files are written in this order:
 * device block, user files, one detail file per record plus optional voice file, the record list
 * files, and the optional Holter file. plan chooses record types, times and users;
 * CheckRecordMaker builds each record. uniqueTime keeps a shared set of used seconds, because
 * record files are named by their time. Every part draws from its own Rng forked from the seed, so
 * the same options give the same files.
 */
#include "MonitorImageWriter.h"

#include "CheckRecordMaker.h"
#include "HolterWriter.h"

#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/DeviceFileBlock.h"
#include "records/FixedText.h"
#include "records/RecordTime.h"
#include "records/UserFileRecords.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Salts of the independent random streams.
enum Stream : quint64
{
    // Each part of the image forks its Rng with one of these salts. Its draws therefore come from
    // its own stream rather than one shared sequence.
    DeviceStream = 1,
    UserStream,
    PlanStream,
    HolterStream,
    RecordStream
};

const char *const firstNames[] = {"Anna",  "Jonas", "Mira",  "Elif",  "Tobias", "Lena",
                                  "Kerem", "Sofia", "Paul",  "Ayse",  "Felix",  "Clara",
                                  "Emre",  "Hanna", "Lukas", "Marta", "Deniz",  "Greta"};
const char *const lastNames[] = {"Berger", "Kaya",     "Lindner", "Vogt",  "Demir", "Hartmann",
                                 "Yilmaz", "Schuster", "Brandt",  "Aksoy", "Roth",  "Keller"};

// This text is also the file name of a record's detail file, so it serves as the key of
// uniqueness.
QString timeKey(const QDateTime &t)
{
    return RecordTime::fromDateTime(t).toText();
}

} // namespace

MonitorImageWriter::MonitorImageWriter(const GeneratorOptions &options)
    : m_options(options), m_rng(options.seed), m_dir(options.directory)
{}

// Tactis models get only their daily list. Other models get the supported types in this fixed
// order, which plan's round robin follows.
QVector<int> MonitorImageWriter::listTypes(int modelCode)
{
    if (DevFilter::isTactis(modelCode))
        return {CheckType::DailyTactis};
    QVector<int> types;
    for (int type : {CheckType::Ecg, CheckType::Oxi, CheckType::Temperature, CheckType::Pedo,
                     CheckType::Daily, CheckType::Spot, CheckType::Slm, CheckType::Nibp}) {
        if (DevFilter::isSupport(modelCode, unsigned(type)))
            types.append(type);
    }
    return types;
}

// A short write counts as failure. The message is kept in m_error for the caller to pass on, and
// only successful files add to the counters.
bool MonitorImageWriter::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    ++m_fileCount;
    m_byteCount += bytes.size();
    return true;
}

QByteArray MonitorImageWriter::deviceBlock()
{
    Rng rng = m_rng.fork(DeviceStream);
    DeviceFileBlock block;
    // The model code goes into the hardware major field.
    block.hwMajor = quint8(m_options.modelCode);
    block.hwMinor = quint8(rng.range(0, 3));
    block.bootloaderVer = quint16(0x0100 + rng.range(0, 5));
    block.lockBit = 0;
    block.setSerialNumber(m_options.serialNumber.toLatin1());
    block.hardwareVer = qint16(rng.range(1, 4));
    // Version text "V<byte 22>.<byte 21>".
    block.appVer = (quint32(rng.range(1, 4)) << 16) | (quint32(rng.range(0, 9)) << 8);
    block.languageVer = quint32(rng.range(1, 3));
    block.agreementVer = quint16(rng.range(1, 2));
    return block.toBytes();
}

// Creates 2 to 4 standard users with indexes 1, 2, …. Extended users are created only for models
// that support spot checks.
void MonitorImageWriter::makeUsers()
{
    Rng rng = m_rng.fork(UserStream);
    auto name = [&rng]() {
        return QByteArray(firstNames[rng.range(0, int(std::size(firstNames)) - 1)]) + ' ' +
               QByteArray(lastNames[rng.range(0, int(std::size(lastNames)) - 1)]);
    };
    const int users = rng.range(2, 4);
    for (int i = 1; i <= users; ++i) {
        UserFileRecord u;
        u.index = quint8(i);
        // The combined name is cut to 16 bytes before it is stored.
        FixedText::write(u.name, sizeof(u.name), name().left(16));
        u.sex = quint8(rng.range(0, 1));
        u.birthYear = quint16(rng.range(1940, 2005));
        u.birthMonth = quint8(rng.range(1, 12));
        // Days stop at 28, so every month gives a valid birth date.
        u.birthDay = quint8(rng.range(1, 28));
        u.weight = quint16(rng.range(52, 105));
        u.height = quint16(rng.range(152, 196));
        m_users.append(reinterpret_cast<const char *>(&u), int(sizeof(u)));
        m_userIndexes.append(i);
    }
    // Only spot-check records use these extended users, so other models get no xusr.dat.
    if (!DevFilter::isSupport(m_options.modelCode, CheckType::Spot))
        return;
    const int extUsers = rng.range(1, 3);
    for (int i = 1; i <= extUsers; ++i) {
        ExtUserFileRecord u;
        u.index = quint8(i);
        FixedText::write(u.medicalId, sizeof(u.medicalId),
                         QByteArray("MID-") + QByteArray::number(rng.range(100000, 999999)));
        FixedText::write(u.name, sizeof(u.name), name());
        u.sex = quint8(rng.range(1, 2));
        u.height = quint16(rng.range(152, 196));
        u.weight = quint16(rng.range(52, 105));
        u.age = quint8(rng.range(18, 88));
        m_extUsers.append(reinterpret_cast<const char *>(&u), int(sizeof(u)));
        m_extUserIndexes.append(i);
    }
}

// Moves t forward a second at a time until the second is free. For example, two records planned
// for 09:15:00 end up at 09:15:00 and 09:15:01.
QDateTime MonitorImageWriter::uniqueTime(QDateTime t)
{
    // Record files are named by their second, so no two records may share one.
    while (m_usedTimes.contains(timeKey(t)))
        t = t.addSecs(1);
    m_usedTimes.insert(timeKey(t));
    return t;
}

QVector<MonitorImageWriter::Planned> MonitorImageWriter::plan()
{
    Rng rng = m_rng.fork(PlanStream);
    const QVector<int> types = listTypes(m_options.modelCode);
    QVector<Planned> planned;
    // A model with no supported list types gets no records at all.
    if (types.isEmpty())
        return planned;
    const QDateTime first(m_options.startDate, QTime(0, 0), Qt::UTC);
    QMap<int, int> perType; // round robin over the users of each type
    QSet<int> sleepDays;
    const int perDay = m_options.recordsPerDay;
    // With zero records per day the loop never runs, so n / perDay is never evaluated with a zero
    // divisor.
    for (int n = 0; n < m_options.days * perDay; ++n) {
        const int day = n / perDay;
        int type = types.at(n % types.size());
        // Only one sleep record per day is allowed. With types {Ecg, Slm} and 4 per day, slot 3
        // would be a second Slm and takes types[0], Ecg, instead. When Slm is the only type, the
        // slot is skipped and the image holds fewer records.
        if (type == CheckType::Slm && sleepDays.contains(day)) {
            if (types.size() == 1)
                continue; // one night per day
            type = types.at((n + 1) % types.size());
        }
        Planned p;
        p.type = type;
        p.id = n;
        QDateTime t;
        if (type == CheckType::Slm) {
            // Sleep recordings start in the late evening.
            sleepDays.insert(day);
            // Sleep records start between 22:00:00 and 23:59:59. All other records start between
            // 07:00:00 and 21:59:59.
            t = first.addDays(day).addSecs(22 * 3600 + rng.range(0, 2 * 3600 - 1));
        } else {
            // Other checks during the waking day, away from the night's clock changes.
            t = first.addDays(day).addSecs(7 * 3600 + rng.range(0, 15 * 3600 - 1));
        }
        // The k-th record of a type goes to user k modulo the number of users. Spot records use
        // extended users, other user-bound types use standard users, and the remaining types keep
        // the default userIndex.
        const int k = perType[type]++;
        if (type == CheckType::Spot)
            p.userIndex =
                m_extUserIndexes.isEmpty() ? 0 : m_extUserIndexes.at(k % m_extUserIndexes.size());
        else if (CheckType::isUserBound(type))
            p.userIndex = m_userIndexes.isEmpty() ? 0 : m_userIndexes.at(k % m_userIndexes.size());
        p.time = uniqueTime(t);
        planned.append(p);
    }
    // Sorting by time makes each list file hold its records in time order. id still holds the slot
    // number, which seeds the record's Rng.
    std::stable_sort(planned.begin(), planned.end(),
                     [](const Planned &a, const Planned &b) { return a.time < b.time; });
    return planned;
}

bool MonitorImageWriter::write(QString *error)
{
    QDir dir(m_dir);
    // A missing directory is created together with any missing parents.
    if (!dir.exists() && !QDir().mkpath(m_dir)) {
        *error = QStringLiteral("cannot create %1").arg(m_dir);
        return false;
    }
    // Hidden entries count too, so only a completely empty directory is accepted.
    if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) {
        *error = QStringLiteral("%1 is not empty").arg(m_dir);
        return false;
    }
    const bool holter = m_options.holterMinutes > 0;
    // The Holter check runs before any file is written, so a refused model leaves the directory
    // empty.
    if (holter && (DevFilter::isTactis(m_options.modelCode) ||
                   !DevFilter::isSupport(m_options.modelCode, CheckType::Holter))) {
        *error = QStringLiteral("model %1 does not record Holter ECGs").arg(m_options.modelCode);
        return false;
    }

    if (!writeFile(QStringLiteral("dev.dat"), deviceBlock())) {
        *error = m_error;
        return false;
    }
    const bool tactis = DevFilter::isTactis(m_options.modelCode);
    if (!tactis) {
        makeUsers();
        if (!writeFile(QStringLiteral("usr.dat"), m_users) ||
            (!m_extUsers.isEmpty() && !writeFile(QStringLiteral("xusr.dat"), m_extUsers))) {
            *error = m_error;
            return false;
        }
    }

    // The Holter recording takes its start time first so no record shares its name.
    QDateTime holterStart;
    // The Holter start is reserved before planning. A record that clashes with it is moved, while
    // the Holter time stays as drawn: 08:00 to 10:59:59 on a random day.
    if (holter) {
        Rng rng = m_rng.fork(HolterStream);
        const int day = rng.range(0, m_options.days - 1);
        holterStart = uniqueTime(QDateTime(m_options.startDate, QTime(0, 0), Qt::UTC)
                                     .addDays(day)
                                     .addSecs(8 * 3600 + rng.range(0, 3 * 3600 - 1)));
    }

    QMap<QString, QByteArray> lists;
    const Rng recordRoot = m_rng.fork(RecordStream);
    for (const Planned &p : plan()) {
        // Each record's Rng depends only on its slot number, not on how many records were made
        // before it.
        Rng rng = recordRoot.fork(quint64(p.id) + 1);
        const RecordTime time = RecordTime::fromDateTime(p.time);
        const CheckRecordMaker::Made made = CheckRecordMaker::make(p.type, time, rng, !tactis);
        // Records are grouped into one list per file name, which CheckType derives from the type
        // and the user index.
        lists[CheckType::listFileName(p.type, p.userIndex)].append(made.record);
        const QString name = time.toText();
        if ((!made.detail.isEmpty() && !writeFile(name, made.detail)) ||
            (!made.voice.isEmpty() && !writeFile(name + QStringLiteral(".wav"), made.voice))) {
            *error = m_error;
            return false;
        }
        ++m_recordCount;
    }
    // QMap iterates in key order, so list files are always written in the same order.
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        if (!writeFile(it.key(), it.value())) {
            *error = m_error;
            return false;
        }
    }

    if (holter) {
        Rng rng = m_rng.fork(HolterStream).fork(1);
        // The Holter file belongs to a random standard user, or user 0 when there are none.
        const int user =
            m_userIndexes.isEmpty() ? 0 : m_userIndexes.at(rng.range(0, m_userIndexes.size() - 1));
        // Lead code 0 with probability 0.7, otherwise lead 1, 2 or 3.
        const int lead = rng.chance(0.7) ? 0 : rng.range(1, 3);
        HolterWriter writer(rng.fork(2));
        if (!writeFile(QStringLiteral("waveFile"),
                       writer.write(holterStart, m_options.holterMinutes, lead, user))) {
            *error = m_error;
            return false;
        }
    }
    return true;
}
