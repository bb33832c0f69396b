#pragma once

#include "device/DownloadStrategy.h"

// The store's answer to "does the store hold this check already?", handed to the device
// layer so that a download skips the files of stored records.
class StoredCheckLookup
{
public:
    // Asks DbOperator through the calling thread's own store connection.
    static DownloadStrategy::StoredCheck inStore();
};
