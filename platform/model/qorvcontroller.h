#pragma once

#include "httprequestparams.h"
#include "lostuploadproof.h"
#include "taskinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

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
    // Verdicts of the summary cache: day-file name to its SHA-1 and modification time.
    using SummaryMap = QMap<QString, QPair<QByteArray, QDateTime>>;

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

    // ---- Statistics days: names "yyyyMMddHHmmss.bin", a complete day at 23:59:59 ----

    // The date of a day name in the default locale's short form; empty when it is no date.
    static QString dayFromFileName(QString szName);
    static QString fileNameToDate(QString szName) { return dayFromFileName(szName); }

    // The three day lists of a sign, each kept sorted: the days the platform holds (and
    // those the next upload skips), the readable local day files, the local day files the
    // antenna check refuses. A sign without an entry has empty lists.
    QStringList serverFiles(QString szId) const { return serverStatLists.value(szId); }
    // Whether the platform's days of the sign are known: set by setServerFiles (a statistics
    // list read), cleared by a failed statistics list. An upload without them would send
    // again the days the platform holds.
    bool serverFilesKnown(QString szId) const { return serverListsKnown.contains(szId); }
    QStringList localFiles(QString szId) const { return localStatLists.value(szId); }
    QStringList unsupportedFiles(QString szId) const { return unsupportedStatLists.value(szId); }
    void setServerFiles(QString szId, QStringList rgFiles);
    void setLocalFiles(QString szId, QStringList rgFiles);
    void setUnsupportedFiles(QString szId, QStringList rgFiles);
    // A name already listed changes nothing.
    void addServerFile(QString szId, QString szName);
    void addLocalFile(QString szId, QString szName);
    void addUnsupportedFile(QString szId, QString szName);

    // Narrows the sign's next upload to the pack window of the strategy (1 year, 2 semester,
    // 3 trimester, 4 month, 5 week before the last local day; any other value all days):
    // the days before the window and the unsupported files enter the server-day list, which
    // counts them until the next statistics-list reply replaces it.
    void createStatPack(QString szId, int strategy);
    // Whether a local day file can be sent: it must read whole and come from the maker's own
    // radar with an antenna model, or with no antenna ("0") from a V5 firmware.
    bool checkMinAntenna(QString szPath);

    // ---- Local lists and their summary cache "<dir>/<UNID>-summary.lst" ----

    // Rebuilds the sign's local and unsupported lists from its statistics directory; only
    // new or changed day files are decoded, the other verdicts come from the cache.
    void updateLocalList(QString szId);
    // The sign name of the newest local day file, read into the selected sign's model;
    // "Radar" without one.
    QString radarNameLocal(QString szId);
    // Share of the local days that the platform holds, in percent; 100 without local days.
    float localSynchroLevel(QString szId);
    void loadSummary(QString szId);
    void saveSummary(QString szId);
    // SHA-1 of the whole file; empty when it cannot be read.
    static QByteArray fileSignature(QString szPath);
    void addToWhiteList(QString szId, QString szFileName);
    void addToBlackList(QString szId, QString szFileName);
    // True when the file kept its cached verdict: same modification time, or same digest.
    bool isInWhiteList(QString szId, QString szFileName);
    bool isInBlackList(QString szId, QString szFileName);

    // The position request; no caller, outside the meta-object.
    void verifyPosition(QString szId);

    // Applies the "task" list of a task reply, each entry to the sign its "atmel" names.
    void parseTaskList(QVariantMap reply);
    // Removes the sign's upload archive from the statistics root, when there is one.
    void removeUploadArchive(QString szId);
    // "<statistics root>stats_upload-<UNID>.dbz1"; empty when the UNID cannot name a file.
    QString uploadArchivePath(const QString &szId) const;

    // The sign's name from its device model, without the blanks that pad it; the id itself
    // for a sign not pooled or without a name.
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
    // Whether the platform told the sign's account or connection type: a failed request
    // makes it unknown again, whatever an earlier reply said.
    bool accountKnown(QString szId) const { return accountStates.contains(szId); }
    bool connectionKnown(QString szId) const { return connectionTypes.contains(szId); }
    // Why the sign's account or connection type is unknown: the failure of its own request,
    // else of the pass that did not get as far (ping or session); empty when none is known.
    QString accountFailure(QString szId) const { return accountFailures.value(szId, passFailure); }
    QString connectionFailure(QString szId) const { return connectionFailures.value(szId, passFailure); }
    // The sign's last upload lost its reply after the archive had left: the platform may have
    // taken it. Cleared by the next upload, or by the next task list: the upload's own task
    // (LostUploadProof: a key no list had shown before the upload left, of the archive's size)
    // confirms it (statUploadConfirmed); no task of the sign, or only older ones, tells it was
    // not taken (statUploadNotTaken); any other task of the sign, which may be another
    // sender's or, the upload having left before any task list was read, an older one, leaves
    // it unconfirmed (statUploadUnconfirmed), the archive kept.
    bool uploadReplyLost(QString szId) const { return lostUploads.contains(szId); }
    // How the task list settled the sign's lost upload, kept until its next upload starts.
    enum class LostUploadSettlement { None, NotTaken, Unconfirmed };
    LostUploadSettlement lostUploadSettlement(QString szId) const
    {
        return lostUploadSettlements.value(szId, LostUploadSettlement::None);
    }
    // Whether a task list of the session was read since the sign was pooled: only then can
    // an older task of the sign be told from the one its next upload makes.
    bool taskListRead(QString szId) const { return taskListsRead.contains(szId); }
    // Whether the fleet page offers the sign's upload: once the platform told its connection
    // type (the upload itself says when that type allows none).
    bool uploadOffered(QString szId) const { return !szId.isEmpty() && connectionKnown(szId); }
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
    // The task of an upload whose reply was lost shows: the platform took it.
    void statUploadConfirmed(QString szId);
    // The sign's task list shows no task of the upload whose reply was lost: the platform
    // did not take it.
    void statUploadNotTaken(QString szId);
    // The sign's task list shows a task not proved to be the upload's (another sender's, or
    // one that may be older) and not the upload's own: whether the platform took it stays
    // unknown.
    void statUploadUnconfirmed(QString szId);

