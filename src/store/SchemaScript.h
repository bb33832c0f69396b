#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The store's schema: an SQL script in the resources (":/res/db/db_vexa_ddl.sql", UTF-8 with
// a byte-order mark), statements separated by ";". Applied on every open; the script's
// "create table if not exists" statements make that harmless.
class SchemaScript
{
public:
    static QString resourcePath();

    // The statements of a script text: the pieces before each ";" (the text after the last
    // ";" is not a statement). Pieces holding only white space are left out.
    static QStringList statements(const QString &script);

    // Runs every statement of the resource script on db; the outcome of each is ignored
    // (the last statement fails on every start after the first). False when the resource
    // cannot be read.
    static bool apply(QSqlDatabase &db);
};
