#pragma once

class DbOperator;

// A transaction of the record store on the calling thread's connection, rolled back unless
// committed. An import holds one for a whole download so that its records land together or
// not at all. Nested transactions join the outer one.
class DbTransaction
{
public:
    explicit DbTransaction(DbOperator *store = nullptr);
    ~DbTransaction();
    DbTransaction(const DbTransaction &) = delete;
    DbTransaction &operator=(const DbTransaction &) = delete;

    // False when the transaction could not be started.
    bool isActive() const { return m_active; }
    // True when the rows are stored (or, nested, when nothing has failed so far).
    bool commit();
    void rollback();

private:
    DbOperator *m_store;
    bool m_active = false;
};
