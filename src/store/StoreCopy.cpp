#include "store/StoreCopy.h"

#include "store/DbOperator.h"
#include "store/PostgresEngine.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {
const char *const kTarget = "vexa_store_copy";

bool count(QSqlDatabase &db, const QString &table, qint64 *rows, QString *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next()) {
        *error = query.lastError().text();
        return false;
    }
    *rows = query.value(0).toLongLong();
    return true;
}
} // namespace

bool StoreCopy::run()
{
    const bool ok = copy();
    QSqlDatabase::removeDatabase(QLatin1String(kTarget));
    return ok;
}

bool StoreCopy::copy()
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase()) {
        m_error = store->status().text();
        return false;
    }
    if (store->engineKind() != StoreEngine::Sqlite) {
        m_error = QStringLiteral("the store to copy from is not the local file");
        return false;
    }
    QSqlDatabase source = store->connection();

    const PostgresEngine engine(m_conninfo);
    QSqlDatabase target = QSqlDatabase::addDatabase(engine.driver(), QLatin1String(kTarget));
    engine.configure(target, 30000);
    if (!target.open()) {
        m_error = engine.openFailure(target.lastError()).text();
        return false;
    }
    engine.opened(target, 30000);
    const StoreStatus prepared = engine.prepare(target);
    if (!prepared.isOk()) {
        m_error = prepared.text();
        target.close();
        return false;
    }

    QStringList tables = source.tables(QSql::Tables);
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString &t) {
                                    return !t.startsWith(QLatin1String("tb_"), Qt::CaseInsensitive);
                                }),
                 tables.end());
    if (!target.transaction()) {
        m_error = engine.classify(target.lastError()).text();
        target.close();
        return false;
    }
    bool ok = true;
    for (const QString &table : qAsConst(tables)) {
        Table counts;
        qint64 before = 0;
        ok = count(source, table, &counts.local, &m_error) &&
             count(target, table, &before, &m_error);
        if (!ok)
            break;
        QSqlQuery rows(source);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("select * from %1").arg(table))) {
            m_error = rows.lastError().text();
            ok = false;
            break;
        }
        const QSqlRecord record = rows.record();
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < record.count(); ++i) {
            columns.append(record.fieldName(i));
            marks.append(QStringLiteral("?"));
        }
        // Rows the server has already are kept.
        QSqlQuery insert(target);
        if (!insert.prepare(
                engine.statement(QStringLiteral("insert or ignore into %1 (%2) values (%3)")
                                     .arg(table, columns.join(QLatin1String(", ")),
                                          marks.join(QLatin1String(", ")))))) {
            m_error = engine.classify(insert.lastError()).text();
            ok = false;
            break;
        }
        while (ok && rows.next()) {
            for (int i = 0; i < columns.size(); ++i)
                insert.bindValue(i, rows.value(i));
            if (!insert.exec()) {
                m_error = engine.classify(insert.lastError()).text();
                ok = false;
            }
        }
        if (!ok)
            break;
        if (!count(target, table, &counts.server, &m_error)) {
            ok = false;
            break;
        }
        counts.added = counts.server - before;
        if (counts.server < counts.local) {
            m_error = QStringLiteral("%1: %2 rows here, %3 on the server")
                          .arg(table)
                          .arg(counts.local)
                          .arg(counts.server);
            ok = false;
            break;
        }
        m_tables.insert(table.toLower(), counts);
    }
    if (ok && !target.commit()) {
        m_error = engine.classify(target.lastError()).text();
        ok = false;
    }
    if (!ok)
        target.rollback();
    target.close();
    return ok;
}
