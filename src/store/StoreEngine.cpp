/*
 * Makes the engine for a kind: PostgresEngine for Postgres, SqliteEngine for any other kind.
 */
#include "store/StoreEngine.h"

#include "store/PostgresEngine.h"
#include "store/SqliteEngine.h"

std::shared_ptr<const StoreEngine> StoreEngine::create(Kind kind, const QString &location)
{
    if (kind == Postgres)
        return std::make_shared<PostgresEngine>(location);
    return std::make_shared<SqliteEngine>(location);
}
