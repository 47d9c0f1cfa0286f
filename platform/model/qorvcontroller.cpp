/*
 * Keeps a device model and a task record for each sign in two maps keyed by UNID, and answers
 * queries about them. A model enters through addFrame, which also creates its record;
 * scanLocalDevices feeds it from the directories under statsRoot, so setStatsRoot has to come
 * first. currentFrame and currentTask point at objects held by those maps, which is why removal
 * clears them before freeing anything. Active task keys live in a separate map and decide whether
 * a record's texts are shown. Lookups for an unknown sign yield null, 0 or an empty string.
 */
#include "qorvcontroller.h"

#include "protocol/qorvframe.h"

#include <QDebug>
#include <QDir>

#include <cctype>

namespace {

// A sign's UNID as a directory name: 12 or 16 hexadecimal digits that read as a signed
// 64-bit number (so 16 digits above 7FFFFFFFFFFFFFFF do not). Digits only: the number
// reader alone would also take a sign or a "0x" prefix.
bool readsAsSerialNumber(const QString &name)
{
    for (const QChar c : name) {
        // The range test must come first: isxdigit is defined only for unsigned char values and
        // EOF, while a QChar can reach 0xFFFF.
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode()))
            return false;
    }
    bool ok = false;
    name.toLongLong(&ok, 16);
    return ok;
}

} // namespace

qorvController::qorvController(QObject *parent, QorvFrame *frame)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    qDebug() << "qorvController : global initialization";

    progressCounter = 0;
    setCancel(false);
    lockStates.clear();
    statPacks = 0;
    fInternet = false;
    fRadarSync = false;
    fCloudSync = false;
    paramFileDir = QStringLiteral("./");
    statsRoot = QStringLiteral("./");
    warningEvents.clear();
    localDeviceIds.clear();
    lastTaskId = 0;

    // A null model is refused here, leaving the pools empty and currentFrame null. Even with a
    // model, currentTask stays null until setCurrentFrame or setCurrentTask selects a record.
    addFrame(frame);
    currentFrame = frame;
    qDebug() << "qorvController : Communication port initialization";
}

qorvController::~qorvController()
{
    // Every record comes from addTask, so all are deleted; models are deleted only if the scan
    // created them, since the constructor's one has another owner.
    qDeleteAll(taskPool);
    qDeleteAll(ownedFrames);
}

bool qorvController::addFrame(QorvFrame *frame)
{
    if (!frame) {
        qDebug() << "NULL frame occurrence - ignored";
        return false;
    }
    const QString unid = frame->getUnid();
    if (findFrame(unid))
        return false;
    qDebug() << "Pool Frame" << unid << "added";
    // The key is the UNID read at this moment: a model must have its UNID before it is pooled, and
    // changing it later would not move the entry.
    framePool.insert(unid, frame);
    // The result is ignored on purpose of the pool: a record already created through addTask is
    // kept and the model still counts as added.
    addTask(unid);
    return true;
}

bool qorvController::addTask(QString szId)
{
    if (findTask(szId)) {
        qDebug() << "Task already registrered - ignored";
        return false;
    }
    auto *task = new TaskInfo;
    qDebug() << "Pool Task" << szId << "added";
    taskPool.insert(szId, task);
    return true;
}

QorvFrame *qorvController::findFrame(QString szId) const
{
    QorvFrame *frame = framePool.value(szId, nullptr);
    if (!frame)
        qDebug() << "Pool Frame" << szId << "not found";
    return frame;
}

TaskInfo *qorvController::findTask(QString szId) const
{
    TaskInfo *task = taskPool.value(szId, nullptr);
    if (!task)
        qDebug() << "Pool Task Id=" << szId << "not found";
    return task;
}

