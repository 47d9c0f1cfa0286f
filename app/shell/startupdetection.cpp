#include "startupdetection.h"

#include "customsplashscreen.h"
#include "mainwindow.h"
#include "qtsingleapplication.h"

#include <QApplication>
#include <QDebug>

int detectSignAndRun(MainWindow &window, customSplashScreen &splash, QtSingleApplication &instance)
{
    splash.showStatusMessage(QObject::tr("Recherche d'un matériel"), Qt::black);
    QCoreApplication::processEvents();
    window.hardwareDetection(true);

    if (!window.firmwareCompatibility()) {
        splash.finish(&window);
        QCoreApplication::processEvents();
        qCritical() << "Exiting application due to incompatibility between VyrCom & Firmware";
        return 1;
    }
    window.show();
    splash.finish(&window);
    QCoreApplication::processEvents();
    instance.setActivationWindow(&window, true);
    // What was handed to deleteLater() during that last round would wait for the main loop
    // to end: it goes now, before the loop starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int status = QApplication::exec();
    qDebug() << "End of execution";
    return status;
}
