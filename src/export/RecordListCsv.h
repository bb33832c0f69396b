#pragma once

#include "export/CsvTable.h"
#include "export/StoredRecords.h"
#include "records/CheckUser.h"
#include "store/CheckEntry.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The records of one check type as a CSV table: one row per record, oldest first, with the
// start time in ISO 8601 ("yyyy-MM-ddTHH:mm:ss", local time as the monitor records it), the
// serial number, and every value the record's list item shows in a column of its own.
// Numbers are plain ("." decimal point, no unit); the units stand in the header, in the
// configured temperature and distance units. A value the item shows as "--" is empty; the
// verdict texts are those of the item.
//
// Records bound to a person carry the person's name, sex and birth date; the values of
// ECG-bearing records come from their wave file, as in the list.
class RecordListCsv
{
    Q_DECLARE_TR_FUNCTIONS(RecordListCsv)
public:
    explicit RecordListCsv(int checkType);

    // Adds the stored records of sn and the type (of one person when userid is not empty).
    // False when the store or a record's wave file cannot be read (error() names the record
    // and the cause). Records deleted by another program meanwhile are left out.
    bool appendStored(const QString &sn, const QString &userid = QString());
    // Adds the records of the type of a person of the program across monitors (People); fails
    // as appendStored().
    bool appendPerson(const Person &person);
    QString error() const { return m_error; }
    // Records appendStored() and appendPerson() left out because they were deleted meanwhile.
    int deletedMeanwhile() const { return m_deleted; }

    int checkType() const { return m_checkType; }
    int recordCount() const { return m_rows.size(); }
    // The table, rows sorted oldest first.
    CsvTable table() const;

private:
    // The rows of records, with their wave files; false at the first file or store look-up
    // that fails (m_error).
    bool appendRecords(const QVector<StoredRecord> &records);
    QStringList header() const;
    // wave: the content of the record's wave file (empty when it has none).
    QStringList values(const QString &sn, const CheckEntry &entry, const CheckUser &person,
                       const QByteArray &wave) const;

    struct Row
    {
        QString checktime;
        QStringList fields;
    };
    int m_checkType;
    bool m_celsius;
    bool m_metric;
    QVector<Row> m_rows;
    StoredRecords m_store;
    QString m_error;
    int m_deleted = 0;
};
