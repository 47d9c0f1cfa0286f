#pragma once

// Registers the service tools' images (":/images/...") once; they live in a static library.
void ensureServiceResources();
