#include "app/core/clock.h"
#include "bridge/model/device.h"
#include "bridge/model/uartidentifiers.h"
#include "faketerminaliosign.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Stage = FakeTerminalIoSign::Stage;

namespace {

QString shortName(const QBluetoothUuid &uuid)
{
    if (uuid == UART_RX_UUID)
        return QStringLiteral("RX data");
    if (uuid == UART_TX_UUID)
        return QStringLiteral("TX data");
    if (uuid == UART_RX_CREDITS)
        return QStringLiteral("RX credits");
    if (uuid == UART_TX_CREDITS)
        return QStringLiteral("TX credits");
    return uuid.toString();
}

// "CCCD TX credits 0200", "RX credits f5 with response", ...
QStringList describe(const QList<FakeTerminalIoSign::Write> &writes)
{
    QStringList lines;
    for (const FakeTerminalIoSign::Write &w : writes) {
        QString line = (w.toDescriptor ? QStringLiteral("CCCD ") : QString()) + shortName(w.characteristic) + ' '
                       + QString::fromLatin1(w.value.toHex());
        if (!w.toDescriptor)
            line += w.withResponse ? QStringLiteral(" with response") : QStringLiteral(" without response");
        lines << line;
    }
    return lines;
}

int countLines(const MessageCapture &capture, const QString &fragment)
{
    int n = 0;
    const QStringList lines = capture.lines();
    for (const QString &line : lines)
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

// Data blocks that Device handed on for one characteristic.
QByteArrayList received(const QSignalSpy &spy, const QBluetoothUuid &uuid)
{
    QByteArrayList blocks;
    for (const QList<QVariant> &args : spy)
        if (args.at(1).value<QBluetoothUuid>() == uuid)
            blocks << args.at(2).toByteArray();
    return blocks;
}

QBluetoothDeviceInfo signInfo()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), QStringLiteral("SIGN 1"), 0);
}

bool anyLineHas(const MessageCapture &capture, const QString &first, const QString &second)
{
    const QStringList lines = capture.lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.contains(first) && line.contains(second); });
}

// A sign and the Device of one link, set up as the link worker sets it.
struct Link
{
    explicit Link(const QBluetoothDeviceInfo &deviceInfo = signInfo()) : info(deviceInfo), device(&info, &sign)
    {
        device.setPendingRxCredits(0);
        device.setMaxRxCredits(245);
        device.setMinRxCredits(32);
        device.setDataUuid(UART_TX_UUID);
    }

    FakeTerminalIoSign sign;
    QBluetoothDeviceInfo info;
    Device device;
    QSignalSpy connectedSpy {&device, &Device::connected};
    QSignalSpy disconnectedSpy {&device, &Device::devDisconnected};
    QSignalSpy dataSpy {&device, &Device::dataReceived};
};

} // namespace

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void open_subscribesAndGrants();
    void open_unconfirmedTxCredits_data();
    void open_unconfirmedTxCredits();
    void open_failures_data();
    void open_failures();
    void open_firstGrantFails();
    void open_linkDropsDuringWait_data();
    void open_linkDropsDuringWait();

    void creditCost_data();
    void creditCost();
    void renewal();
    void renewal_linkDrops();
    void grant_data();
    void grant();
    void grant_lostConfirmation();
    void grant_twoLostConfirmations();

    void receive_data();
    void receive();
    void receive_creditsPassedOn();
    void sessionPassword_notLogged();
    void serviceError_data();
    void serviceError();
    void disconnect_data();
    void disconnect();

private:
    std::unique_ptr<Link> openLink();
};

void TestDevice::init()
{
    // 12 000 ms waits become 120 ms, confirmations 30 ms, the retry pause 10 ms.
    VyrClock::setDelayScale(0.01);
}

void TestDevice::cleanup()
{
    VyrClock::setDelayScale(1.0);
}

