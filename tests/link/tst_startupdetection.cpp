// The last start-up steps on a window the test builds: the search for a sign, then the
// window shown and the event loop run, or the end of the program on an unsupported firmware.
#include "detectiontest.h"
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "clock.h"
#include "customsplashscreen.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "qtsingleapplication.h"
#include "startupdetection.h"
#include "windowtestmain.h"

#include <QSettings>

#include <memory>

class TestStartUpDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unsupportedFirmwareEndsProgram();
    void declinedDetectionShowsWindow();

private:
    std::shared_ptr<InjectedInventory> m_inventory;
};

void TestStartUpDetection::initTestCase()
{
    VyrClock::setDelayScale(0.05);
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).setValue(QStringLiteral("misc/discoveryTimeOut"), 2);
    m_inventory = useInjectedPorts();
}

void TestStartUpDetection::unsupportedFirmwareEndsProgram()
{
    SimulatedSign sign(SimulatedSign::V5);
    QVERIFY(sign.isValid());
    sign.addRule("GIDEN", "OK-IDEN-510-SIGN 1\r");
    sign.setRevision(510);
    m_inventory->set({listedPort(sign.portName(), QStringLiteral("A1"))});

    MessageCapture log;
    MainWindow window(QStringLiteral("fr"), nullptr, nullptr);
    customSplashScreen splash(QPixmap(40, 20));
    QtSingleApplication instance(QStringLiteral("vyrcom-startup-test"));
    DetectionScript script({DetectionScript::press(QMessageBox::Yes), DetectionScript::chooseRow(QStringLiteral("A1"))});
    // Should the event loop run, it ends at once.
    QTimer loopRuns;
    connect(&loopRuns, &QTimer::timeout, this, [&] {
        if (window.isVisible())
            QCoreApplication::exit(99);
    });
    loopRuns.start(10);

    QCOMPARE(detectSignAndRun(window, splash, instance), 1);

    QCOMPARE(script.met(), (QStringList {"QMessageBox", "Scanner", "QMessageBox"}));
    QVERIFY(script.boxes().constLast().contains(QStringLiteral("(510)")));
    QVERIFY(!window.isVisible());
    QVERIFY(log.lines().contains(
        QStringLiteral("critical\tExiting application due to incompatibility between VyrCom & Firmware")));
    m_inventory->set({});
}

void TestStartUpDetection::declinedDetectionShowsWindow()
{
    MessageCapture log;
    MainWindow window(QStringLiteral("fr"), nullptr, nullptr);
    customSplashScreen splash(QPixmap(40, 20));
    QtSingleApplication instance(QStringLiteral("vyrcom-startup-test"));
    ModalAnswer no(QMessageBox::No);
    // Ends the event loop once the window is up (a code of its own proves the loop ran).
    QTimer shown;
    connect(&shown, &QTimer::timeout, this, [&] {
        if (window.isVisible())
            QCoreApplication::exit(7);
    });
    shown.start(10);
    QTimer::singleShot(20000, this, [] { QCoreApplication::exit(99); });

    QCOMPARE(detectSignAndRun(window, splash, instance), 7);

    QVERIFY(no.answered());
    QCOMPARE(no.text(), QStringLiteral("Désirez-vous lancer une détection automatique du matériel ?\n"));
    QVERIFY(window.isVisible());
    QVERIFY(log.contains(QStringLiteral("End of execution")));
}

VYR_WINDOW_TEST_MAIN(TestStartUpDetection)
#include "tst_startupdetection.moc"
