#include "formfont.h"
#include "graphclock.h"
#include "graphlanguage.h"
#include "graphlog.h"
#include "graphoptions.h"
#include "graphpaths.h"
#include "graphtranslator.h"
#include "graphversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace vyrgraph;
    if (!setGraphRoots()) {
        std::fprintf(stderr, "No documents or data location is available for this user.\n");
        return 1;
    }
    // Before the handler exists: these messages go to the default output.
    createDirectories();
    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;
    if (!parseOptions(argc, argv))
        return 0;
    qDebug() << "Opening" << QORV_LOGFILE();
    qInstallMessageHandler(graphMessageHandler);

    QApplication app(argc, argv);
    applyFormFont(app);
    const QString languageDirectory = QStringLiteral("%1/lang").arg(QCoreApplication::applicationDirPath());
    // A missing translation leaves the built-in French texts.
    GraphTranslator translator;
    translator.load(QLatin1String(GraphVersion::translationBaseName), languageDirectory);
    app.installTranslator(&translator);

    createDirectories();
    const QString language = checkTranslation(QLatin1String(GraphVersion::translationBaseName),
                                              languageDirectory);
    const QLocale locale(language);
    qDebug() << "Detected locale" << language;
    qDebug() << locale.toString(GraphClock::now().date(), QLocale::LongFormat);
    qDebug() << locale.name();

    MainWindow window;
    window.setLanguage(language);
    window.show();
    return app.exec();
}
