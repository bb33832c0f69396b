/*
 * Registers the render resource once; later calls find the static already initialised.
 */
#include "reports/paint/RenderResources.h"

#include <QtGlobal>

static bool initRenderResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(render);
    return true;
}

void vexa::initRenderResources()
{
    static const bool done = initRenderResourcesOutsideNamespace();
    Q_UNUSED(done);
}
