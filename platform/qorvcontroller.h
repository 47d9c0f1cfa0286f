#pragma once

#include "httprequestparams.h"
#include "taskinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class HttpRequestWorker;
class QorvFrame;

// vyrcom's client of the web platform. It keeps, per sign (keyed by the sign's UNID), the
// sign's device model and platform task record together with what the platform said about
// the sign (account, connection type, lock, active task), sends the per-sign requests and
// the session subscription, and turns every reply into state and signals. Requests return
// at once; each reply arrives in a reply slot, connected to its worker's completion, which
// names the sign through the worker's tag. The controller never waits, retries or times out.
//
// The main window owns one for the fleet (no parent, no device model); every task window
// owns one more for its own sign, built on the window's device model. GUI thread only.
class qorvController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString task READ getTask WRITE setTask NOTIFY taskChanged)
    Q_PROPERTY(QString paramfile READ getParamFile WRITE setParamFile NOTIFY paramFileSelected)
    Q_PROPERTY(int nbparamfile READ paramFileCount NOTIFY paramFileSelected)

public:
    // Both owners pass no parent; the controller takes none whatever is given. The device
    // model stays owned by its creator.
    qorvController(QObject *parent, QorvFrame *frame);
    ~qorvController() override;

    // ---- Pools ----

    // Pools a device model under its UNID with a task record; false for a null model or a
    // UNID already pooled (the first model stays).
    bool addFrame(QorvFrame *frame);
    // Creates the sign's task record; false when it has one already (left untouched).
    bool addTask(QString szId);
    QorvFrame *findFrame(QString szId) const;
    TaskInfo *findTask(QString szId) const;
    // Pools one device model per sub-directory of the statistics root named as a sign
    // (12 or 16 hexadecimal characters) and rebuilds the local device list.
    void scanLocalDevices();
    // The UNIDs the last scan found, sorted.
    QStringList localDevices() const { return localDeviceIds; }

    void removeTask(QString szId);
    void removeFrame(QString szId);
    void clearFramePool();
    void clearTaskPool();

    void setStatsRoot(QString szRoot) { statsRoot = szRoot; }

    // The position request; no caller, outside the meta-object.
    void verifyPosition(QString szId);

    // The sign's name from its device model; the id itself for a sign not pooled.
    QString deviceName(QString szId) const;
    // The task record's texts while the sign has an active task, else empty.
    QString taskStatusText(QString szId);
    QString taskStepText(QString szId);

    // ---- Active tasks: the key of the platform task running for a sign ----

    void addActiveTask(QString szId, QString szKey);
    void removeActiveTask(QString szId);
    bool hasActiveTask(QString szId) const;
    QString activeTaskKey(QString szId) const;
    int activeTaskCount() const { return taskKeys.size(); }

    // ---- Per-sign platform state and session ----

    // Set by the first ping reply; never cleared.
    bool internetReached() const { return fInternet; }
    int connectionType(QString szId) const { return connectionTypes.value(szId, 0); }
    void setAccount(QString szId, bool fRegistered) { accountStates.insert(szId, fRegistered); }
    void setConnectionType(QString szId, int type) { connectionTypes.insert(szId, type); }
    void setLocked(QString szId, bool fLocked) { lockStates.insert(szId, fLocked); }
    QString getSession() const { return sessionId; }
    void setSession(QString szSession) { sessionId = szSession; }

    // Stores the step text and emits taskChanged(text, completed).
    void setTask(QString szTask, bool completed = false);
    QString getTask() const { return taskText; }
    QString getParamFile() const { return paramFile; }
    int paramFileCount() const { return paramFiles.size(); }

signals:
    void timerChanged(int value);
    void taskChanged(QString szTask, bool completed);
    void taskChanged(QString szTask);
    void warning(QString szWarning);
    void error(QString szError);
    void paramFileSelected(QString szParamFile);
    void reportSucceed();
    void reportFailed(QString szReason);
    void reportOngoing(float progress);
    void statListSucceed(QString szId);
    void statListFailed(QString szId, QString szReason);
    void statUploadStart(QString szId);
    void statUploadSucceed(QString szId);
    void statUploadFailed(QString szId, QString szReason);
    void positionChanged();
    void positionFailed(QString szReason);
    void checkConnectionSucceed(QString szId);
    void checkConnectionFailed(QString szId, QString szReason);
    void taskProgressChanged(QString szId, int status);
    void taskProgressFailed(QString szId, QString szReason);
    void taskProgressTerminated(QString szId, int status);
    void taskProgressNone(QString szId);
    void checkAccountSucceed(QString szId);
    void checkAccountFailed(QString szId, QString szReason);
    void radarNameChanged(QString szName);
    void internetSucceed(QString szId);
    void internetFailed(QString szId, QString szReason);
    void internetOngoing(float progress);
    void radarLocked(QString szId);
    void radarReleased(QString szId);
    void sessionEstablished(QString szSession);
    void sessionClosed();
    void sessionFailed();

