/*
 * Registers the core and translations resources, calling Q_INIT_RESOURCE outside namespace vexa.
 */
#include "base/Resources.h"

#include <QtGlobal>

static void initCoreResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(core);
    Q_INIT_RESOURCE(translations);
}

void vexa::initCoreResources()
{
    initCoreResourcesOutsideNamespace();
}
