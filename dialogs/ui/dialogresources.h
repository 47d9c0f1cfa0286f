#pragma once

// Registers the dialogs' images (":/images/...") once; the resources live in a static library,
// so each dialog that shows one calls this before it builds its form.
void ensureDialogResources();
