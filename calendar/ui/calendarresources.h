#pragma once

// Registers the calendar dialogs' QML files (":/qml/...") and pictures (":/images/...")
// once; the resources live in a static library. Every dialog of the folder calls it first.
void ensureCalendarResources();
