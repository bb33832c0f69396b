#pragma once

namespace vexa {
// Registers the report artwork (":/logo", ":/lead1" ... ":/lead4", ":/leadQuenby") of the
// render library. Safe to call any number of times; the painters call it themselves.
void initRenderResources();
} // namespace vexa
