/*
 * Adapts the store's SQL and connection settings to PostgreSQL through QPSQL. serverStatement
 * rewrites embedded-store forms ("insert or replace", "insert or ignore", "begin immediate",
 * rowid) into server forms, taking conflict targets from keyColumns. parse splits connection
 * strings with libpq; configure maps them onto QSqlDatabase fields and options, and holdsPassword
 * looks for a password in them. opened routes notices and sets session values after a connection
 * opens, and server errors become StoreStatus values.
 */
#include "store/PostgresEngine.h"

#include "store/PostgresSchema.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <libpq-fe.h>

namespace {

// Builds the upsert tail, setting every listed non-key column from excluded. Example: tb_devuser
// with "sn, userid, name" gives " on conflict (sn, userid) do update set name = excluded.name".
QString replaceClause(const QString &table, const QString &columnList)
{
    const QStringList keys = PostgresEngine::keyColumns(table);
    QStringList sets;
    const QStringList columns = columnList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &column : columns) {
        const QString name = column.trimmed();
        if (!keys.contains(name, Qt::CaseInsensitive))
            sets.append(QStringLiteral("%1 = excluded.%1").arg(name));
    }
    // A replaced device row counts as the most recently inserted, as in the embedded store.
    if (table.compare(QLatin1String("tb_device"), Qt::CaseInsensitive) == 0)
        sets.append(QStringLiteral("seq = nextval(pg_get_serial_sequence('tb_device', 'seq'))"));
    const QString conflict =
        QStringLiteral(" on conflict (%1) do ").arg(keys.join(QLatin1String(", ")));
    // When every listed column is a key, there is nothing to update.
    if (sets.isEmpty())
        return conflict + QStringLiteral("nothing");
    return conflict + QStringLiteral("update set ") + sets.join(QLatin1String(", "));
}

// Registered as the connection's notice processor in opened.
void serverNotice(void *, const char *message)
{
    qWarning().noquote() << QStringLiteral("Database server:")
                         << QString::fromUtf8(message).trimmed();
}

} // namespace

QStringList PostgresEngine::keyColumns(const QString &table)
{
    // The tables that statements replace rows of; every other table is keyed by flowid.
    static const QHash<QString, QStringList> keys = {
        {QStringLiteral("tb_device"), {QStringLiteral("sn")}},
        {QStringLiteral("tb_user"), {QStringLiteral("userid")}},
        {QStringLiteral("tb_devuser"), {QStringLiteral("sn"), QStringLiteral("userid")}},
        {QStringLiteral("tb_recordfile"), {QStringLiteral("sn"), QStringLiteral("name")}},
        {QStringLiteral("tb_person"), {QStringLiteral("personid")}},
        {QStringLiteral("tb_personlink"), {QStringLiteral("sn"), QStringLiteral("userid")}},
        {QStringLiteral("tb_persondistinct"),
         {QStringLiteral("personid"), QStringLiteral("otherid")}},
    };
    // The lookup lowercases the table, so "TB_USER" also matches; any table not listed gets
    // flowid.
    return keys.value(table.toLower(), {QStringLiteral("flowid")});
}

bool PostgresEngine::hasPassword(const QString &conninfo)
{
    return holdsPassword(conninfo, 0);
}

// Three tests in order: a URI user part holding a ":" before "@", a password keyword anywhere in
// the text, and then the keywords libpq parses out.
bool PostgresEngine::holdsPassword(const QString &conninfo, int depth)
{
    // "user:password@" before the host, also where a "/" or "#" in the password ended the
    // host part early ("postgresql://u:a/PW@/db"): a ":" and then an "@" before the query.
    static const QRegularExpression userInfo(
        QStringLiteral("^\\s*postgres(?:ql)?://[^@?]*:[^@?]*@"),
        QRegularExpression::CaseInsensitiveOption);
    // A password keyword anywhere, also inside a value.
    static const QRegularExpression keyword(QStringLiteral("password\\s*="),
                                            QRegularExpression::CaseInsensitiveOption);
    if (userInfo.match(conninfo).hasMatch() || keyword.match(conninfo).hasMatch())
        return true;
    QList<QPair<QString, QString>> keywords;
    QString error;
    // A string libpq cannot parse is judged only by the two patterns above.
    if (!parse(conninfo, &keywords, &error))
        return false;
    // libpq reads a database name that is a connection string as one: what it holds counts,
    // percent-encoded or not.
    return std::any_of(keywords.begin(), keywords.end(), [&](const QPair<QString, QString> &k) {
        // A value that itself looks like a connection string (it holds "=" or starts with
        // "postgres") is checked again, at depths 0 and 1 only, and never when it equals its
        // parent string, so the recursion ends.
        return k.first == QLatin1String("password") || keyword.match(k.second).hasMatch() ||
               (depth < 2 && k.second != conninfo &&
                (k.second.contains(QLatin1Char('=')) ||
                 k.second.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive)) &&
                holdsPassword(k.second, depth + 1));
    });
}

bool PostgresEngine::parse(const QString &conninfo, QList<QPair<QString, QString>> *keywords,
                           QString *error)
{
    char *message = nullptr;
    PQconninfoOption *options = PQconninfoParse(conninfo.toUtf8().constData(), &message);
    if (!options) {
        *error = message ? QString::fromUtf8(message).trimmed() : QStringLiteral("out of memory");
        PQfreemem(message);
        return false;
    }
    keywords->clear();
    // The options array ends at an entry with a null keyword; only options the string sets carry a
    // value.
    for (PQconninfoOption *option = options; option->keyword; ++option) {
        if (option->val)
            keywords->append({QString::fromUtf8(option->keyword), QString::fromUtf8(option->val)});
    }
    // The values were copied into QStrings first, so the libpq array can be freed.
    PQconninfoFree(options);
    return true;
}

