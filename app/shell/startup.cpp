#include "startup.h"
#include "startupdetection.h"

#include "applicationlook.h"
#include "apppaths.h"
#include "clock.h"
#include "customsplashscreen.h"
#include "languagefiles.h"
#include "localtimezone.h"
#include "mainwindow.h"
#include "qtsingleapplication.h"
#include "messagehandler.h"
#include "modeflags.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

const char VYRCOM_NAME[] = "Vyrcom";
const char VYRCOM_REVISION[] = "5.58";
const char VYRCOM_REVISION_DATE[] = "2025-10-13";
const char VYRCOM_MAKER[] = "Vasktel";
const char VYRCOM_CONTACT[] = "support@vasktel.example";

void parseOptions(int argc, char **argv)
{
    int option;
    while ((option = getopt(argc, argv, "dhxvD")) != -1) {
        switch (option) {
        case 'd':
            QORV_DEBUGMODE() = true;
            std::printf("Debug mode activated\n");
            break;
        case 'D':
            QORV_RECORDMODE() = true;
            std::printf("Debug mode activated\n");
            break;
        case 'x':
            QORV_HIGHSPEEDMODE() = true;
            std::printf("HighSpeed mode activated\n");
            break;
        case 'v':
            std::printf("%s %s\n", VYRCOM_NAME, VYRCOM_REVISION);
            std::fflush(stdout);
            std::exit(0);
        default: // "-h" and unknown letters (getopt already reported those)
            break;
        }
    }
    std::fflush(stdout);
}

bool prepareApplicationFiles()
{
    if (!setApplicationRoots())
        return false;
    checkDirectories(PathProfile::Vyrcom);

    QORV_DEBUGMODE() = false;
    QORV_RECORDMODE() = false;
    QORV_VERBOSEMODE() = false;

    // The old log goes only once this start is the running instance (claimRunningInstance):
    // a running instance may still be writing it.
    applyMessagePattern();

    if (!qEnvironmentVariableIsEmpty("QTDIR")) {
        qDebug() << "Executing from QtCreator";
    } else {
        setMessageLogFile(QORV_LOGFILE());
        qInstallMessageHandler(messageHandler);
        qDebug() << "Dumping logs to file";
    }
    return true;
}

bool claimRunningInstance(QtSingleApplication &instance)
{
    qDebug() << "Checking running instance ...";
    if (instance.isRunning()) {
        QMessageBox::information(nullptr, QLatin1String(VYRCOM_NAME),
                                 QObject::tr("Une instance de VyrCom est déjà en cours d'exécution:\n"
                                             "Une demande d'arrêt va etre envoyée automatiquement\n"
                                             "Cliquer sur OK pour continuer ...\n"),
                                 QMessageBox::Ok);
        if (instance.sendMessageAndWait(QStringLiteral("STOP_REQUEST"), 5000)) {
            qDebug() << "Stop request send. Waiting for concurrent instance to stop ...";
            // The running instance ends only once this start said it still waits; once it
            // did, it waits for the end of that instance beyond the 5 s.
            const bool stopped = instance.waitForRunningInstanceToEnd(VyrClock::delay(100), 50, VyrClock::delay(60000));
            qDebug() << "Stop request result" << stopped;
            if (!stopped) {
                qDebug() << "Stop request failed";
                QMessageBox::warning(nullptr, QLatin1String(VYRCOM_NAME),
                                     QObject::tr("La demande d'arrêt de l'instance VyrCom précédente a échoué\n"),
                                     QMessageBox::Ok);
                return false;
            }
        }
    }
    // Each run starts a new log file; the lines written so far went to the old one.
    QFile::remove(QORV_LOGFILE());
    closeMessageLog();
    return true;
}

