#pragma once

#include "import/SyncStrategy.h"
#include "records/UserFileRecords.h"

#include <QVector>

// The monitors with users: the user lists, every list the model supports (per user where
// the type belongs to a person) and the one Holter recording "waveFile", which is renamed to
// its checktime before its row is written.
class VexaProSyncStrategy : public SyncStrategy
{
public:
    void sync(const QString &directory) override;

private:
    void syncHolter(const QString &directory, const QVector<UserFileRecord> &users);
};
