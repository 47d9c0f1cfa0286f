#pragma once

// Registers Vyrgraph's images (":/images/...") once; the resources live in a static library.
void ensureGraphResources();
