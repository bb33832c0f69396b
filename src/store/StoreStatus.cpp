/*
 * Turns failures of the two store engines into a StoreStatus code and renders any status as one
 * translated sentence. fromSqliteError sorts by SQLite's primary result code; fromPostgresError
 * sorts by SQLSTATE and, only when that is empty, by libpq's message text. Both keep the path or
 * location and the raw detail unchanged. text() then picks a sentence by code and fills in the
 * path, plus the detail for the catch-all codes and for every server code.
 */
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
    // Masking with 0xFF reduces an extended result code to its primary one, e.g. 261 & 0xFF = 5,
    // so an extended busy code still becomes Locked; any code not listed here, 0 included, becomes
    // Failed.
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

StoreStatus StoreStatus::fromPostgresError(const QString &sqlState, const QString &location,
                                           const QString &detail)
{
    // Class 08 (connection exception), 57P01..57P03 (server shut down or starting), 53300
    // (too many connections): the server cannot be used now.
    if (sqlState == QLatin1String("28P01") || sqlState == QLatin1String("28000"))
        return StoreStatus(Unauthorized, location, detail);
    if (sqlState == QLatin1String("3D000"))
        return StoreStatus(NoDatabase, location, detail);
    // Lock not available, deadlock and serialization failure are all reported as Locked, the same
    // code SQLite's busy and locked results get, so callers handle contention alike on both
    // engines.
    if (sqlState == QLatin1String("55P03") || sqlState == QLatin1String("40P01") ||
        sqlState == QLatin1String("40001"))
        return StoreStatus(Locked, location, detail);
    if (sqlState.startsWith(QLatin1String("57P")) || sqlState.startsWith(QLatin1String("08")))
        return StoreStatus(ConnectionLost, location, detail);
    // Any other non-empty SQLSTATE ends as Failed, so a server error is never judged by its
    // wording; only an empty state reaches the text matching below.
    if (!sqlState.isEmpty())
        return StoreStatus(Failed, location, detail);
    // libpq's own texts of a connection that could not be made.
    const QString lower = detail.toLower();
    // The groups are tried in this order on the lowered text and the first match wins: a message
    // about a role that does not exist is Unauthorized before the database test below can see its
    // "does not exist".
    if (lower.contains(QLatin1String("password authentication failed")) ||
        lower.contains(QLatin1String("no password supplied")) ||
        lower.contains(QLatin1String("authentication failed")) ||
        lower.contains(QLatin1String("no pg_hba.conf entry")) ||
        (lower.contains(QLatin1String("role")) && lower.contains(QLatin1String("does not exist"))))
        return StoreStatus(Unauthorized, location, detail);
    if (lower.contains(QLatin1String("database")) &&
        lower.contains(QLatin1String("does not exist")))
        return StoreStatus(NoDatabase, location, detail);
    // Tested before the Unreachable group because "connection to server was lost" also contains
    // "connection to server", which would otherwise make a dropped connection Unreachable.
    if (lower.contains(QLatin1String("server closed the connection")) ||
        lower.contains(QLatin1String("terminating connection")) ||
        lower.contains(QLatin1String("no connection to the server")) ||
        lower.contains(QLatin1String("connection to server was lost")))
        return StoreStatus(ConnectionLost, location, detail);
    if (lower.contains(QLatin1String("could not connect")) ||
        lower.contains(QLatin1String("connection to server")) ||
        lower.contains(QLatin1String("connection refused")) ||
        lower.contains(QLatin1String("could not translate host name")) ||
        lower.contains(QLatin1String("timeout expired")) ||
        lower.contains(QLatin1String("no such file or directory")))
        return StoreStatus(Unreachable, location, detail);
    // Text that matches no group, an empty detail included, is Failed.
    return StoreStatus(Failed, location, detail);
}

QString StoreStatus::text() const
{
    // Only the file-based codes use this native-separator form; the server codes below print
    // m_path exactly as given, since there it is a location rather than a file.
    const QString file = QDir::toNativeSeparators(m_path);
    switch (m_code) {
    case Ok:
        // Ok has no sentence, so callers can test the returned text for emptiness.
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
    case Unreachable:
        return tr("the database server of %1 cannot be reached: %2").arg(m_path, m_detail);
    case Unauthorized:
        return tr("the database server of %1 refused the login: %2").arg(m_path, m_detail);
    case NoDatabase:
        return tr("the database server has no database %1: %2").arg(m_path, m_detail);
    case ConnectionLost:
        return tr("the connection to the database server of %1 was lost: %2").arg(m_path, m_detail);
    }
    // Reached only for a value outside the declared enumerators.
    return QString();
}
