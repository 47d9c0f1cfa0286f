// The replies about statistics days and platform tasks: the days the platform holds, the
// progress of one sign's task and the task list of the session; and the share of a sign's
// stored days present on disk.
//
// A sign's task key lives from the first entry showing its task waiting or running (or any
// entry while a key is kept) until an entry shows it done or failed with a status other than
// the one its record held before: that entry reports the task terminated, once.
#include "qorvcontroller.h"

#include "httprequestworker.h"
#include "protocol/qorvframe.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSet>

namespace {

const char kStatListSignature[] = "void qorvController::handle_resultStatList(HttpRequestWorker*)";
const char kProgressSignature[] = "void qorvController::handle_resultProgress(HttpRequestWorker*)";
const char kProgressFullSignature[] = "void qorvController::handle_resultProgressFull(HttpRequestWorker*)";

// Reply numbers are read through their text in base 10; anything else is 0.
int entryInt(const QVariantMap &entry, const char *name)
{
    return entry.value(QLatin1String(name)).toString().toInt(nullptr, 10);
}

QDateTime entryDate(const QVariantMap &entry, const char *name)
{
    return QDateTime::fromString(entry.value(QLatin1String(name)).toString(), Qt::ISODate);
}

QString entryText(const QVariantMap &entry, const char *name)
{
    return entry.value(QLatin1String(name)).toString();
}

bool isFinal(int status)
{
    return status == 0 || status == 3;
}

QVariantList taskEntries(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("task")).toList();
}

} // namespace

void qorvController::handle_resultStatList(HttpRequestWorker *worker)
{
    logReplyHead(kStatListSignature, worker, nullptr);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        serverListsKnown.remove(id);
        emit statListFailed(id, tr("Erreur de communication", "stats"));
    } else {
        setCurrentFrame(id);
        qDebug() << "Response:" << "Report Success - Response: " + masked(QString::fromUtf8(worker->response));
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (!ok) {
            qWarning() << kStatListSignature << "Json parse error";
            serverListsKnown.remove(id);
            emit statListFailed(id, tr("Json parse error", "account"));
        } else {
            logReplyTree(kStatListSignature, reply);
            qDebug() << "Response for" << reply.value(QStringLiteral("prod_id")).toString();
            // A day "yyyy-MM-dd" is the name of its complete day file.
            QStringList days;
            for (const QVariant &element : reply.value(QStringLiteral("data")).toList()) {
                const QString day = entryText(element.toMap(), "downloaded").remove(QLatin1Char('-'));
                days << day + QStringLiteral("235959.bin");
            }
            setServerFiles(id, days);
            emit statListSucceed(id);
        }
    }
    worker->release();
    setTask(tr("Done", "statistics list"), true);
}

void qorvController::handle_resultProgress(HttpRequestWorker *worker)
{
    logReplyHead(kProgressSignature, worker);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        emit taskProgressFailed(id, tr("Erreur de communication", "task"));
    } else {
        setCurrentFrame(id);
        qDebug() << "Response:"
                 << "Task progress request success - Response: " + masked(QString::fromUtf8(worker->response));
        // Every entry of this reply is judged against the status held before it.
        const TaskInfo *task = taskPool.value(id, nullptr);
        const int previous = task ? task->getStatus() : -1;
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (!ok) {
            qWarning() << kProgressSignature << "Json parse error";
            emit taskProgressFailed(id, tr("Json parse error", "account"));
        } else {
            logReplyTree(kProgressSignature, reply);
            for (const QVariant &element : taskEntries(reply)) {
                const QVariantMap entry = element.toMap();
                if (!entryText(entry, "key").isEmpty())
                    applyTaskEntry(id, entry, previous, false);
            }
            // The sign's own list answered without the task of its last upload.
            settleLostUploads({id});
        }
    }
    worker->release();
    setTask(tr("Done", "Progress check"), true);
}