void PostgresEngine::configure(QSqlDatabase &db, int) const
{
    // QPSQL builds a keyword string from the connection's fields and options: a URI is
    // taken apart first. The driver turns ';' of the options into spaces, so values with
    // one are left out (StoreLocation refuses such an address before it is used).
    QList<QPair<QString, QString>> keywords;
    QString error;
    parse(m_conninfo, &keywords, &error);
    QStringList options;
    bool timeout = false;
    bool application = false;
    for (const auto &keyword : qAsConst(keywords)) {
        const QString &key = keyword.first;
        const QString &value = keyword.second;
        if (key == QLatin1String("host"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (!value.contains(QLatin1Char(';'))) {
            // Backslashes are doubled before quotes are escaped, so a quote's added backslash is
            // not doubled again. Example: it's becomes 'it\'s'.
            QString quoted = value;
            quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
            options.append(key + QStringLiteral("='") + quoted + QLatin1Char('\''));
            // These flags record values the caller gave, so the defaults below are added only when
            // absent.
            timeout = timeout || key == QLatin1String("connect_timeout");
            application = application || key == QLatin1String("application_name");
        }
    }
    if (!application)
        options.append(QStringLiteral("application_name=vexa"));
    // libpq reads connect_timeout in seconds.
    if (!timeout)
        options.append(QStringLiteral("connect_timeout=10"));
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

void PostgresEngine::opened(QSqlDatabase &db, int lockWaitMs) const
{
    // The server's notices, and its message when it ends the connection ("FATAL: terminating
    // connection due to administrator command"), go where Qt's warnings go (the log), not
    // straight onto stderr as libpq would write them.
    const QVariant handle = db.driver()->handle();
    // Only a handle whose type is PGconn* is cast and given the notice processor.
    if (handle.isValid() && qstrcmp(handle.typeName(), "PGconn*") == 0) {
        if (PGconn *conn = *static_cast<PGconn *const *>(handle.constData()))
            PQsetNoticeProcessor(conn, serverNotice, nullptr);
    }
    QSqlQuery query(db);
    // A unitless lock_timeout is in milliseconds, so statements waiting longer than lockWaitMs for
    // a lock fail. client_min_messages = warning keeps lower-level notices away from serverNotice.
    query.exec(lockWaitStatement(lockWaitMs));
    query.exec(QStringLiteral("set client_min_messages = warning"));
}

StoreStatus PostgresEngine::openFailure(const QSqlError &error) const
{
    // No SQLSTATE is passed, so an open failure is classified from the server's text and the
    // connection string.
    return StoreStatus::fromPostgresError(QString(), m_conninfo, error.databaseText().trimmed());
}

StoreStatus PostgresEngine::prepare(QSqlDatabase &db) const
{
    return PostgresSchema::prepare(db, m_conninfo);
}

StoreStatus PostgresEngine::classify(const QSqlError &error) const
{
    // The native code is the SQLSTATE reported with the error.
    return StoreStatus::fromPostgresError(error.nativeErrorCode(), m_conninfo,
                                          error.databaseText().trimmed());
}

QString PostgresEngine::serverStatement(const QString &sql)
{
    // Capture 2 runs to the first ")", giving the column list; the rest of the statement (values
    // or select) is kept from capturedEnd.
    static const QRegularExpression replace(
        QStringLiteral("^\\s*insert\\s+or\\s+replace\\s+into\\s+(\\w+)\\s*\\(([^)]*)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ignore(QStringLiteral("^\\s*insert\\s+or\\s+ignore\\s+into"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression begin(QStringLiteral("^\\s*begin\\s+immediate\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rowid(QStringLiteral("\\browid\\b"),
                                          QRegularExpression::CaseInsensitiveOption);

    QRegularExpressionMatch match = replace.match(sql);
    if (match.hasMatch()) {
        // Example: "insert or replace into tb_user (userid, name) values (?, ?)" becomes "insert
        // into tb_user (userid, name) values (?, ?) on conflict (userid) do update set name =
        // excluded.name".
        return QStringLiteral("insert into %1 (%2)").arg(match.captured(1), match.captured(2)) +
               sql.mid(match.capturedEnd()) + replaceClause(match.captured(1), match.captured(2));
    }
    match = ignore.match(sql);
    // "insert or ignore into t ..." keeps its tail and skips any conflicting row, on whatever
    // constraint.
    if (match.hasMatch())
        return QStringLiteral("insert into") + sql.mid(match.capturedEnd()) +
               QStringLiteral(" on conflict do nothing");
    if (begin.match(sql).hasMatch())
        return QStringLiteral("begin");
    QString result = sql;
    // Insertion order of device rows.
    result.replace(rowid, QStringLiteral("seq"));
    return result;
}

int PostgresEngine::schemaVersion(QSqlDatabase &db) const
{
    // The version comes from PostgresSchema.
    return PostgresSchema::storedVersion(db);
}

QString PostgresEngine::lockWaitStatement(int milliseconds) const
{
    // Example: 1000 gives "set lock_timeout = 1000".
    return QStringLiteral("set lock_timeout = %1").arg(milliseconds);
}