void qorvController::scanLocalDevices()
{
    qDebug() << "Checking local devices availables in" << statsRoot << "[Start]";
    const QFileInfoList entries =
        QDir(statsRoot).entryInfoList(QStringList{QStringLiteral("*")}, QDir::Dirs, QDir::IgnoreCase);
    // Only the id list restarts. Models pooled by an earlier scan stay, even when their directory
    // has gone.
    localDeviceIds.clear();
    qDebug() << "Local devices : found" << entries.size() << "occurrence(s)";

    for (const QFileInfo &entry : entries) {
        QString name = entry.fileName();
        name.remove(statsRoot, Qt::CaseSensitive);
        // The length test also drops "." and "..", which QDir::Dirs lets through.
        if (name.size() != 12 && name.size() != 16)
            continue;
        if (!readsAsSerialNumber(name)) {
            qDebug() << "local devices : not valid serial number" << name;
            continue;
        }
        localDeviceIds.append(name);
        auto *frame = new QorvFrame;
        frame->init();
        frame->setUnid(name);
        // A sign already pooled keeps its first model and the new one is freed, yet its id is
        // already listed. With three sign directories, one of them pooled before, the scan lists
        // three ids and adds two models.
        if (addFrame(frame))
            ownedFrames.insert(frame);
        else
            delete frame;
        qDebug() << "local devices added : " << name;
    }
    localDeviceIds.sort(Qt::CaseSensitive);
    qDebug() << "Checking local devices availables in" << statsRoot << "[End]";
}

bool qorvController::setCurrentFrame(QString szId)
{
    QorvFrame *frame = framePool.value(szId, nullptr);
    if (!frame) {
        qWarning() << "Current Frame selection" << szId << "[Failed]";
        return false;
    }
    // Model and record switch together, after the check, so a failed selection leaves both as they
    // were. setCurrentTask moves the record alone, and the two may then concern different signs.
    currentFrame = frame;
    currentTask = taskPool.value(szId, nullptr);
    return true;
}

bool qorvController::setCurrentTask(QString szId)
{
    TaskInfo *task = findTask(szId);
    if (!task) {
        qWarning() << "Current Task selection Id=" << szId << "[Failed]";
        return false;
    }
    currentTask = task;
    return true;
}

void qorvController::removeTask(QString szId)
{
    TaskInfo *task = findTask(szId);
    if (!task)
        return;
    // Cleared before the delete, otherwise markLastTaskId would read a freed record.
    if (currentTask == task)
        currentTask = nullptr;
    delete task;
    taskPool.remove(szId);
    qDebug() << "Pool Task Id=" << szId << "removed";
}

void qorvController::removeFrame(QString szId)
{
    // An id without a pooled model ends here, so a record made by addTask alone survives;
    // removeTask is the call for it.
    QorvFrame *frame = findFrame(szId);
    if (!frame)
        return;
    if (currentFrame == frame)
        currentFrame = nullptr;
    // The constructor's model belongs to its creator: it leaves the pool, alive.
    if (ownedFrames.remove(frame))
        delete frame;
    framePool.remove(szId);
    qDebug() << "Pool Frame" << szId << "removed";
    removeTask(szId);
}

void qorvController::clearFramePool()
{
    while (!framePool.isEmpty()) {
        // A copy, not a reference: removeFrame destroys the map node that holds the key. Each pass
        // removes one entry, which ends the loop.
        const QString key = framePool.firstKey();
        qDebug() << "Pool Frame" << key << "cleared";
        removeFrame(key);
    }
}

void qorvController::clearTaskPool()
{
    while (!taskPool.isEmpty()) {
        const QString key = taskPool.firstKey();
        qDebug() << "Pool Task Id=" << key << "cleared";
        removeTask(key);
    }
}

QString qorvController::deviceName(QString szId) const
{
    const QorvFrame *frame = findFrame(szId);
    const QString name = frame ? frame->getDeviceName().trimmed() : QString();
    return name.isEmpty() ? szId : name;
}

// ---- Task accessors ----

int qorvController::taskValue(const QString &szId, int (TaskInfo::*getter)() const) const
{
    // The getter is passed as a member pointer so that the numeric accessors share one lookup. A
    // result of 0 can mean a missing record as well as a stored 0.
    const TaskInfo *task = findTask(szId);
    return task ? (task->*getter)() : 0;
}

int qorvController::taskProgressId(QString szId)
{
    return taskValue(szId, &TaskInfo::getId);
}

