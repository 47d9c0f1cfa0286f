#pragma once

#include "graphtranslator.h"
#include "widgetfeedback.h"

#include <QFont>
#include <QString>
#include <QTranslator>

class QApplication;

namespace vyrgraph {

// What the program sets up once its application object exists, for as long as it runs:
// the forms' font, its own translation (the copy vyrcom's language menu left in the user's
// language folder, QORV_LANGDIR, which the paths must name already) and the framework's one
// (the standard buttons and the file and print dialogs) for that language, told by the
// per-language files of `languageDirectory`, the one installed with the program, and the
// feedback through which the model's messages and progress reach the screen. Undone when
// destroyed.
class GraphSession
{
public:
    GraphSession(QApplication &app, const QString &languageDirectory);
    ~GraphSession();
    GraphSession(const GraphSession &) = delete;
    GraphSession &operator=(const GraphSession &) = delete;

    // The language code found at start-up ("fr_FR" when nothing better was found).
    QString language() const { return m_language; }

private:
    QApplication &m_app;
    QFont m_previousFont;
    GraphTranslator m_translator;
    QTranslator m_frameworkTranslator;
    WidgetFeedback m_feedback;
    QString m_language;
};

} // namespace vyrgraph
