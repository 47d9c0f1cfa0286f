#pragma once

// Registers the pictograms and flash images (":/images/...") once; the resources live in
// a static library.
void ensureMessageResources();