std::unique_ptr<Link> TestDevice::openLink()
{
    auto link = std::make_unique<Link>();
    if (!link->device.open())
        return nullptr;
    // The sign's first credits follow the grant's confirmation.
    if (!QTest::qWaitFor([&] { return !received(link->dataSpy, UART_TX_CREDITS).isEmpty(); }, 2000))
        return nullptr;
    link->sign.clearRecords();
    link->dataSpy.clear();
    return link;
}

void TestDevice::open_subscribesAndGrants()
{
    Link link;
    link.sign.setCreditGrant(5);
    QVERIFY(link.device.open());
    QCOMPARE(describe(link.sign.writes()),
             (QStringList{"CCCD TX credits 0200", "CCCD TX data 0100", "RX credits f5 with response"}));
    QCOMPARE(link.connectedSpy.count(), 1);
    QCOMPARE(link.disconnectedSpy.count(), 0);
    // The grant is in flight until the link worker books its confirmation.
    QCOMPARE(link.device.pendingRxCredits(), 245);
    QVERIFY(link.sign.isConnected());
    // The confirmation and the sign's first credits are handed on with their UUIDs.
    QTRY_COMPARE(received(link.dataSpy, UART_TX_CREDITS), QByteArrayList{QByteArray(1, char(5))});
    QCOMPARE(received(link.dataSpy, UART_RX_CREDITS), QByteArrayList{QByteArray(1, char(0xF5))});
    QCOMPARE(link.sign.protocolErrors(), QStringList());
}

void TestDevice::open_unconfirmedTxCredits_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("attempts");
    QTest::newRow("confirmed") << 0 << 1;
    QTest::newRow("one lost") << 1 << 2;
    QTest::newRow("never confirmed") << 3 << 3;
}

// Up to three attempts; an unconfirmed subscription does not fail the open.
void TestDevice::open_unconfirmedTxCredits()
{
    QFETCH(int, lost);
    QFETCH(int, attempts);
    Link link;
    link.sign.dropConfirmations(UART_TX_CREDITS, lost);
    MessageCapture capture;
    QVERIFY(link.device.open());
    QCOMPARE(link.sign.writes().size(), attempts + 2);
    QCOMPARE(describe(link.sign.writes()).count(QStringLiteral("CCCD TX credits 0200")), attempts);
    QCOMPARE(describe(link.sign.writes()).mid(attempts),
             (QStringList{"CCCD TX data 0100", "RX credits f5 with response"}));
    QCOMPARE(countLines(capture, "No confirmation received for UART_TX_CREDITS"), lost);
    QCOMPARE(countLines(capture, "remaing attemps"), qMin(lost, 2));
    QCOMPARE(link.connectedSpy.count(), 1);
}

void TestDevice::open_failures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("connectionKept");
    QTest::newRow("invalid device") << "invalid device" << "Not a valid device : " << false;
    QTest::newRow("connection refused") << "refused" << "failed to connect to the controller " << false;
    QTest::newRow("connection never made") << "connect stall" << "timeout while trying to connect to the controller "
                                           << false;
    QTest::newRow("discovery never ends") << "discovery stall" << "controller is still in discovering state" << true;
    QTest::newRow("details never end") << "details stall" << "still hasn't completed discovery - trouble ahead" << true;
    QTest::newRow("nothing to subscribe") << "no notify" << " .. ignoring service without read characteristic" << true;
}

