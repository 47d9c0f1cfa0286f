/*
 * Drives PortManager, which lives on CommunicationLayer's port thread, from the test's own thread.
 * Most tests run on fake ports that note opens, writes and closes in a FakePortRecord; others use
 * the serial kind on a simulated sign or the layer's default kinds. init() gives each test a fixed
 * clock, shortened delays, an empty connection history and a new record, and cleanup() stops the
 * layer and undoes the clock settings. A test starts the layer, selects a port kind, opens a
 * device and then writes, with VyrClock::advance() standing in for waiting. Results are read from
 * the record, the signals and the captured log.
 */
#include "fakebridgecopy.h"
#include "fakeport.h"
#include "link/ports/commonitoring.h"
#include "link/ports/communicationlayer.h"
#include "link/ports/serialport.h"
#include "messagecapture.h"
#include "simulatedsign.h"
#include "testmain.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"

#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <thread>

class TestPortManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void threadAndTimer();
    void fragmentedWrites_data();
    void fragmentedWrites();
    void refusedFragmentEndsWrite();
    void writeDeniedWithoutPort();
    void keepAliveWaitsForLongWrite();
    void keepAliveSilent();
    void keepAliveSendsGtimeAndTakesItsAnswer();
    void keepAliveOfNewLinkWaitsForItsFirstWrite();
    void reconnectionGuard();
    void reconnectionGuardBounded_data();
    void reconnectionGuardBounded();
    void failedOpenRecordsNothing();
    void inventoryOrderAndSelection();
    void inventoryWaitsForEachScan();
    void isOpenByName();
    void closeAllEmitsFinished();
    void closeAllWithoutPorts();
    void waitingCallerReleased_data();
    void waitingCallerReleased();
    void guiWritesWhilePortThreadReceives();
    void hangUpEndsPacedWrite();
    void bleThroughPortThread();

private:
    void startWithFake(PortInfo::portType kind = PortInfo::SerialType);
    // Selects no port kind, unlike startWithFake(): the inventory tests depend on inventory()
    // leaving the last scanned kind current.
    void startWithSerialAndBle(std::shared_ptr<FakePortRecord> bleRecord);
    void openOnSign(const SimulatedSign &sign);
    void settle();
    void tickKeepAlive();
    // Valid between start() and stop(). Stopping the layer gets the manager deleted, so a test
    // that looks at it afterwards keeps a QPointer.
    PortManager *manager() const { return m_layer->manager(); }

    std::unique_ptr<CommunicationLayer> m_layer;
    // Shared between the test and the fake ports, whose writes are recorded on the port thread.
    // Lists that thread may touch are read under the record's mutex or through writesCopy().
    std::shared_ptr<FakePortRecord> m_record;
    const QDateTime m_start {QDate(2026, 5, 4), QTime(10, 0)};
};

void TestPortManager::initTestCase()
{
    MessageCapture quiet;
    QVERIFY(setApplicationRoots());
    checkDirectories();
    QVERIFY(useOwnFakeBridge());
}

void TestPortManager::init()
{
    // A history left by an earlier test would make the reconnection guard delay the opening of a
    // device with the same name.
    QFile::remove(QORV_CONNECTIONFILE());
    VyrClock::setFixedNow(m_start);
    // Delays run at a twentieth of their length, so a 400 ms pause takes 20 ms. Tests that work
    // with real lines set the scale back to 1.0.
    VyrClock::setDelayScale(0.05);
    m_record = std::make_shared<FakePortRecord>();
}

void TestPortManager::cleanup()
{
    // Some tests have stopped the layer themselves. For the others, including one that failed
    // halfway, the port thread is ended here before the layer is destroyed.
    if (m_layer && m_layer->isRunning()) {
        MessageCapture quiet;
        m_layer->stop();
    }
    m_layer.reset();
    VyrClock::setFixedNow(QDateTime());
    VyrClock::setDelayScale(1.0);
}

