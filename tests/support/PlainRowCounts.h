#pragma once

#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

// Row counts of `tables` in the SQLite file at dbPath, read with plain SQL on a read-only
// connection of its own (-1 for a table that cannot be read); empty when there is no file.
inline QMap<QString, int> plainRowCounts(const QString &dbPath,
                                         std::initializer_list<const char *> tables)
{
    QMap<QString, int> counts;
    if (!QFileInfo::exists(dbPath))
        return counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain");
        db.setDatabaseName(dbPath);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            for (const char *table : tables) {
                QSqlQuery q(db);
                counts.insert(table, q.exec(QString("select count(*) from ") + table) && q.next()
                                         ? q.value(0).toInt()
                                         : -1);
            }
        }
    }
    QSqlDatabase::removeDatabase("plain");
    return counts;
}
