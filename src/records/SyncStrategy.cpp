#include "records/SyncStrategy.h"

#include "records/TactisSyncStrategy.h"
#include "records/VexaProSyncStrategy.h"

namespace {
constexpr int kTactisModelCode = 5;
}

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(const QString &directory)
{
    Q_UNUSED(directory)
}

std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (modelCode == kTactisModelCode)
        return std::make_shared<TactisSyncStrategy>();
    return std::make_shared<VexaProSyncStrategy>();
}