void TestPortManager::startWithFake(PortInfo::portType kind)
{
    m_layer = std::make_unique<CommunicationLayer>();
    // The callback gets its own share of the record, so it does not depend on this object or on
    // m_record, which the next init() replaces.
    auto record = m_record;
    m_layer->start([record, kind] { return QList<AbstractPortFactory *>{new FakePortFactory(record, kind)}; });
    QVERIFY(manager()->selectPort(kind));
}

// A serial kind on m_record, then a BLE kind on its own record, in that order.
void TestPortManager::startWithSerialAndBle(std::shared_ptr<FakePortRecord> bleRecord)
{
    m_layer = std::make_unique<CommunicationLayer>();
    auto record = m_record;
    m_layer->start([record, bleRecord] {
        return QList<AbstractPortFactory *>{new FakePortFactory(record, PortInfo::SerialType),
                                            new FakePortFactory(bleRecord, PortInfo::BluetoothLeType)};
    });
}

// The production serial kind on the simulated sign's line, at 57600 bit/s, real delays.
void TestPortManager::openOnSign(const SimulatedSign &sign)
{
    QVERIFY(sign.isValid());
    VyrClock::setDelayScale(1.0);
    m_layer = std::make_unique<CommunicationLayer>();
    m_layer->start([] { return QList<AbstractPortFactory *>{new SerialPortFactory}; });
    QVERIFY(manager()->selectPort(PortInfo::SerialType));
    manager()->setBaudRate(57600);
    manager()->setFlowControl(0);
    // The second argument is the keep-alive period; 0 turns keep-alives off, so that none mixes
    // with the requests the sign counts.
    QVERIFY(manager()->openDevice(sign.portName(), 0));
}

// Lets calls and events queued on the port thread run, then the GUI thread's.
void TestPortManager::settle()
{
    // portName() is answered on the port thread, so when it returns, what was queued there before
    // it has run. processEvents() then delivers what came back to this thread. The rounds are
    // repeated because one event can queue another on the other side.
    for (int i = 0; i < 3; ++i) {
        manager()->portName();
        QCoreApplication::processEvents();
    }
}

void TestPortManager::tickKeepAlive()
{
    // Queued, so that keepAlive() runs on the port thread as it does for the timer, without
    // waiting for the timer's 5 seconds.
    QMetaObject::invokeMethod(manager(), "keepAlive", Qt::QueuedConnection);
    settle();
}

void TestPortManager::threadAndTimer()
{
    MessageCapture log;
    startWithFake();
    QCOMPARE(m_layer->thread()->objectName(), QStringLiteral("PortManager thread"));
    QCOMPARE(manager()->thread(), m_layer->thread());
    QCOMPARE(m_layer->keepAliveTimer()->thread(), m_layer->thread());
    QCOMPARE(m_layer->keepAliveTimer()->interval(), 5000);
    QVERIFY(m_layer->isRunning());
    QVERIFY(log.contains("Starting communication layer : thread activated"));
    QVERIFY(log.contains("PortManager instanciated"));
}

// Data that fits the receive buffer goes out in one write; anything longer is cut into pieces of
// 60. So 1024 bytes stay whole, while 1025 become 17 pieces of 60 (1020 bytes) and one of 5.
void TestPortManager::fragmentedWrites_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QList<int>>("fragments");
    QTest::newRow("1024 in one") << 1024 << 1024 << QList<int>{1024};
    QList<int> of1025 = QVector<int>(17, 60).toList();
    of1025 << 5;
    QTest::newRow("1025 in 60s") << 1025 << 1024 << of1025;
    QTest::newRow("1500 in 25") << 1500 << 1024 << QVector<int>(25, 60).toList();
    QTest::newRow("130 small buffer") << 130 << 60 << QList<int>{60, 60, 10};
    QTest::newRow("60 small buffer") << 60 << 60 << QList<int>{60};
}