// Each failing step gives false and its line, never connected(); the steps after the
// connection keep it until the next open or disconnection.
void TestDevice::open_failures()
{
    QFETCH(QString, scenario);
    QFETCH(QString, line);
    QFETCH(bool, connectionKept);
    Link link(scenario == "invalid device" ? QBluetoothDeviceInfo() : signInfo());
    if (scenario == "refused")
        link.sign.dropLinkAt(Stage::Connect);
    else if (scenario == "connect stall")
        link.sign.stallAt(Stage::Connect);
    else if (scenario == "discovery stall")
        link.sign.stallAt(Stage::ServiceDiscovery);
    else if (scenario == "details stall")
        link.sign.stallAt(Stage::DetailsDiscovery);
    else if (scenario == "no notify")
        for (const QBluetoothUuid &uuid : {UART_TX_UUID, UART_TX_CREDITS, UART_TX_MTU})
            link.sign.setProperties(uuid, QLowEnergyCharacteristic::Write);

    MessageCapture capture;
    QVERIFY(!link.device.open());
    QVERIFY2(capture.contains(line), qPrintable(capture.lines().join('\n')));
    QCOMPARE(link.connectedSpy.count(), 0);
    QCOMPARE(link.disconnectedSpy.count(), 0);
    QVERIFY(link.sign.writes().isEmpty());
    QTRY_COMPARE(link.sign.isConnected(), connectionKept);
    if (connectionKept) {
        // The next open releases the kept connection first.
        QVERIFY(!link.device.open());
        QVERIFY(capture.contains("Destroying controller ..."));
    }
}

void TestDevice::open_firstGrantFails()
{
    Link link;
    link.sign.dropConfirmations(UART_RX_CREDITS, 1);
    MessageCapture capture;
    QVERIFY(!link.device.open());
    QVERIFY(capture.contains("No confirmation received ?"));
    QVERIFY(capture.contains("Deleting bluetooth connection and associated objects..."));
    QCOMPARE(link.disconnectedSpy.count(), 1);
    QCOMPARE(link.connectedSpy.count(), 0);
    QTRY_VERIFY(!link.sign.isConnected());
}

void TestDevice::open_linkDropsDuringWait_data()
{
    QTest::addColumn<int>("stage");                  // a stage, or -1 for a confirmation
    QTest::addColumn<QBluetoothUuid>("confirmation"); // whose confirmation the drop replaces
    QTest::addColumn<int>("disconnections");
    QTest::addColumn<bool>("reopens"); // once the sign is back
    QTest::newRow("connection") << int(Stage::Connect) << QBluetoothUuid() << 0 << false;
    QTest::newRow("service discovery") << int(Stage::ServiceDiscovery) << QBluetoothUuid() << 1 << false;
    QTest::newRow("details discovery") << int(Stage::DetailsDiscovery) << QBluetoothUuid() << 1 << false;
    QTest::newRow("TX credits CCCD") << -1 << UART_TX_CREDITS << 1 << true;
    QTest::newRow("TX data CCCD") << -1 << UART_TX_UUID << 1 << true;
    // The grant may have reached the sign: it stays pending and refuses a new one.
    QTest::newRow("first grant") << -1 << UART_RX_CREDITS << 1 << false;
}

// A disconnection inside any wait of open releases everything and ends open as false;
// nothing freed is touched afterwards (clean under the address sanitizer), and the Device
// opens again unless its first grant is still pending.
void TestDevice::open_linkDropsDuringWait()
{
    QFETCH(int, stage);
    QFETCH(QBluetoothUuid, confirmation);
    QFETCH(int, disconnections);
    QFETCH(bool, reopens);
    Link link;
    // Events a few milliseconds apart, so that each drop lands in the wait it is meant for.
    link.sign.setEventDelay(5);
    if (stage >= 0)
        link.sign.dropLinkAt(Stage(stage));
    else
        link.sign.dropLinkOnConfirmation(confirmation);
    QVERIFY(!link.device.open());
    QCOMPARE(link.connectedSpy.count(), 0);
    QCOMPARE(link.disconnectedSpy.count(), disconnections);
    QTRY_VERIFY(!link.sign.isConnected());
    QTest::qWait(20); // let every deferred deletion and late event run

    if (stage >= 0)
        return; // the sign keeps dropping at that stage
    MessageCapture capture;
    QCOMPARE(link.device.open(), reopens);
    QCOMPARE(link.connectedSpy.count(), reopens ? 1 : 0);
    QCOMPARE(capture.contains("Cannot grant new local credits"), !reopens);
}

void TestDevice::creditCost_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("cost");
    for (const auto &row : {std::pair<int, int>{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {45, 3}, {244, 13}})
        QTest::addRow("%d bytes", row.first) << row.first << row.second;
}

