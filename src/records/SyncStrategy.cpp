#include "records/SyncStrategy.h"

#include "device/DevFilter.h"
#include "records/TactisSyncStrategy.h"
#include "records/VexaProSyncStrategy.h"

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(const QString &directory)
{
    Q_UNUSED(directory)
}

std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (DevFilter::isTactis(modelCode))
        return std::make_shared<TactisSyncStrategy>();
    return std::make_shared<VexaProSyncStrategy>();
}