void TestPortManager::fragmentedWrites()
{
    QFETCH(int, size);
    QFETCH(int, bufferSize);
    QFETCH(QList<int>, fragments);
    MessageCapture quiet;
    startWithFake();
    manager()->setReceiveBufferSize(bufferSize);
    QByteArray data(size, 0);
    // The letters repeat every 26 bytes and the pieces are 60 long, so neighbouring pieces start
    // on different letters. Swapping two of them would show in the joined data.
    for (int i = 0; i < size; ++i)
        data[i] = char('A' + i % 26);
    QCOMPARE(manager()->write(data), size);
    const QList<QByteArray> writes = m_record->writesCopy();
    QList<int> sizes;
    QByteArray joined;
    for (const QByteArray &w : writes) {
        sizes << w.size();
        joined += w;
    }
    QCOMPARE(sizes, fragments);
    QCOMPARE(joined, data);
    QMutexLocker locker(&m_record->mutex);
    // write() is called on the test's thread, but each write to the port must have been made on
    // the port thread.
    for (QThread *t : qAsConst(m_record->writeThreads))
        QCOMPARE(t, m_layer->thread());
}

void TestPortManager::refusedFragmentEndsWrite()
{
    MessageCapture log;
    startWithFake();
    manager()->setReceiveBufferSize(60);
    // Writes are counted from 0: the first two pieces of 60 pass and the third is refused. It is
    // recorded all the same, which gives 3 writes but 120 bytes sent, and the last two pieces are
    // not tried.
    m_record->refuseFromWrite = 2;
    QCOMPARE(manager()->write(QByteArray(300, 'x')), 120);
    QCOMPARE(m_record->writesCopy().size(), 3);
    QVERIFY(log.contains("Write error 120 bytes send 300 expected"));
}

void TestPortManager::writeDeniedWithoutPort()
{
    MessageCapture log;
    m_layer = std::make_unique<CommunicationLayer>();
    auto record = m_record;
    // Started by hand because startWithFake() would select a port, and the first case needs a
    // manager with none selected.
    m_layer->start([record] { return QList<AbstractPortFactory *>{new FakePortFactory(record, PortInfo::SerialType)}; });
    QCOMPARE(manager()->write("GTIME\r"), -1);
    QVERIFY(log.contains("Writing denied as port is not opened"));
    QVERIFY(!manager()->isOpen(QString()));
    QVERIFY(manager()->portName().isEmpty());
    QVERIFY(manager()->selectPort(PortInfo::SerialType));
    QVERIFY(manager()->openDevice("dev", 0));
    manager()->closePort();
    // Cleared so that the message found below comes from the closed port and not from the first
    // case.
    log.clear();
    QCOMPARE(manager()->write("GTIME\r"), -1);
    QVERIFY(log.contains("Writing denied as port is not opened"));
}

void TestPortManager::keepAliveWaitsForLongWrite()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("dev", 10));
    QCOMPARE(manager()->write("GUNID\r"), 6);
    // The period is 10 seconds and the clock stands still unless advanced, so the keep-alive stays
    // due until a write moves the last write time.
    VyrClock::advance(11000); // the keep-alive is due
    manager()->setInterFragmentDelay(400); // 20 ms per fragment at the test scale

    int guiTicks = 0;
    QTimer gui;
    // These ticks reach the test's thread in the middle of write(), which must therefore keep
    // events running while it waits. Each tick asks for a keep-alive while the fragments are still
    // going out.
    connect(&gui, &QTimer::timeout, this, [&] {
        ++guiTicks;
        QMetaObject::invokeMethod(manager(), "keepAlive", Qt::QueuedConnection);
    });
    gui.start(15);
    // 1025 bytes make 18 fragments, about 20 ms apart, which leaves room for many 15 ms ticks.
    QCOMPARE(manager()->write(QByteArray(1025, 'z')), 1025);
    gui.stop();
    settle();

    QVERIFY2(guiTicks >= 3, qPrintable(QString::number(guiTicks)));
    QVERIFY(log.contains("Keep-alive skipped while a write or a call runs"));
    const QList<QByteArray> writes = m_record->writesCopy();
    // GUNID and the 18 fragments, with no GTIME between them. The last fragment has just 5 bytes,
    // hence the five letters compared below.
    QCOMPARE(writes.size(), 1 + 18);
    for (int i = 1; i < writes.size(); ++i)
        QVERIFY(writes[i].startsWith("zzzzz"));
    // The long write restarted the idle clock: later ticks have nothing to send.
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy().size(), 19);
}

