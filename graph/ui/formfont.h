#pragma once

class QApplication;

namespace vyrgraph {

// The forms keep the fixed pixel sizes they were drawn with for an 8 point dialog font;
// the larger default font of a Linux desktop clips their labels. The program applies the
// forms' font size to the whole application before it builds a window.
void applyFormFont(QApplication &app);

} // namespace vyrgraph