void TestDevice::creditCost()
{
    QFETCH(int, bytes);
    QFETCH(int, cost);
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(200);
    link->device.setPendingRxCredits(0);
    link->sign.notify(UART_TX_UUID, QByteArray(bytes, 'x'));
    QTRY_COMPARE(link->device.rxCredits(), 200 - cost);
    QVERIFY(link->sign.writes().isEmpty());
}

// 40 credits less 10 for 200 bytes leave 30, at or below 32: the grant fills up to 255.
void TestDevice::renewal()
{
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(40);
    link->device.setPendingRxCredits(0);
    link->sign.notify(UART_TX_UUID, QByteArray(200, 'x'));
    QTRY_COMPARE(describe(link->sign.writes()), QStringList{"RX credits e1 with response"});
    QCOMPARE(link->device.rxCredits(), 30);
    QCOMPARE(link->device.pendingRxCredits(), 255);
}

// The renewal waits inside the delivery of the sign's notification: a disconnection there
// releases the service being delivered from, which must stay untouched until it returns.
void TestDevice::renewal_linkDrops()
{
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(40);
    link->device.setPendingRxCredits(0);
    link->sign.setEventDelay(5);
    link->sign.dropLinkOnConfirmation(UART_RX_CREDITS);
    MessageCapture capture;
    link->sign.notify(UART_TX_UUID, QByteArray(199, 'x') + '\r');
    QTRY_COMPARE(link->disconnectedSpy.count(), 1);
    QTRY_VERIFY(capture.contains("connection lost while waiting for the credit confirmation"));
    // The block that started the renewal is still handed on.
    QTRY_COMPARE(received(link->dataSpy, UART_TX_UUID), QByteArrayList{QByteArray(199, 'x') + '\r'});
    QTest::qWait(20);
}

void TestDevice::grant_data()
{
    QTest::addColumn<int>("credits");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("request");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("pendingAfter");
    QTest::addColumn<QString>("line");
    QTest::newRow("room for all") << 10 << 0 << 245 << QStringList{"RX credits f5 with response"} << 255
                                  << "Confirmation received";
    QTest::newRow("filled up to 255") << 200 << 0 << 245 << QStringList{"RX credits 37 with response"} << 255
                                      << "Confirmation received";
    QTest::newRow("overrun") << 255 << 0 << 245 << QStringList() << 0
                             << "Total remote credit overrun. Not transmitted";
    QTest::newRow("overrun by a full byte") << 255 << 0 << 255 << QStringList() << 0
                                            << "Total remote credit overrun. Not transmitted";
    QTest::newRow("grant pending") << 0 << 245 << 245 << QStringList() << 245 << "Cannot grant new local credits";
}

void TestDevice::grant()
{
    QFETCH(int, credits);
    QFETCH(int, pending);
    QFETCH(int, request);
    QFETCH(QStringList, writes);
    QFETCH(int, pendingAfter);
    QFETCH(QString, line);
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(credits);
    link->device.setPendingRxCredits(pending);
    MessageCapture capture;
    QCOMPARE(link->device.grantRxCredits(quint8(request)), !writes.isEmpty());
    QVERIFY(capture.contains(line));
    QCOMPARE(describe(link->sign.writes()), writes);
    QCOMPARE(link->device.pendingRxCredits(), pendingAfter);
}