void TestPortManager::keepAliveSilent()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("dev", 10));
    // Long past the 10 second period, but the idle time counts from a completed write and this
    // link has had none.
    VyrClock::advance(60000);
    tickKeepAlive(); // no complete write yet
    QVERIFY(m_record->writesCopy().isEmpty());

    QVERIFY(manager()->openDevice("other", 0));
    QCOMPARE(manager()->keepAlivePeriod(), 0);
    manager()->write("GUNID\r");
    // With a period of 0 no idle time is long enough to send a keep-alive.
    VyrClock::advance(60000);
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy(), QList<QByteArray>{"GUNID\r"});

    // Period 18 s with the last write exactly 18 s ago: only the remaining time is logged.
    manager()->setKeepAlivePeriod(18);
    manager()->write("GUNID\r");
    // The idle time must exceed the period, not just reach it. At exactly 18 s the remaining time
    // is 0 ms and nothing is sent; 5 s later the GTIME goes out.
    VyrClock::advance(18000);
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy().size(), 2);
    QVERIFY(log.contains("Next keep-alive message in 0 ms."));
    VyrClock::advance(5000);
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy().last(), QByteArray("GTIME\r"));
}

void TestPortManager::keepAliveSendsGtimeAndTakesItsAnswer()
{
    MessageCapture log;
    startWithFake();
    QSignalSpy readyRead(m_layer.get(), &CommunicationLayer::readyRead);
    QVERIFY(manager()->openDevice("dev", 10));
    manager()->write("GIDEN\r");
    // One millisecond past the 10 second period, since at exactly the period nothing would be sent
    // yet.
    VyrClock::advance(10001);
    tickKeepAlive();
    settle();
    QCOMPARE(m_record->writesCopy().last(), QByteArray("GTIME\r"));
    QVERIFY(log.contains("PortManager :: out-of-band received"));
    // The answer to the manager's own GTIME is consumed on the port thread: no readyRead for the
    // layer's users, and nothing left for readAll() that they could take for the answer to their
    // request.
    QCOMPARE(readyRead.count(), 0);
    QCOMPARE(manager()->readAll(), QByteArray());

    // Once the keep-alive's answer has been taken, the next bytes are ordinary data again and must
    // reach the reader.
    FakePort::inject(m_record->port, "OK-IDEN-450-SIGN 1\r");
    QTRY_COMPARE(readyRead.count(), 1);
    QCOMPARE(manager()->readAll(), QByteArray("OK-IDEN-450-SIGN 1\r"));

    // An answer that never comes leaves the flag set: the next bytes are taken as it.
    m_record->keepAliveAnswer.clear();
    VyrClock::advance(10001);
    tickKeepAlive();
    QTRY_VERIFY(log.contains("Receive time-out for OOB data ??"));
    FakePort::inject(m_record->port, "late\r");
    settle();
    // Still the one signal from before: the late bytes were taken as the missing keep-alive answer
    // and not announced.
    QCOMPARE(readyRead.count(), 1);
}