public slots:
    void updateProgressBar();
    void getStatsAvailable();
    QByteArray encodeQString(QString toEncode);
    // Selects the sign's device model and task record; false, selection unchanged, when the
    // sign is not pooled.
    bool setCurrentFrame(QString szId);
    bool setCurrentTask(QString szId);

private slots:
    void handle_resultReport(HttpRequestWorker *worker);
    void handle_resultPosition(HttpRequestWorker *worker);
    void handle_resultConnection(HttpRequestWorker *worker);
    void handle_resultLock(HttpRequestWorker *worker);
    void handle_resultAccount(HttpRequestWorker *worker);
    void handle_resultPing(HttpRequestWorker *worker);
    void handle_subscribeSession(HttpRequestWorker *worker);

public:
    Q_INVOKABLE void setCancel(bool fCancel = false);
    Q_INVOKABLE void setParamFile(QString szFileName);
    Q_INVOKABLE void verifyLock(QString szId = QStringLiteral("000000000000"));
    Q_INVOKABLE void verifyAccount(QString szId = QStringLiteral("000000000000"));
    Q_INVOKABLE void verifyConnection(QString szId = QStringLiteral("000000000000"));
    // True when the sign's connection type is 1 ("bluetooth").
    Q_INVOKABLE bool uploadAuthorized(QString szId);
    Q_INVOKABLE int taskProgressSize(QString szId);
    Q_INVOKABLE QString taskProgressMessage(QString szId);
    Q_INVOKABLE int taskProgressProgress(QString szId);
    Q_INVOKABLE int taskProgressStatus(QString szId);
    Q_INVOKABLE bool taskProgressRunning(QString szId);
    Q_INVOKABLE int taskProgressId(QString szId);
    Q_INVOKABLE bool getLocked(QString szId) { return lockStates.value(szId, false); }
    Q_INVOKABLE bool getAccount(QString szId) { return accountStates.value(szId, false); }
    Q_INVOKABLE QString getAppRelase() { return appRelease; }
    Q_INVOKABLE QString getAppDate() { return appDate; }
    Q_INVOKABLE void pingServer(QString szId);
    // True the first time an event name is given.
    Q_INVOKABLE bool getWarningEvents(QString szEvent);
    Q_INVOKABLE int getLastTaskId() { return lastTaskId; }
    // The last task id becomes the current task record's id (kept without a current record).
    Q_INVOKABLE void markLastTaskId();
    // Opens a platform session for the listed signs; the reply brings the session id.
    Q_INVOKABLE void subscribeSession(QStringList rgDevices);

private:
    // The steps of a per-sign request: select the sign (false, nothing sent, for an unknown
    // one), announce the step and describe the request with the sign's id as its field;
    // then a worker tagged with the id (the sign, or the session) sends it to its reply slot.
    bool beginSignRequest(const char *signature, const QString &szId);
    HttpRequestParams signRequest(const QString &szId, const QString &url, const QString &method);
    void send(const QString &tag, HttpRequestParams params, void (qorvController::*replySlot)(HttpRequestWorker *));
    // The common head of the replies: the handler, the body and the tag, the session id (and
    // the one a subscription reply brings) masked.
    void logReplyHead(const char *signature, const HttpRequestWorker *worker, const char *idLabel = "Id=",
                      const QString &newSession = QString()) const;
    void logReplyTree(const char *prefix, const QVariant &tree) const;
    // A number of the sign's task record, 0 when it has none.
    int taskValue(const QString &szId, int (TaskInfo::*getter)() const) const;
    // The text with the session id, and any session field, masked (see SessionMask).
    QString masked(const QString &text, const QString &otherId = QString()) const;

    QorvFrame *currentFrame = nullptr;
    QMap<QString, QorvFrame *> framePool;
    QMap<QString, TaskInfo *> taskPool;
    QMap<QString, bool> accountStates;
    QString paramFileDir;
    QString statsRoot;
    int progressCounter = 0; // never shown: updateProgressBar counts, timerChanged tells
    bool fCancel = false;
    QString taskText;
    QString paramFile;
    QMap<QString, QString> paramFiles;
    QMap<QString, QStringList> serverStatLists;
    QMap<QString, QStringList> localStatLists;
    QMap<QString, QStringList> unsupportedStatLists;
    QStringList localDeviceIds; // localDevices
    QMap<QString, int> connectionTypes;
    QMap<QString, bool> lockStates;
    QMap<QString, QString> taskKeys;
    int statPacks = 0;
    TaskInfo *currentTask = nullptr;
    int lastTaskId = 0;
    bool fInternet = false;
    bool fRadarSync = false;
    bool fCloudSync = false;
    QString appRelease;
    QString appDate;
    QStringList warningEvents;
    QMap<QString, QPair<QByteArray, QDateTime>> summaryWhiteList;
    QMap<QString, QPair<QByteArray, QDateTime>> summaryBlackList;
    QString sessionId;

    // The device models the controller created (the scan's); only these are deleted.
    QSet<QorvFrame *> ownedFrames;
};
