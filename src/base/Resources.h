#pragma once

// Resources live in static libraries, so each program registers them once at start
// (tests too) before the first ":/..." path is opened.
namespace vexa {
void initCoreResources(); // ":/res/db/..." and ":/translations/..."
}