// A reopened link is quiet until its own first write, however long ago the link before it
// last wrote: a keep-alive must not come before the new session's login.
void TestPortManager::keepAliveOfNewLinkWaitsForItsFirstWrite()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("dev", 10));
    manager()->write("GIDEN\r");
    VyrClock::advance(60000);
    // The last write is a minute old by now, which would make a keep-alive due at once if the new
    // link took over the old link's write time.
    QVERIFY(manager()->openDevice("other", 10));
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy(), QList<QByteArray>{"GIDEN\r"});

    // The first write on this link starts its idle clock, and the usual period applies from here.
    manager()->write("SBTPW-1234-030\r");
    VyrClock::advance(10001);
    tickKeepAlive();
    QCOMPARE(m_record->writesCopy().last(), QByteArray("GTIME\r"));
}

void TestPortManager::reconnectionGuard()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("VASK-1200", 0));
    QVERIFY(log.contains("No connection history found for device \"VASK-1200\""));
    VyrClock::advance(2000);
    manager()->closePort();
    // The time kept is that of the closing, 2 s after the start, not that of the opening.
    QCOMPARE(ComMonitoring(QORV_CONNECTIONFILE()).lastConnection("VASK-1200"), m_start.addMSecs(2000));

    // Four seconds after the closing, the 10 second guard has 6 seconds left, and this is the
    // delay logged below.
    VyrClock::advance(4000);
    QVERIFY(manager()->selectPort(PortInfo::SerialType));
    log.clear();
    QVERIFY(manager()->openDevice("VASK-1200", 0));
    QVERIFY2(log.contains("Delaying connection for 6000 msec."), qPrintable(log.lines().join('\n')));

    // The clock is now 14 s past the recorded closing and 10 s past the second opening, so the
    // guard has nothing left to wait for.
    VyrClock::advance(10000);
    log.clear();
    QVERIFY(manager()->openDevice("VASK-1200", 0));
    QVERIFY(!log.contains("Delaying connection"));
}

void TestPortManager::reconnectionGuardBounded_data()
{
    QTest::addColumn<qint64>("lastFromNowMs");
    QTest::newRow("clock set back a day") << qint64(86400000);
    // Thirty days are 2592000000 ms, more than a 32 bit int can hold, hence the qint64 before the
    // multiplication.
    QTest::newRow("a month ahead") << qint64(30) * 86400000;
}

void TestPortManager::reconnectionGuardBounded()
{
    // A connection recorded in the future (the clock was set back) waits the guard, no more.
    QFETCH(qint64, lastFromNowMs);
    // Brings the 10 second guard down to about 1 ms of real time; the log gives the unscaled
    // figure.
    VyrClock::setDelayScale(0.0001);
    MessageCapture log;
    ComMonitoring history(QORV_CONNECTIONFILE());
    history.addDevice("VASK-1200", m_start.addMSecs(lastFromNowMs));
    // Saved before the device is opened, since the guard works from the history file.
    QVERIFY(history.saveDeviceList(QORV_CONNECTIONFILE()));
    startWithFake();
    QVERIFY(manager()->openDevice("VASK-1200", 0));
    QVERIFY2(log.contains("Delaying connection for 10000 msec."), qPrintable(log.lines().join('\n')));
}

void TestPortManager::failedOpenRecordsNothing()
{
    MessageCapture log;
    startWithFake();
    m_record->openResult = false;
    QVERIFY(!manager()->openDevice("dev", 10));
    // The period asked for is not kept when the opening fails, so no keep-alive can be due on a
    // port that never opened.
    QCOMPARE(manager()->keepAlivePeriod(), 0);
    QVERIFY(log.contains("Cannot establish connection. Try # 0 of 1"));
    // The file is read afresh. A failed try must leave no time there, or the next try would be
    // held back by the guard.
    QVERIFY(!ComMonitoring(QORV_CONNECTIONFILE()).lastConnection("dev").isValid());
    QVERIFY(!manager()->openDevice(QString(), 10));
    QVERIFY(log.contains("Cannot open port without valid address"));
}

