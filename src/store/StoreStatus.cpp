#include "store/StoreStatus.h"

#include <QDir>

namespace {
// SQLite's primary result codes (sqlite3.h), kept here so the core does not need the header.
const int kSqliteBusy = 5;
const int kSqliteLocked = 6;
const int kSqliteCorrupt = 11;
const int kSqliteCantOpen = 14;
const int kSqliteNotADb = 26;
} // namespace

StoreStatus::StoreStatus(Code code, const QString &path, const QString &detail)
    : m_code(code), m_path(path), m_detail(detail)
{}

StoreStatus StoreStatus::fromSqliteError(int sqliteCode, const QString &path, const QString &detail)
{
    switch (sqliteCode & 0xFF) {
    case kSqliteBusy:
    case kSqliteLocked:
        return StoreStatus(Locked, path, detail);
    case kSqliteCorrupt:
    case kSqliteNotADb:
        return StoreStatus(Damaged, path, detail);
    case kSqliteCantOpen:
        return StoreStatus(Unavailable, path, detail);
    default:
        return StoreStatus(Failed, path, detail);
    }
}

QString StoreStatus::text() const
{
    const QString file = QDir::toNativeSeparators(m_path);
    switch (m_code) {
    case Ok:
        return QString();
    case Locked:
        return tr("the record store is locked by another program");
    case Damaged:
        return tr("%1 is damaged").arg(file);
    case Foreign:
        return tr("%1 is not a record store of this program").arg(file);
    case Newer:
        return tr("%1 was written by a newer version of this program").arg(file);
    case Unavailable:
        return tr("the record store %1 cannot be opened: %2").arg(file, m_detail);
    case Failed:
        return tr("the record store %1 cannot be used: %2").arg(file, m_detail);
    }
    return QString();
}
