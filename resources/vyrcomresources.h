#pragma once

// Registers vyrcom's images (":/images/...") once. The resources live in a static library,
// whose initialiser the linker would otherwise drop; call this before building a window.
void ensureVyrcomResources();
