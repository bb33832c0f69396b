/*
 * Pairs one beginTransaction of the store with at most one commit or rollback, tracked by
 * m_active; the destructor rolls back anything not committed.
 */
#include "store/DbTransaction.h"

#include "store/DbOperator.h"

DbTransaction::DbTransaction(DbOperator *store) : m_store(store ? store : DbOperator::instance())
{
    m_active = m_store->beginTransaction();
}

DbTransaction::~DbTransaction()
{
    rollback();
}

bool DbTransaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    return m_store->commitTransaction();
}

void DbTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_store->rollbackTransaction();
}
