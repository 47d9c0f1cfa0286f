// The window's firmware update command: the "Mettre à jour" button of the "Usine" page hands
// the sign's port over to the programming dialog, configured from the connected sign.
#include "bootloaderscript.h"

#include "tests/link/mainwindowaccess.h"

#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "windowsign.h"
#include "windowtestmain.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// Saves the widget's picture as name.png in the folder that VYR_SCREENSHOT_DIR names (taken
// under a real X server for a review); nothing when it is not set.
void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString directory = qEnvironmentVariable("VYR_SCREENSHOT_DIR");
    if (!directory.isEmpty())
        widget->grab().save(directory + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensDialogOnClosedPort_data();
    void opensDialogOnClosedPort();
    void noPortAndNoDetection();

private:
    // One window serves all the test functions, so each has to leave the port closed for the next.
    std::unique_ptr<MainWindow> m_window;
};

void TestFirmwareUpdate::initTestCase()
{
    VyrClock::setDelayScale(0.1);
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestFirmwareUpdate::cleanupTestCase()
{
    // Lives until the end of the function, so messages logged while the window is destroyed are
    // captured too.
    MessageCapture quiet;
    m_window.reset();
}

void TestFirmwareUpdate::opensDialogOnClosedPort_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("toolV4");
    QTest::addColumn<bool>("v5");
    QTest::addColumn<QString>("hardwareText");
    QTest::addColumn<QString>("revisionText");

    QTest::newRow("V3 sign") << 3 << "350" << false << false << "" << "";
    QTest::newRow("V4 sign") << 4 << "450" << true << false << "V4" << "450.";
    // The sign is set up as generation 3, yet the dialog is expected to show V5: the firmware
    // revision 511 decides here, not the generation.
    QTest::newRow("V5 firmware") << 3 << "511" << true << true << "V5" << "511.";
}

void TestFirmwareUpdate::opensDialogOnClosedPort()
{
    QFETCH(int, generation);
    QFETCH(QString, revision);
    QFETCH(bool, toolV4);
    QFETCH(bool, v5);
    QFETCH(QString, hardwareText);
    QFETCH(QString, revisionText);

    SimulatedSign sign(SimulatedSign::Empty);
    QVERIFY(sign.isValid());
    QTemporaryDir firmware;
    {
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, sign));
    }
    m_window->setHardware(generation);
    Access::frame(*m_window).setFirmwareRevision(revision);
    m_window->setPath(firmware.path(), 6);
    const QString image = firmware.filePath("sign.hex");
    // Only creates the file, so that there is an image to choose; its content stays empty.
    QFile(image).open(QIODevice::WriteOnly);
    const QString chosenDirectory = QFileInfo(image).absolutePath();

    bool portClosed = false;
    bool configured = false;
    QString startDirectory;
    // Becomes null by itself when the dialog is deleted, which the test checks at the end.
    QPointer<BootLoader> shown;
    // Runs while the dialog blocks the button click below, so it has to be installed before that
    // click. The lambda only records what it sees: a QVERIFY in here would leave the lambda and
    // not the test.
    ModalAnswer answer([&](QWidget *modal) {
        shown = qobject_cast<BootLoader *>(modal);
        // Another modal window leaves both flags false, so the checks after the click fail.
        if (!shown)
            return;
        // The port has to be free already while the dialog is shown, not just after it is closed.
        portClosed = !m_window->portManager()->isOpen(QString());
        configured = shown->isToolV4() == toolV4 && shown->isHardwareV5() == v5
                     && shown->gb29_label_11->text() == hardwareText && shown->gb29_label_13->text() == revisionText;
        startDirectory = shown->firmwarePath();
        saveScreenshot(shown, QStringLiteral("firmware-update-%1").arg(revision));
        // The user picks an image elsewhere: the directory goes back into the settings.
        BootLoaderScript script({BootLoaderScript::choose(image)});
        // The click opens the file choice and returns once it is answered, so the script has to
        // exist beforehand. Cancelling afterwards ends the dialog and lets the click on the update
        // button return.
        shown->gb1_tb_browse->click();
        shown->pb_2_cancel->click();
    }, 10000);
    MessageCapture log;
    // Returns only when the dialog is closed, so the recorded values are complete from here on.
    m_window->findChild<QPushButton *>(QStringLiteral("gb31_pushButton_1"))->click();

    QVERIFY(answer.answered());
    QVERIFY(portClosed);
    QVERIFY(configured);
    QCOMPARE(startDirectory, firmware.path());
    QVERIFY(log.contains("Preparing bootloader on " + sign.portName()));
    QVERIFY(log.contains("Update radar achieved"));
    QVERIFY(shown.isNull()); // deleted once closed
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    // Reads the same path entry, 6, that gave the dialog its start directory.
    QCOMPARE(m_window->getPath(6), chosenDirectory);
}

void TestFirmwareUpdate::noPortAndNoDetection()
{
    MessageCapture log;
    // Has to exist before updateRadar() is called, because the question blocks that call until it
    // is answered.
    ModalAnswer no(QMessageBox::No);
    m_window->updateRadar();
    QVERIFY(no.answered());
    QCOMPARE(no.text(), QStringLiteral("Désirez-vous lancer une détection automatique du matériel ?\n"));
    QVERIFY(log.contains("Update radar procedure ended"));
    // Answering No ends the command before the procedure is entered: the closing line is logged
    // without the entering one.
    QVERIFY(!log.contains("Entering Update radar procedure"));
}

VYR_WINDOW_TEST_MAIN(TestFirmwareUpdate)

#include "tst_firmwareupdate.moc"
