/*
 * Copies the application's current font, changes only its point size and sets it back.
 */
#include "formfont.h"

#include <QApplication>
#include <QFont>

namespace vyrgraph {

namespace {
constexpr int kFormPointSize = 8;
}

void applyFormFont(QApplication &app)
{
    QFont font = app.font();
    font.setPointSize(kFormPointSize);
    app.setFont(font);
}

} // namespace vyrgraph
