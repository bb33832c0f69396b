#pragma once

#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "store/HolterEntry.h"

#include <QString>
#include <variant>

// One record of a query result, held by value: the owning user's id (NO_USER_ID for records
// bound to the device) and the record of the type queried.
class CheckEntry
{
public:
    using Record =
        std::variant<std::monostate, EcgRecord, OxiRecord, TempRecord, PedoRecord, DailyRecord,
                     DailyTactisRecord, SpotRecord, SlmRecord, NibpRecord, HolterEntry>;

    CheckEntry() = default;
    template <class T>
    CheckEntry(const QString &userid, const T &record) : m_userid(userid), m_record(record)
    {}

    QString userid() const { return m_userid; }
    void setUserid(const QString &userid) { m_userid = userid; }
    const Record &record() const { return m_record; }

    // The record when it is of type T, else nullptr.
    template <class T> const T *get() const { return std::get_if<T>(&m_record); }
    template <class T> T *get() { return std::get_if<T>(&m_record); }

    // Check-type code of the record held (CheckType::None when empty).
    int checkType() const;
    // "yyyyMMddHHmmss" of the record's time (a Holter entry's own checktime).
    QString checktime() const;

private:
    QString m_userid;
    Record m_record;
};