void TestPortManager::inventoryOrderAndSelection()
{
    MessageCapture log;
    auto bleRecord = std::make_shared<FakePortRecord>();
    m_record->devices = {PortInfo(PortInfo::SerialType, "ttyUSB0", "A1"), PortInfo(PortInfo::SerialType, "rfcomm0", "")};
    bleRecord->devices = {PortInfo(PortInfo::BluetoothLeType, "VASK-1200", "AA:BB:CC:DD:EE:FF")};
    startWithSerialAndBle(bleRecord);
    // The list follows the order in which the kinds were given, and within a kind the order of its
    // devices, so the two serial ports come before the BLE one.
    const QList<PortInfo> devices = manager()->inventory();
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices[0].name, QStringLiteral("ttyUSB0"));
    QCOMPARE(devices[1].name, QStringLiteral("rfcomm0"));
    QCOMPARE(devices[2].name, QStringLiteral("VASK-1200"));
    QVERIFY(log.contains("Device inventory for type \"Fake 0\""));
    QVERIFY(log.contains("Device inventory for type \"Fake 2\""));
    // The BLE kind is current afterwards.
    QVERIFY(manager()->openDevice("AA:BB:CC:DD:EE:FF", 0));
    QCOMPARE(bleRecord->opens, 1);
    QCOMPARE(m_record->opens, 0);

    // This kind was not registered. The selection fails and leaves the current port as it was,
    // which the name below confirms.
    QVERIFY(!manager()->selectPort(PortInfo::BluetoothType));
    QVERIFY(log.contains("Cannot find device of type= 1"));
    QCOMPARE(manager()->portName(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
}

void TestPortManager::inventoryWaitsForEachScan()
{
    // The first kind ends its scan at once, the second one later: its devices still count.
    auto bleRecord = std::make_shared<FakePortRecord>();
    m_record->devices = {PortInfo(PortInfo::SerialType, "ttyUSB0", "A1")};
    // The devices turn up 50 ms into the scan. If the end of the first kind's scan were taken as
    // the end of them all, the second device would be missing.
    bleRecord->scanDelayMs = 50;
    bleRecord->foundLater = {PortInfo(PortInfo::BluetoothLeType, "VASK-1200", "AA:BB:CC:DD:EE:FF")};
    startWithSerialAndBle(bleRecord);
    const QList<PortInfo> devices = manager()->inventory();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices[1].name, QStringLiteral("VASK-1200"));
}

void TestPortManager::isOpenByName()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("ttyUSB0", 0));
    // An empty name asks about the current port whatever its name; a given name must match the
    // open device.
    QVERIFY(manager()->isOpen(QString()));
    QVERIFY(manager()->isOpen("ttyUSB0"));
    QVERIFY(!manager()->isOpen("ttyUSB9"));
    QVERIFY(log.contains("Total registered port 1"));
    QString text = "state: ";
    QVERIFY(manager()->status(text));
    QCOMPARE(text, QStringLiteral("state: FAKE OPEN"));
}

void TestPortManager::closeAllEmitsFinished()
{
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("dev", 0));
    // Tracks the manager across stop(): it turns null when the manager is deleted, which would
    // leave a plain pointer dangling.
    QPointer<PortManager> pointer = manager();
    QSignalSpy finished(manager(), &PortManager::finished);
    QSignalSpy off(m_layer.get(), &CommunicationLayer::communicationOff);
    m_layer->stop();
    // Read without waiting, so stop() must not return before the manager has finished. The
    // deletion may need further events and is waited for below.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(off.count(), 1);
    QVERIFY(!m_layer->isRunning());
    QCOMPARE(m_record->closes, 1);
    QTRY_VERIFY(pointer.isNull());
    QVERIFY(log.contains("Closing all connection [End]"));
    QVERIFY(log.contains("Communication layer off"));
}