// A grant whose confirmation never comes is given up once its wait is over: it counts as
// taken (the sign holds the credits written), nothing stays pending, and the next grant is
// made when the credits run low again. A confirmation that comes afterwards adds nothing.
void TestDevice::grant_lostConfirmation()
{
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(0);
    link->device.setPendingRxCredits(0);
    link->sign.dropConfirmations(UART_RX_CREDITS, 1);
    QSignalSpy broken(&link->device, &Device::portError);
    MessageCapture capture;
    QVERIFY(!link->device.grantRxCredits(245));
    QCOMPARE(countLines(capture, "critical\tNo confirmation received ?"), 1);
    QVERIFY(capture.contains("credit grant not confirmed - given up, counted as granted"));
    QCOMPARE(link->device.pendingRxCredits(), 0);
    QCOMPARE(link->device.rxCredits(), 245);

    // 213 credits spent leave 32: the renewal is made, and confirmed.
    link->device.setRxCredits(33);
    link->sign.notify(UART_TX_UUID, "OK\r");
    QTRY_COMPARE(received(link->dataSpy, UART_TX_UUID), QByteArrayList{"OK\r"});
    QCOMPARE(describe(link->sign.writes()), (QStringList{"RX credits f5 with response", "RX credits df with response"}));
    QTRY_VERIFY(capture.contains("Confirmation received"));
    QTest::qWait(20);
    QCOMPARE(broken.count(), 0);
}

// Two grants in a row left unconfirmed: the sign's credits are unknown, the link is told
// broken once the grant's handler has returned.
void TestDevice::grant_twoLostConfirmations()
{
    auto link = openLink();
    QVERIFY(link);
    link->device.setPendingRxCredits(0);
    link->sign.dropConfirmations(UART_RX_CREDITS, 2);
    QSignalSpy broken(&link->device, &Device::portError);
    MessageCapture capture;
    for (int grant = 0; grant < 2; ++grant) {
        link->device.setRxCredits(10);
        QVERIFY(!link->device.grantRxCredits(245));
        QCOMPARE(link->device.pendingRxCredits(), 0);
        QCOMPARE(broken.count(), 0);
    }
    QVERIFY(capture.contains("local credits cannot be granted - link broken"));
    QTRY_COMPARE(broken.count(), 1);
}

void TestDevice::receive_data()
{
    QTest::addColumn<QByteArrayList>("notifications");
    QTest::addColumn<QByteArrayList>("blocks");
    QTest::newRow("carriage return") << QByteArrayList{"AB", "C\r"} << QByteArrayList{"ABC\r"};
    QTest::newRow("line feed alone") << QByteArrayList{"AB\n"} << QByteArrayList();
    QTest::newRow("0x1C") << QByteArrayList{"A", "B\x1c"} << QByteArrayList{"AB\x1c"};
    QTest::newRow("tab, then carriage return") << QByteArrayList{"A\t", "B\r"} << QByteArrayList{"A\t", "B\r"};
    QTest::newRow("terminator inside") << QByteArrayList{"A\rB"} << QByteArrayList();
}

void TestDevice::receive()
{
    QFETCH(QByteArrayList, notifications);
    QFETCH(QByteArrayList, blocks);
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(200);
    link->device.setPendingRxCredits(0);
    for (const QByteArray &value : qAsConst(notifications))
        link->sign.notify(UART_TX_UUID, value);
    QTRY_COMPARE(link->device.rxCredits(), 200 - notifications.size());
    QCOMPARE(received(link->dataSpy, UART_TX_UUID), blocks);
    QCOMPARE(link->dataSpy.count(), blocks.size());
}

// Credits from the sign are handed on at once and cost no local credit.
void TestDevice::receive_creditsPassedOn()
{
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(100);
    link->sign.notify(UART_TX_UUID, "AB");
    link->sign.grantCredits(5);
    QTRY_COMPARE(received(link->dataSpy, UART_TX_CREDITS), QByteArrayList{"\x05"});
    QCOMPARE(link->device.rxCredits(), 99);
    QVERIFY(received(link->dataSpy, UART_TX_UUID).isEmpty());
}

