#pragma once

namespace vyrgraph {

// Registers Vyrgraph's images (":/images/...") once; the resources live in a static library.
void ensureGraphResources();

} // namespace vyrgraph