void qorvController::handle_resultProgressFull(HttpRequestWorker *worker)
{
    // The tag is the session id, and an error text may hold the request's URL: both masked.
    const QString error = masked(worker->errorText);
    qDebug() << kProgressFullSignature << "Response="
             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(worker->errorType) << error;
    if (worker->errorType != QNetworkReply::NoError) {
        qCritical() << "Result progress error : " << error;
        emit taskProgressFailed(worker->id(), tr("Erreur de communication", "task"));
    } else {
        qDebug() << "Response:"
                 << "Task progress request success - Response: " + masked(QString::fromUtf8(worker->response));
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok);
        if (ok) {
            parseTaskList(reply);
        } else {
            qWarning() << kProgressFullSignature << "Json parse error";
            emit taskProgressFailed(worker->id(), tr("Json parse error", "account"));
        }
    }
    setTask(tr("Done", "Progress check"), true);
    worker->release();
    resumeUploadsAwaitingTaskList();
}

void qorvController::parseTaskList(QVariantMap reply)
{
    logReplyTree(nullptr, reply);
    for (const QVariant &element : taskEntries(reply)) {
        const QVariantMap entry = element.toMap();
        if (entryText(entry, "key").isEmpty()) {
            qCritical() << "Missing key - skip";
            continue;
        }
        const QString sign = entryText(entry, "atmel");
        if (!setCurrentFrame(sign)) {
            qCritical() << "Cannot select id" << sign << "- skip";
            continue;
        }
        // Here each entry is judged against the status the one before it wrote.
        const TaskInfo *task = taskPool.value(sign, nullptr);
        applyTaskEntry(sign, entry, task ? task->getStatus() : -1, true);
    }
    // A reply without a task list tells nothing of the signs' tasks.
    if (reply.value(QStringLiteral("task")).type() != QVariant::List)
        return;
    // The session's list holds every task of every sign pooled here: a sign it does not
    // name has none, and its next upload can tell an older task from its own.
    const QStringList pooled = framePool.keys();
    for (const QString &sign : pooled)
        taskListsRead.insert(sign);
    // A lost upload that no task of its sign confirmed, its sign listed or not: not taken,
    // or unconfirmed when a task of the sign may be anyone's.
    settleLostUploads(lostUploads.values());
}

void qorvController::judgeLostUpload(const QString &szId, const QString &key, qint64 size)
{
    switch (uploadProofs.value(szId).judge(key, size)) {
    case LostUploadProof::Verdict::EarlierTask:
        qDebug() << "szId=" << szId << "Task" << masked(key) << "older than the upload whose reply was lost [Ignore]";
        break;
    case LostUploadProof::Verdict::OtherTask:
        qDebug() << "szId=" << szId << "Task" << masked(key) << "size" << size
                 << "not proved to be the upload whose reply was lost [Doubt]";
        doubtfulLosses.insert(szId);
        break;
    case LostUploadProof::Verdict::OwnTask:
        qDebug() << "szId=" << szId << "Task" << masked(key) << "of the upload whose reply was lost [Confirmed]";
        settleLostUpload(szId);
        emit statUploadConfirmed(szId);
        break;
    }
}

void qorvController::settleLostUploads(const QStringList &signs)
{
    for (const QString &sign : signs) {
        if (!lostUploads.contains(sign))
            continue;
        if (doubtfulLosses.contains(sign))
            lostUploadUnconfirmed(sign);
        else
            lostUploadNotTaken(sign);
    }
    doubtfulLosses.clear();
}

void qorvController::settleLostUpload(const QString &szId)
{
    lostUploads.remove(szId);
    uploadProofs.remove(szId);
    // The question the archive was kept for has its answer: the next upload packs again.
    removeUploadArchive(szId);
}

void qorvController::lostUploadNotTaken(const QString &szId)
{
    qWarning() << "szId=" << szId << "No task of the upload whose reply was lost: not taken by the platform";
    settleLostUpload(szId);
    lostUploadSettlements.insert(szId, LostUploadSettlement::NotTaken);
    emit statUploadNotTaken(szId);
}

void qorvController::lostUploadUnconfirmed(const QString &szId)
{
    // No later list can tell better: the question is closed, the archive stays.
    qWarning() << "szId=" << szId
               << "A task of the sign not proved to be the upload whose reply was lost: unconfirmed";
    lostUploads.remove(szId);
    uploadProofs.remove(szId);
    lostUploadSettlements.insert(szId, LostUploadSettlement::Unconfirmed);
    emit statUploadUnconfirmed(szId);
}

