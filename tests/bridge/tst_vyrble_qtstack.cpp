#include "bridgeserver.h"
#include "messagecapture.h"
#include "testmain.h"

// The production program over the real Bluetooth stack of a machine without adapter (no
// system bus or Bluetooth service either, whose warnings are expected).
class TestVyrbleQtStack : public QObject
{
    Q_OBJECT

private slots:
    void openWithoutAdapterFails();
};

void TestVyrbleQtStack::openWithoutAdapterFails()
{
    MessageCapture quiet;
    BridgeServer vyrcom;
    QVERIFY(vyrcom.listening);
    vyrcom.start(QStringLiteral(VYRBLE_PRODUCTION), {}, QDir::tempPath());
    QVERIFY(vyrcom.accept());
    vyrcom.session->send("SIGN|00:11:22:33:44:55", KepInternalSocket::Open);
    QVERIFY(QTest::qWaitFor([&] { return !vyrcom.statuses.isEmpty(); }, 40000));
    QCOMPARE(vyrcom.statuses, QList<QByteArray> {"DISCONNECTED - an error occurred"});
    QVERIFY(vyrcom.ended(50000));
    QCOMPARE(vyrcom.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vyrcom.process.exitCode(), 0);
}

VYR_TEST_MAIN(TestVyrbleQtStack)
#include "tst_vyrble_qtstack.moc"