public slots:
    void updateProgressBar();
    void getStatsAvailable();
    // Lists the parameter-file root's "*.bin" files with their modification times.
    void updateFileList();
    QByteArray encodeQString(QString toEncode);
    // Selects the sign's device model and task record; false, selection unchanged, when the
    // sign is not pooled.
    bool setCurrentFrame(QString szId);
    bool setCurrentTask(QString szId);

private slots:
    void handle_resultReport(HttpRequestWorker *worker);
    // The platform's days replace the sign's server list.
    void handle_resultStatList(HttpRequestWorker *worker);
    // The archive is accepted: the reply's task becomes the sign's active task.
    void handle_resultStatUpload(HttpRequestWorker *worker);
    void handle_resultPosition(HttpRequestWorker *worker);
    void handle_resultConnection(HttpRequestWorker *worker);
    // The task entries of one sign (the worker's tag), without lock states.
    void handle_resultProgress(HttpRequestWorker *worker);
    // The task entries of the session's signs (parseTaskList); the tag is the session id.
    void handle_resultProgressFull(HttpRequestWorker *worker);
    void handle_resultLock(HttpRequestWorker *worker);
    void handle_resultAccount(HttpRequestWorker *worker);
    void handle_resultPing(HttpRequestWorker *worker);
    void handle_subscribeSession(HttpRequestWorker *worker);

