#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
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
    void deliver(const QString &message);
    void deliverKept();

    QString serverName;
    std::unique_ptr<QLockFile> lockFile;
    QLocalServer *server = nullptr;
    QPointer<QWidget> window;
    bool activateOnMessage = false;
    QStringList kept;
};
