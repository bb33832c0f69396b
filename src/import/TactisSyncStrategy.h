#pragma once

#include "import/SyncStrategy.h"

// The Tactis family keeps its checks in the one device-bound list "1dlc.dat".
class TactisSyncStrategy : public SyncStrategy
{
public:
    void sync(const QString &directory) override;
};
