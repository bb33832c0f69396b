#pragma once

#include "GeneratorOptions.h"
#include "Rng.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

// Writes a monitor image: the directory of files a monitor of the chosen model holds under
// their device names (dev.dat, user lists, check lists, per-record detail files and voice
// notes, the Holter recording "waveFile"). Everything is drawn from the seed, so the same
// options give the same bytes.
class MonitorImageWriter
{
public:
    explicit MonitorImageWriter(const GeneratorOptions &options);

    // Writes the image. The directory is created when missing and must be empty.
    // Returns false with a one-line message in error.
    bool write(QString *error);

    int recordCount() const { return m_recordCount; }
    int fileCount() const { return m_fileCount; }
    qint64 byteCount() const { return m_byteCount; }

    // The list types a model keeps (check-type codes, ascending), Holter excluded.
    static QVector<int> listTypes(int modelCode);

private:
    struct Planned
    {
        QDateTime time;
        int type = 0;
        int userIndex = 0;
        int id = 0;
    };

    bool writeFile(const QString &name, const QByteArray &bytes);
    QByteArray deviceBlock();
    void makeUsers();
    QDateTime uniqueTime(QDateTime t);
    QVector<Planned> plan();

    GeneratorOptions m_options;
    Rng m_rng;
    QString m_dir;
    QString m_error;
    QVector<int> m_userIndexes;    // usr.dat
    QVector<int> m_extUserIndexes; // xusr.dat
    QByteArray m_users;
    QByteArray m_extUsers;
    QSet<QString> m_usedTimes;
    int m_recordCount = 0;
    int m_fileCount = 0;
    qint64 m_byteCount = 0;
};
