/*
 * Gives the location of the schema script resource and splits a script's text into the SQL
 * statements that StoreSchema runs.
 */
#include "store/SchemaScript.h"

#include <QFile>

QString SchemaScript::resourcePath()
{
    return QStringLiteral(":/res/db/db_vexa_ddl.sql");
}

QStringList SchemaScript::statements(const QString &script)
{
    QString text = script;
    // A leading byte-order mark is dropped so the first statement does not start with it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList pieces = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // Example: "a;b;\n" splits into "a", "b" and "\n", and the last piece is dropped; a text
    // without any ";" leaves no statement.
    pieces.removeLast(); // the text after the final ";"
    QStringList result;
    for (const QString &piece : qAsConst(pieces)) {
        if (!piece.trimmed().isEmpty())
            result.append(piece);
    }
    return result;
}
