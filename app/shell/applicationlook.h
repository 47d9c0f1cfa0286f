#pragma once

class QApplication;

// vyrcom's look, applied to the whole application before any window is built: the 8 point
// text the forms are drawn for, and the style sheet. The layout tests apply the same look,
// so that they measure the texts as the program shows them.
void applyFormFont(QApplication &app);
void applyStyleSheet(QApplication &app);
