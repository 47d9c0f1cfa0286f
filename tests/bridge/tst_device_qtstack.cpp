#include "bridge/model/device.h"
#include "bridge/model/uartidentifiers.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QSignalSpy>
#include <QtTest>

// Device over the real Qt Bluetooth stack on a machine without an adapter: open fails
// cleanly. The waits are the production ones (at worst about 12 s); warnings about a
// missing system bus or Bluetooth daemon are expected here.
class TestDeviceQtStack : public QObject
{
    Q_OBJECT

private slots:
    void open_withoutAdapter();
};

void TestDeviceQtStack::open_withoutAdapter()
{
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), QStringLiteral("SIGN 1"), 0);
    MessageCapture capture;
    {
        Device device(&info);
        device.setMaxRxCredits(245);
        device.setMinRxCredits(32);
        device.setDataUuid(UART_TX_UUID);
        QSignalSpy connectedSpy(&device, &Device::connected);
        QVERIFY(!device.open());
        QCOMPARE(connectedSpy.count(), 0);
        QVERIFY2(capture.contains("failed to connect to the controller ")
                     || capture.contains("timeout while trying to connect to the controller ")
                     || capture.contains("Cannot create new controller ?"),
                 qPrintable(capture.lines().join('\n')));
        QTest::qWait(50);
    }
    QVERIFY(capture.contains("* TODO REMOVE * ready to exit"));
}

VYR_TEST_CORE_MAIN(TestDeviceQtStack)
#include "tst_device_qtstack.moc"
