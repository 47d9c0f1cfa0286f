#include "graphsession.h"

#include "formfont.h"
#include "graphclock.h"
#include "graphlanguage.h"
#include "graphpaths.h"
#include "graphversion.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>

namespace vyrgraph {

GraphSession::GraphSession(QApplication &app, const QString &languageDirectory)
    : m_app(app)
    , m_previousFont(app.font())
{
    applyFormFont(app);
    // The language the user chose last in vyrcom: its copy in the user's own language
    // folder, loaded once checkTranslation has made it again from the installed file, so
    // that the first start after an update already reads this release's texts. A missing
    // copy leaves the built-in French texts.
    const QString activeDirectory = QORV_LANGDIR();
    createDirectories();
    m_language = checkTranslation(QLatin1String(GraphVersion::translationBaseName), activeDirectory,
                                  languageDirectory);
    m_translator.load(QLatin1String(GraphVersion::translationBaseName), activeDirectory);
    app.installTranslator(&m_translator);
    const QLocale locale(m_language);
    qDebug() << "Detected locale" << m_language;
    qDebug() << locale.toString(GraphClock::now().date(), QLocale::LongFormat);
    qDebug() << locale.name();

    const QString frameworkDirectory = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (m_frameworkTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"), frameworkDirectory))
        app.installTranslator(&m_frameworkTranslator);
    else
        qWarning() << "No framework translation for" << m_language << "in" << frameworkDirectory;

    GraphFeedback::install(&m_feedback);
}

GraphSession::~GraphSession()
{
    GraphFeedback::install(nullptr);
    m_app.removeTranslator(&m_frameworkTranslator);
    m_app.removeTranslator(&m_translator);
    m_app.setFont(m_previousFont);
}

} // namespace vyrgraph