public:
    Q_INVOKABLE void setCancel(bool fCancel = false);
    Q_INVOKABLE void setParamFile(QString szFileName);
    // Posts a small picture of the program to the platform's base address, a check of the
    // multipart upload; the outcome is only logged.
    Q_INVOKABLE void upload();
    // The current sign's stored days (its model's first and last day).
    Q_INVOKABLE QString startStats();
    Q_INVOKABLE QString endStats();
    Q_INVOKABLE int totalStats();
    // First and last local day; the local lists are built first when the sign has none.
    Q_INVOKABLE QString startStatsLocal(QString szId);
    Q_INVOKABLE QString endStatsLocal(QString szId);
    Q_INVOKABLE int totalStatsLocal(QString szId) { return localStatLists.value(szId).size(); }
    Q_INVOKABLE void localVerifyStatistics(QString szId);
    // Server days over local days, in percent (above 100 when the platform holds more);
    // 100 without local days.
    Q_INVOKABLE float synchroProgress(QString szId);
    // The next free parameter file name of the current sign, "<name>.bin" or "<name>(N).bin",
    // in "<parameter-file root><UNID>/"; empty when no such folder can be made.
    Q_INVOKABLE QString getFileName();
    // "<statistics root><UNID>", created with its parents when missing; empty when the UNID
    // would leave the root or the folder cannot be created.
    Q_INVOKABLE QString getStatsDir(QString szId);
    // Removes the sign's ".bin" files and the current sign's "stats-<UNID>.dbz1" of the
    // statistics root.
    Q_INVOKABLE void deleteStats(QString szId);
    // Asks which days the platform holds for the sign (statListSucceed or statListFailed).
    Q_INVOKABLE void verifyStatistics(QString szId = QStringLiteral("000000000000"));
    // Asks for the progress of the sign's platform task, with its key when one is held.
    Q_INVOKABLE void verifyProgress(QString szId = QStringLiteral("000000000000"));
    // Asks for the tasks of every sign of the session; nothing is sent before a session exists.
    Q_INVOKABLE void verifyProgressFull();
    Q_INVOKABLE void verifyLock(QString szId = QStringLiteral("000000000000"));
    Q_INVOKABLE void verifyAccount(QString szId = QStringLiteral("000000000000"));
    // Packs the sign's days that the platform lacks, within the pack window, into
    // "<statistics root>stats_upload-<UNID>.dbz1" and posts it. Every upload that starts
    // ends with statUploadSucceed or statUploadFailed. With a session and no task list read
    // yet for the sign, the session's task list is asked first and the upload waits for it.
    Q_INVOKABLE void pushStatistics(QString szId = QStringLiteral("000000000000"));
    // The share, in percent, of the days from the sign's first stored day up to its last one
    // that have a complete day file; -1 for a sign not pooled.
    Q_INVOKABLE int getStatsProgress(QString szId = QStringLiteral("000000000000"));
    Q_INVOKABLE void verifyConnection(QString szId = QStringLiteral("000000000000"));
    // True when the sign's connection type is 1 ("bluetooth").
    Q_INVOKABLE bool uploadAuthorized(QString szId);
    Q_INVOKABLE int serverDays(QString szId) { return serverStatLists.value(szId).size(); }
    Q_INVOKABLE QString serverStart(QString szId);
    Q_INVOKABLE QString serverEnd(QString szId);
    Q_INVOKABLE int taskProgressSize(QString szId);
    Q_INVOKABLE QString taskProgressMessage(QString szId);
    Q_INVOKABLE int taskProgressProgress(QString szId);
    Q_INVOKABLE int taskProgressStatus(QString szId);
    Q_INVOKABLE bool taskProgressRunning(QString szId);
    Q_INVOKABLE int taskProgressId(QString szId);
    // Removes the local day files recorded in part, except the newest local day.
    Q_INVOKABLE void clearIncompleteStats(QString szId);
    Q_INVOKABLE bool getLocked(QString szId) { return lockStates.value(szId, false); }
    Q_INVOKABLE int getStatPacks() { return statPacks; }
    Q_INVOKABLE void setStatPacks(int statPacks = 0) { this->statPacks = statPacks; }
    Q_INVOKABLE bool getAccount(QString szId) { return accountStates.value(szId, false); }
    Q_INVOKABLE QString getAppRelase() { return appRelease; }
    Q_INVOKABLE QString getAppDate() { return appDate; }
    Q_INVOKABLE void pingServer(QString szId);
    // Whether the current sign's local days match its stored days, and its server days.
    Q_INVOKABLE bool getRadarSync();
    Q_INVOKABLE bool getCloudSync();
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
    // The common head of the replies: the handler, the body, the label (none when null) and
    // the tag, the session id (and the one a subscription reply brings) masked.
    void logReplyHead(const char *signature, const HttpRequestWorker *worker, const char *idLabel = "Id=",
                      const QString &newSession = QString()) const;
    void logReplyTree(const char *prefix, const QVariant &tree) const;
    // The reply body as JSON, read as UTF-8 or Latin-1 text; an empty body does not parse.
    static QVariantMap parseReply(const HttpRequestWorker *worker, bool &ok, bool latin1 = false);
    // One task entry of a progress or task reply for sign szId, whose record held status
    // previous before it: the record, the lock state (task replies), the key and the signal.
    void applyTaskEntry(const QString &szId, const QVariantMap &entry, int previous, bool withLock);
    // Every key a task list or progress reply showed for the sign, its active task's and its
    // task record's.
    QStringList knownTaskKeys(const QString &szId) const;
    // The upload itself, its sign pooled and selected.
    void sendStatistics(const QString &szId);
    // The uploads that waited for a task list go on, the list read or not.
    void resumeUploadsAwaitingTaskList();
    // A task entry of the sign after its upload's reply was lost: its own task confirms it.
    void judgeLostUpload(const QString &szId, const QString &key, qint64 size);
    // At the end of a task reply: the listed signs' losses that no task of theirs confirmed.
    void settleLostUploads(const QStringList &signs);
    // A task list told whether the lost upload arrived: its archive is no longer needed.
    void settleLostUpload(const QString &szId);
    void lostUploadNotTaken(const QString &szId);
    void lostUploadUnconfirmed(const QString &szId);
    // Why an upload failed, for the user: a refusal or an error answer of the platform with
    // its own words, a reply lost once the archive had left (silence included), or an
    // unreached platform, no answer in time or a refused certificate after
    // "Erreur de communication".
    // The session id is masked in it: the reason reaches the log.
    QString uploadFailureReason(const HttpRequestWorker *worker) const;
    // Keeps why the whole pass failed, for every sign.
    void notePassFailure(const QString &why);
    // The end of an upload that cannot go on: the failure, and the step closed.
    void abandonUpload(const QString &szId, const QString &reason);
    // A number of the sign's task record, 0 when it has none.
    int taskValue(const QString &szId, int (TaskInfo::*getter)() const) const;
    // The text with the session id, and any session field, masked (see SessionMask).
    QString masked(const QString &text, const QString &otherId = QString()) const;

    // A sorted, duplicate-free merge of names into one list of a map.
    static void addFiles(QMap<QString, QStringList> &lists, const QString &szId, const QStringList &rgNames);
    // "<root><name>", created when missing with the log lines of getStatsDir; empty when the
    // name fails the path rule or the folder cannot be made.
    static QString ensureFolder(const QString &root, const QString &name);
    // "<statistics directory>/<name>" without creating anything; empty when the UNID or the
    // name would leave the folder.
    QString statsFilePath(const QString &szId, const QString &szName) const;
    QString summaryPath(const QString &szId) const;
    // The UNID of the current sign; empty, with a warning naming the operation, without one.
    QString currentUnid(const char *operation) const;
    void addToSummary(SummaryMap &summary, const char *listName,
                      const QString &szId, const QString &szFileName);
    // The file's modification time is the caller's: a folder listing already holds it.
    bool isInSummary(SummaryMap &summary, const char *listName, const char *changedLine,
                     const QString &szId, const QString &szFileName, const QDateTime &modified);

    QorvFrame *currentFrame = nullptr;
    QMap<QString, QorvFrame *> framePool;
    QMap<QString, TaskInfo *> taskPool;
    QMap<QString, bool> accountStates;
    QMap<QString, QString> accountFailures;
    QMap<QString, QString> connectionFailures;
    QString passFailure;
    QSet<QString> lostUploads;
    // What tells the task of each sign's last upload from the others.
    QHash<QString, LostUploadProof> uploadProofs;
    QHash<QString, QSet<QString>> seenTaskKeys;
    QSet<QString> taskListsRead;
    QSet<QString> uploadsAwaitingTaskList;
    // The signs whose loss a task entry of the reply being read left in doubt.
    QSet<QString> doubtfulLosses;
    QHash<QString, LostUploadSettlement> lostUploadSettlements;
    QString paramFileDir;
    QString statsRoot;
    int progressCounter = 0; // never shown: updateProgressBar counts, timerChanged tells
    bool fCancel = false;
    QString taskText;
    QString paramFile;
    QMap<QString, QString> paramFiles;
    QMap<QString, QStringList> serverStatLists;
    QSet<QString> serverListsKnown;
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
    SummaryMap summaryWhiteList;
    SummaryMap summaryBlackList;
    QString sessionId;

    // The device models the controller created (the scan's); only these are deleted.
    QSet<QorvFrame *> ownedFrames;
};