QTranslator *installActiveTranslation()
{
    // Both programs' copies: Vyrgraph then finds this release's texts and the choice too.
    bool refreshed = true;
    for (const char *base : {"vyrcom", "vyrgraph"}) {
        const QString name = QLatin1String(base);
        const bool written = carryOverChoiceBesideProgram(name, QORV_LANGDIR(), installedLanguageDirectory())
                             && refreshActiveTranslation(name, QORV_LANGDIR(), installedLanguageDirectory());
        if (name == QLatin1String("vyrcom"))
            refreshed = written;
    }
    auto *translator = new QTranslator;
    // A copy that could not be made again: this release's file of the same language instead.
    const QString code = refreshed ? QString() : activeLanguageCode(QStringLiteral("vyrcom"), QORV_LANGDIR(),
                                                                    installedLanguageDirectory());
    const bool loaded = code.isEmpty()
                            ? translator->load(QStringLiteral("vyrcom"), QORV_LANGDIR())
                            : translator->load(QStringLiteral("vyrcom_") + code, installedLanguageDirectory());
    if (loaded) {
        qDebug() << "Translation loaded";
        QApplication::installTranslator(translator);
        return translator;
    }
    qDebug() << "Default translation used";
    delete translator;
    return nullptr;
}

QString activeLocale()
{
    return detectLocale(QStringLiteral("vyrcom"), QORV_LANGDIR(), installedLanguageDirectory());
}

namespace {

// Step message on the splash, made visible by one pass of event processing.
void showStep(customSplashScreen &splash, const char *text)
{
    splash.showStatusMessage(QObject::tr(text), Qt::black);
    QCoreApplication::processEvents();
}

} // namespace

int runWindowSteps(MainWindow &window, customSplashScreen &splash, QtSingleApplication &instance)
{
    // A stop request kept while the window was starting ends the start-up between two steps,
    // as the program ends after starting an update: the window is never shown.
    const auto stopAsked = [&window] {
        if (!window.confirmKeptStop())
            return false;
        qDebug() << "Start-up ended: another instance asked this one to stop";
        return true;
    };
    showStep(splash, QT_TRANSLATE_NOOP("QObject", "Recherche connexion Internet"));
    if (stopAsked())
        return 0;
    window.pingServer(false);
    if (stopAsked())
        return 0;
    if (window.getInternet()) {
        showStep(splash, QT_TRANSLATE_NOOP("QObject", "Recherche des mises à jour ..."));
        if (window.softwareUpdate()) {
            // The installer runs: it replaces the program, which ends before its event loop.
            splash.finish(&window);
            return 0;
        }
        if (stopAsked())
            return 0;
        showStep(splash, QT_TRANSLATE_NOOP("QObject", "Vérification VyrWeb ..."));
        window.checkCloud();
        if (stopAsked())
            return 0;
    }
    return detectSignAndRun(window, splash, instance);
}

int runVyrcom(int argc, char **argv)
{
    pinLocalTimeZone();
    if (!prepareApplicationFiles()) {
        std::fprintf(stderr, "No documents or data location is available for this user.\n");
        return 1;
    }
    parseOptions(argc, argv);

    QApplication app(argc, argv);
    QtSingleApplication instance(QStringLiteral("vyrcom"));
    QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    applyFormFont(app);

    QTranslator *translator = installActiveTranslation();

    if (!claimRunningInstance(instance))
        return 1;

    const QPixmap picture(QStringLiteral(":/images/splash.png"));
    customSplashScreen splash(picture);
    splash.setMessageRect(QRect(5, picture.height() - 35, picture.width() - 10, picture.height() - 5),
                          Qt::AlignHCenter);
    splash.show();

    showStep(splash, QT_TRANSLATE_NOOP("QObject", "Chargement des fichiers de langue"));
    showStep(splash, QT_TRANSLATE_NOOP("QObject", "Chargement du thème"));
    applyStyleSheet(app);
    showStep(splash, QT_TRANSLATE_NOOP("QObject", "Initialisations ..."));
    qDebug() << "lancement nouvelle occurence (unique)";
    const QString locale = activeLocale();
    qDebug() << "Detected locale" << locale;

    int status = 0;
    {
        MainWindow window(locale, translator, &splash);
        status = runWindowSteps(window, splash, instance);
    }
    return status;
}