void TestPortManager::closeAllWithoutPorts()
{
    MessageCapture log;
    m_layer = std::make_unique<CommunicationLayer>();
    // With no kinds at all the manager must still emit finished(), as it does after closing real
    // ports.
    m_layer->start([] { return QList<AbstractPortFactory *>{}; });
    QSignalSpy finished(manager(), &PortManager::finished);
    m_layer->stop();
    QCOMPARE(finished.count(), 1);
    QVERIFY(log.contains("No port to close [Ok]"));
}

void TestPortManager::waitingCallerReleased_data()
{
    QTest::addColumn<bool>("managerDeleted");
    QTest::newRow("manager deleted after finished()") << true;
    QTest::newRow("port thread ended") << false;
}

void TestPortManager::waitingCallerReleased()
{
    QFETCH(bool, managerDeleted);
    MessageCapture log;
    startWithFake();
    QVERIFY(manager()->openDevice("dev", 0));
    QPointer<PortManager> doomed = manager();
    // The port thread is held until the call below waits with its event queued; then the
    // manager closes everything and is deleted, or the thread ends, before the call runs.
    std::atomic_bool holding {false};
    // The two flags fix the order of events: holding says that the port thread is busy, callWaits
    // that the caller's event is queued and the caller is waiting.
    std::atomic_bool callWaits {false};
    // Runs on the port thread through the timer and not through the manager, because one of the
    // rows deletes the manager inside this function.
    QMetaObject::invokeMethod(
        m_layer->keepAliveTimer(),
        [&] {
            holding = true;
            while (!callWaits)
                QThread::msleep(1);
            if (managerDeleted) {
                // Deleting the manager discards the events still queued for it, among them the
                // caller's isOpen(), which can then be released only by being told.
                doomed->closeAll();
                delete doomed.data();
            } else {
                QThread::currentThread()->quit();
            }
        },
        Qt::QueuedConnection);
    // Calling earlier could let the port thread answer isOpen() in the normal way, and the test
    // would prove nothing.
    while (!holding)
        QThread::msleep(1);
    // The call is made from a thread of its own, so that a caller that is never released
    // fails this test instead of hanging it.
    std::atomic_bool open {true};
    std::unique_ptr<QThread> caller(QThread::create([&] {
        QObject context;
        // The timer belongs to the caller's thread, which runs no events until isOpen() waits.
        // When it fires, the call is already queued on the port thread.
        QTimer::singleShot(0, &context, [&] { callWaits = true; }); // runs inside the call's wait
        open = doomed->isOpen(QString());
    }));
    caller->start();
    if (!caller->wait(30000)) {
        // Destroying a QThread that still runs aborts the whole program, so the pointer gives it
        // up before the failure is reported.
        caller.release(); // still waiting, for ever: it cannot be ended, only left behind
        QFAIL("a caller still waits for a call that can never run");
    }
    QVERIFY(!open); // the failure result, not the open port's answer
    QVERIFY(log.contains(managerDeleted ? "Port manager gone before a call could run"
                                        : "Port thread ended before a call could run"));
    QTRY_VERIFY(!m_layer->isRunning());
    // In the first row the pointer is null by now and the delete does nothing.
    delete doomed.data(); // the manager of an ended thread
}

