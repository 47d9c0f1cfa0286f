#pragma once

#include <QLockFile>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QWidget;

// Makes one process the running instance of a program for the current user and carries
// text messages to it from later starts. The running instance holds a lock file and
// listens on a local socket, both in the user's runtime folder and readable by the user
// only. A process-wide component beside the application object, not the application.
class QtSingleApplication : public QObject
{
    Q_OBJECT

public:
    // The identity names the program; an empty one stands for this executable's path.
    explicit QtSingleApplication(const QString &identity = QString(), QObject *parent = nullptr);
    ~QtSingleApplication() override;

    // The component of this process, null when none was built.
    static QtSingleApplication *instance();

    // True while another process is the running instance. Once it has gone, this process
    // takes its place and starts receiving messages.
    bool isRunning();

    // Delivers the text to the running instance; false when it did not take it within the
    // time-out.
    bool sendMessage(const QString &message, int timeoutMs = 5000);

    // A later start that waits for the running instance to act on its message: delivers it
    // as sendMessage() does and keeps the line open for waitForRunningInstanceToEnd().
    bool sendMessageAndWait(const QString &message, int timeoutMs = 5000);
    // Waits, up to `slices` of `sliceMs`, for the running instance to end. The running
    // instance asks before it acts on the message whether this start still waits: told yes,
    // it ends, and the wait goes on until it has (at most `committedMs` more). A wait that
    // ends with the instance still running tells it that this start gave up, so that the
    // message no longer stands. True when it has ended.
    bool waitForRunningInstanceToEnd(int sliceMs, int slices, int committedMs);

    // In the running instance, while messageReceived is emitted: the later start behind the
    // message, for confirmToSender(); null outside.
    QObject *messageSender() const { return currentSender; }
    // Before acting on a message: asks its later start whether it still waits and tells it
    // that this instance acts. True when it waits, when it left without waiting, or when no
    // later start is known (null); false when it gave up or does not answer in time.
    bool confirmToSender(QObject *sender, int timeoutMs);

    // The window raised and activated when a message arrives (activateOnMessage), or by
    // activateWindow().
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

public slots:
    void activateWindow();

signals:
    // A message that arrives while nothing receives it yet (the program is still building
    // its window) is kept, and handed on in order once a receiver connects.
    void messageReceived(const QString &message);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private slots:
    void receiveConnection();

private:
    bool becomeRunningInstance();
    std::unique_ptr<QLocalSocket> connectAndSend(const QString &message, int timeoutMs);
    void readFromSender(QLocalSocket *socket, QObject *sender);
    void deliver(const QString &message, QObject *sender);
    void deliverKept();

    QString serverName;
    std::unique_ptr<QLockFile> lockFile;
    QLocalServer *server = nullptr;
    QPointer<QWidget> window;
    bool activateOnMessage = false;
    QList<QPair<QString, QPointer<QObject>>> kept;
    QObject *currentSender = nullptr;
    QList<QPointer<QObject>> senders; // the records of the latest later starts, oldest first
    std::unique_ptr<QLocalSocket> waitingLine; // this later start's open line
};