void qorvController::applyTaskEntry(const QString &szId, const QVariantMap &entry, int previous, bool withLock)
{
    TaskInfo *task = taskPool.value(szId, nullptr);
    if (!task) {
        qCritical() << "No task record for" << szId << "- skip";
        return;
    }
    const QString key = entryText(entry, "key");
    task->setId(entryInt(entry, "id"));
    task->setCode(entryInt(entry, "code"));
    task->setKey(key);
    task->setSize(entryInt(entry, "size"));
    task->setStatus(entryInt(entry, "status"));
    task->setMessage(entryText(entry, "message"));
    task->setProgress(entryInt(entry, "progress"));
    task->setCreated(entryDate(entry, "created"));
    task->setUpdated(entryDate(entry, "updated"));
    task->setClosed(entryDate(entry, "closed"));
    task->setDuration(entryInt(entry, "duration"));
    task->setEta(entryInt(entry, "eta"));
    const int status = task->getStatus();

    if (withLock) {
        // Only "false" (a JSON false) releases the sign; a missing value keeps it locked.
        const QString locked = entryText(entry, "locked");
        qDebug() << "Id=" << szId << "Device lock status" << locked;
        lockStates.insert(szId, locked != QLatin1String("false"));
        if (lockStates.value(szId))
            emit radarLocked(szId);
        else
            emit radarReleased(szId);
    }

    if (hasActiveTask(szId)) {
        if (activeTaskKey(szId) != key) {
            qDebug() << "Removing active task Id=" << szId << "Key=" << key;
            removeActiveTask(szId);
        }
        addActiveTask(szId, key);
    } else {
        qDebug() << "Adding active task Id=" << szId << "Key=" << key;
        if (!isFinal(status))
            addActiveTask(szId, key);
    }

    qDebug() << "Task id" << task->getId() << "code" << task->getCode() << "size=" << task->getSize()
             << "status=" << status << "progress=" << task->getProgress() << "message" << masked(task->getMessage())
             << "updated=" << task->getUpdated().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));

    seenTaskKeys[szId].insert(key);
    if (lostUploads.contains(szId))
        judgeLostUpload(szId, key, task->getSize());

    if (!hasActiveTask(szId)) {
        qDebug() << "szId=" << szId << "Task not available";
        emit taskProgressNone(szId);
    } else if (status == previous || !isFinal(status)) {
        qDebug() << "szId=" << szId << "Task Changed" << status;
        emit taskProgressChanged(szId, status);
    } else {
        qDebug() << "szId=" << szId << "Task terminated";
        removeActiveTask(szId);
        emit taskProgressTerminated(szId, status);
    }
}

int qorvController::getStatsProgress(QString szId)
{
    if ((!szId.isEmpty() && !setCurrentFrame(szId)) || !currentFrame) {
        qWarning() << "Cannot get statistics progress for" << szId;
        return -1;
    }
    const QDate start = currentFrame->getStatisticsStartDate();
    const QDate end = currentFrame->getStatisticsEndDate();
    const qint64 total = start.daysTo(end);
    if (total <= 0)
        return currentFrame->getStatisticsCount() > 0 ? 100 : 0;

    const QString dir = getStatsDir(currentFrame->getUnid());
    if (dir.isEmpty()) {
        qWarning() << "Cannot get statistics progress for" << szId;
        return -1;
    }
    qint64 counted = 0;
    for (QDate day = start; day < end; day = day.addDays(1)) {
        const QString path = QStringLiteral("%1/%2%3.bin")
                                 .arg(dir, day.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("235959"));
        qDebug() << "getStatsProgress" << path << "..";
        if (QFileInfo::exists(path)) {
            qDebug() << "getStatsProgress" << path << "[ok]";
            ++counted;
        } else {
            qDebug() << "getStatsProgress" << path << "[ko]";
        }
    }
    const int result = int(counted * 100 / total);
    qDebug() << "getStatsProgress" << result << "days stats";
    return result;
}
