#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class BridgeSession;
class Console;
class QThread;
class Ui_MainWindow;
class terminalIO;

// vyrble's window: the session with vyrcom, one link to a sign on a thread of its own, and
// two consoles (status lines, data passing). Shown only in debug mode. Open orders are
// answered with the link's status; data packets go to the sign and the sign's bytes come
// back as data packets; a close order, a failed open or the end of the session ends the
// program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static const char LinkConnected[];
    static const char LinkFailed[];
    static const char LinkLost[]; // an open link that ended without a close order

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Asks every link thread still running to end and waits for it, within a bound, so the
    // program ends without a thread left behind. Call once the event loop has returned.
    void endLinkThreads();

    Console *statusConsole() const { return mStatusConsole; }
    Console *dataConsole() const { return mDataConsole; }

private slots:
    void transmitPacket(int packetType);
    bool writeMultiple(QByteArray rgBuffer);
    void receiveData();
    void error(QString szError);
    void operationCompleted();
    void stateChanged();
    void sessionTerminated();

private:
    void connectToServer();
    bool parseOpenOrder(QByteArray payload);
    bool openDevice(QString name, QString address);
    bool waitForOpen(QThread *thread);
    void closeDevice(QString name);
    void consoleMessage(QString text);
    void linkFinished(terminalIO *link, QThread *thread);
    int linkWrite(const QByteArray &bytes);
    // Processes events in 100 ms steps until done() holds or the deadline passes.
    template <typename Done> void waitSteps(int productionMs, Done done);

    Ui_MainWindow *mUi = nullptr;
    Console *mDataConsole = nullptr;
    Console *mStatusConsole = nullptr;
    BridgeSession *mSocket = nullptr;
    // Cleared on the window's thread when the link finishes, before its thread is asked to
    // end; the link is deleted only when that thread ends, so a set pointer is a live link.
    terminalIO *mLink = nullptr;
    QThread *mLinkThread = nullptr;
    bool mClosingLink = false; // a close order is ending the link
    bool mOperationDone = false;
    bool mErrorOccurred = false;
    QByteArray mLastReceived;
    QString mDeviceName;
    QString mDeviceAddress;

    QList<QPointer<QThread>> mThreads; // every link thread started, for the end of the program
};