// A session password request cut into two writes, its confirmations, an answer that
// echoes it and a write refused for want of a service show the word and the length only.
void TestDevice::sessionPassword_notLogged()
{
    const QByteArray secret = "K7PX93QZ";
    const QByteArray request = "SBTPW-0123456789" + secret + "\r";
    auto link = openLink();
    QVERIFY(link);
    link->device.setRxCredits(200);
    link->device.setPendingRxCredits(0);
    link->sign.setResponder([](const QByteArray &r) { return r + "\r"; });
    MessageCapture capture;
    link->device.setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, request.left(20), true);
    link->device.setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, request.mid(20), true);
    link->device.setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, "GTIME\r", true);
    QTRY_COMPARE(received(link->dataSpy, UART_TX_UUID), (QByteArrayList{request, "GTIME\r"}));
    QCOMPARE(link->sign.requests(), (QByteArrayList{request.chopped(1), "GTIME"}));
    QCOMPARE(link->sign.received(), request + "GTIME\r");
    QCOMPARE(link->sign.protocolErrors(), QStringList());

    Link unopened;
    unopened.device.setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, request.left(20), false);
    unopened.device.setUartCharacteristic(UART_SERVICE_NAME, UART_RX_UUID, request.mid(20), false);

    QCOMPARE(countLines(capture, "SBTPW length=20"), 2); // confirmation and refused write
    QCOMPARE(countLines(capture, "SBTPW length=5"), 2);
    QVERIFY(anyLineHas(capture, "Final Buffer=[", "SBTPW length=25"));
    QVERIFY(anyLineHas(capture, "Invalid service - [Failed]", "SBTPW length=5"));
    // The mask ends with the request.
    QVERIFY(anyLineHas(capture, "Characteristic written confirmation", QByteArray("GTIME\r").toHex()));
    const QStringList lines = capture.lines();
    for (const QString &line : lines)
        for (const QByteArray &part : {secret.left(4), secret.mid(4)})
            QVERIFY2(!line.contains(QString::fromLatin1(part)) && !line.contains(QString::fromLatin1(part.toHex())),
                     qPrintable(line));
}

void TestDevice::serviceError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << int(QLowEnergyService::NoError)
                          << "debug\tDevice= \"00:11:22:33:44:55\" Device : No error has occurred";
    QTest::newRow("operation") << int(QLowEnergyService::OperationError)
                               << "critical\tDevice= \"00:11:22:33:44:55\" Device : An operation was attempted while the "
                                  "service was not ready.  An example might be the attempt to write to the service "
                                  "while it was not yet in the ServiceDiscovered state()  or the service is invalid due "
                                  "to a loss of connection to the peripheral device  - OperationError";
    QTest::newRow("undocumented") << 99 << "critical\tDevice= \"00:11:22:33:44:55\" Device : Undocumented error code ?";
}

void TestDevice::serviceError()
{
    QFETCH(int, error);
    QFETCH(QString, line);
    Link link;
    QSignalSpy errorSpy(&link.device, &Device::svcError);
    MessageCapture capture;
    link.device.serviceError(QLowEnergyService::ServiceError(error));
    QVERIFY2(capture.lines().contains(line), qPrintable(capture.lines().join('\n')));
    QCOMPARE(errorSpy.count(), 1);
}

void TestDevice::disconnect_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("line");
    QTest::newRow("asked") << "asked" << "BT/BLE disconnection triggered (2)";
    QTest::newRow("asked again") << "asked again" << "missing BT/BLE controller";
    QTest::newRow("sign gone") << "sign gone" << "* DISCONNECTED *";
}

// Every way a link ends releases it and says so with devDisconnected() once.
void TestDevice::disconnect()
{
    QFETCH(QString, how);
    QFETCH(QString, line);
    Link link;
    QVERIFY(link.device.open());
    if (how == "asked again") {
        link.device.disconnectFromDevice(); // the first one leaves no controller
        QTRY_COMPARE(link.disconnectedSpy.count(), 1);
        link.disconnectedSpy.clear();
    }
    MessageCapture capture;
    if (how == "sign gone")
        link.sign.dropLink();
    else
        link.device.disconnectFromDevice();
    QTRY_COMPARE(link.disconnectedSpy.count(), 1);
    QVERIFY(capture.contains(line));
    QVERIFY(!link.sign.isConnected());
}

VYR_TEST_CORE_MAIN(TestDevice)
#include "tst_device.moc"
