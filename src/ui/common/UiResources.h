#pragma once

namespace vexa {
// Registers the core resources and the images and style sheets under ":/".
void initUiResources();
} // namespace vexa