void TestPortManager::guiWritesWhilePortThreadReceives()
{
    SimulatedSign sign(SimulatedSign::V4);
    MessageCapture log;
    openOnSign(sign);

    QByteArray received;
    connect(m_layer.get(), &CommunicationLayer::readyRead, this, [&] { received += manager()->readAll(); });
    std::atomic_bool chatter {true};
    // A steady trickle from the sign keeps the port thread receiving while the test's thread
    // writes, so both directions meet on the same port.
    std::thread noise([&] {
        while (chatter) {
            sign.sendRaw("~");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int guiTicks = 0;
    QTimer gui;
    connect(&gui, &QTimer::timeout, this, [&] { ++guiTicks; });
    gui.start(5);
    manager()->setInterFragmentDelay(20);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(manager()->write("GIDEN\r"), 6);
        // 1101 bytes exceed the buffer and go out as 18 fragments of 60 and one of 21, with 20 ms
        // between them, long enough for noise to arrive in the middle of the write.
        QCOMPARE(manager()->write(QByteArray(1100, 'p') + "\r"), 1101); // paced
    }
    chatter = false;
    noise.join();
    // Five short and five long requests. The sign must get them whole and in order; its list holds
    // them without the CR.
    QVERIFY(sign.waitForRequests(10));
    // Counts whole answers, so one that was torn apart or lost on the way would leave the count
    // short of 5.
    QTRY_COMPARE(received.count("OK-IDEN-450-SIGN 1\r"), 5);
    QVERIFY(received.count('~') > 0);
    QVERIFY(guiTicks > 10);
    QCOMPARE(sign.requests().first(), QByteArray("GIDEN"));
    QCOMPARE(sign.requests().at(1), QByteArray(1100, 'p'));
    manager()->closePort();
    m_layer->stop();
    // Checked after the stop so that closing and thread end are covered too. These are phrases
    // from Qt's warnings about sockets, notifiers or timers used on the wrong thread.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("another thread") && !line.contains("different thread")
                     && !line.contains("QSocketNotifier") && !line.contains("Timers cannot"),
                 qPrintable(line));
}

void TestPortManager::hangUpEndsPacedWrite()
{
    SimulatedSign sign(SimulatedSign::V4);
    MessageCapture log;
    openOnSign(sign);
    QSignalSpy layerErrors(m_layer.get(), &CommunicationLayer::error);
    manager()->setInterFragmentDelay(20);
    // The line has to drop while write() is busy on this thread, so another thread waits for 120
    // bytes, two fragments of 60, and hangs up.
    std::thread dropper([&] {
        if (sign.waitForReceived(120))
            sign.hangUp();
    });
    // 25 paced fragments; the line drops after the second: the rest is not sent.
    const int sent = manager()->write(QByteArray(1499, 'p') + "\r");
    dropper.join();
    // No exact count, because a further fragment may go out before the loss is noticed.
    QVERIFY2(sent < 1500, qPrintable(QString::number(sent)));
    QVERIFY(!manager()->isOpen(QString()));
    QVERIFY(log.contains("Communication error 1"));
    // One lost line must give one error signal, however many fragments were still to come.
    QTRY_COMPARE(layerErrors.count(), 1);
}

void TestPortManager::bleThroughPortThread()
{
    MessageCapture log;
    VyrClock::setDelayScale(1.0);
    m_layer = std::make_unique<CommunicationLayer>();
    m_layer->start(); // the production kinds: serial, then BLE
    QVERIFY(manager()->selectPort(PortInfo::BluetoothLeType));
    int guiTicks = 0;
    QTimer gui;
    connect(&gui, &QTimer::timeout, this, [&] { ++guiTicks; });
    gui.start(5);
    QVERIFY(manager()->openDevice("AA:BB:CC:DD:EE:FF", 0));
    // Opening takes a while at full delays; ticks during it show that openDevice() waits with
    // events running instead of blocking this thread.
    QVERIFY(guiTicks > 0); // the window kept its events during the open
    QByteArray received;
    connect(m_layer.get(), &CommunicationLayer::readyRead, this, [&] { received += manager()->readAll(); });
    manager()->flush();
    QCOMPARE(manager()->write("GIDEN\r"), 6);
    // The far end in this test sends back what it gets, so the request itself is the expected
    // answer.
    QTRY_COMPARE(received, QByteArray("GIDEN\r"));
    manager()->closePort();
    QTRY_VERIFY(!manager()->isOpen("AA:BB:CC:DD:EE:FF"));
    m_layer->stop();
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains("another thread") && !line.contains("different thread"), qPrintable(line));
}

VYR_TEST_CORE_MAIN(TestPortManager)
#include "tst_portmanager.moc"
