/*
 * Registers the core resources, then the ui and images resource files; Q_INIT_RESOURCE must be
 * called outside any namespace, hence the free helper.
 */
#include "ui/common/UiResources.h"

#include "base/Resources.h"

#include <QtGlobal>

static void initUiResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(images);
}

void vexa::initUiResources()
{
    vexa::initCoreResources();
    initUiResourcesOutsideNamespace();
}
