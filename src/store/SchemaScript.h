#pragma once

#include <QString>
#include <QStringList>

// The store's schema: an SQL script in the resources (":/res/db/db_vexa_ddl.sql", UTF-8 with
// a byte-order mark), statements separated by ";". StoreSchema creates the tables from it.
class SchemaScript
{
public:
    static QString resourcePath();

    // The statements of a script text: the pieces before each ";" (the text after the last
    // ";" is not a statement). Pieces holding only white space are left out.
    static QStringList statements(const QString &script);
};