int qorvController::taskProgressSize(QString szId)
{
    return taskValue(szId, &TaskInfo::getSize);
}

int qorvController::taskProgressProgress(QString szId)
{
    return taskValue(szId, &TaskInfo::getProgress);
}

int qorvController::taskProgressStatus(QString szId)
{
    return taskValue(szId, &TaskInfo::getStatus);
}

QString qorvController::taskProgressMessage(QString szId)
{
    const TaskInfo *task = findTask(szId);
    return task ? task->getMessage() : QString();
}

bool qorvController::taskProgressRunning(QString szId)
{
    // A sign without a record reads as status 0, hence not running.
    return taskProgressStatus(szId) == 2;
}

QString qorvController::taskStatusText(QString szId)
{
    // The record outlives the activity, as removeActiveTask drops only the key; this test keeps
    // the texts of a finished task from showing.
    const TaskInfo *task = hasActiveTask(szId) ? findTask(szId) : nullptr;
    return task ? task->statusText() : QString();
}

QString qorvController::taskStepText(QString szId)
{
    const TaskInfo *task = hasActiveTask(szId) ? findTask(szId) : nullptr;
    return task ? task->stepText() : QString();
}

// ---- Active tasks ----

void qorvController::addActiveTask(QString szId, QString szKey)
{
    qDebug() << "Task pool. Adding Id=" << szId << "Key=" << szKey;
    // One key per sign: a second insert replaces the first. No task record is needed for it.
    taskKeys.insert(szId, szKey);
}

void qorvController::removeActiveTask(QString szId)
{
    qDebug() << "Task pool. Removing Id=" << szId;
    taskKeys.remove(szId);
}

bool qorvController::hasActiveTask(QString szId) const
{
    const bool found = taskKeys.contains(szId);
    qDebug() << "Task pool. Checking Id=" << szId << found;
    return found;
}

QString qorvController::activeTaskKey(QString szId) const
{
    // Empty for a sign without an active task, but also for one stored with an empty key;
    // hasActiveTask tells them apart.
    return taskKeys.value(szId);
}

// ---- Per-sign state ----

bool qorvController::uploadAuthorized(QString szId)
{
    const int type = connectionType(szId);
    qDebug() << "bool qorvController::uploadAuthorized(QString)"
             << "Connection type=" << type;
    // An unknown connection type reads as 0, so upload is refused until type 1 has been stored.
    return type == 1;
}

// ---- Other operations ----

void qorvController::setTask(QString szTask, bool completed)
{
    // Stored before the signal, so a directly connected slot calling getTask reads the new text.
    // The signal goes out even when the text is unchanged.
    taskText = szTask;
    emit taskChanged(szTask, completed);
}

void qorvController::setParamFile(QString szFileName)
{
    paramFile = szFileName;
    emit paramFileSelected(szFileName);
}

void qorvController::setCancel(bool fCancel)
{
    qDebug() << "setCancel(" << fCancel << ")";
    // The parameter hides the member of the same name, so "this->" is required.
    this->fCancel = fCancel;
}

void qorvController::updateProgressBar()
{
    // Counted before the signal: the first value emitted is 1.
    ++progressCounter;
    emit timerChanged(progressCounter);
}

QByteArray qorvController::encodeQString(QString toEncode)
{
    qDebug() << "encodeQString" << toEncode;
    return toEncode.toUtf8();
}

void qorvController::getStatsAvailable()
{
    qDebug() << "Checking available statistics...";
}

void qorvController::markLastTaskId()
{
    if (!currentTask) {
        qWarning() << "markLastTaskId : no current task, last task id kept" << lastTaskId;
        return;
    }
    lastTaskId = currentTask->getId();
}

bool qorvController::getWarningEvents(QString szEvent)
{
    // A repeated name returns false and leaves the list alone, so a caller can use the result to
    // warn once per event.
    if (warningEvents.contains(szEvent))
        return false;
    qDebug() << "inserting " << szEvent << " into list";
    warningEvents.append(szEvent);
    warningEvents.sort(Qt::CaseSensitive);
    return true;
}
