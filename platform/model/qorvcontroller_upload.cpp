// The statistics upload: the sign's days that the platform lacks, within the pack window,
// go into one archive in the statistics root, posted as "statisticspush"; the reply names
// the platform task that integrates them. The archive lives until an accepted reply.
#include "qorvcontroller.h"

#include "app/core/clock.h"
#include "commands/signfilepath.h"
#include "foldercompressor.h"
#include "httprequestparams.h"
#include "httprequestworker.h"
#include "platformaddress.h"
#include "platformfailure.h"
#include "protocol/qorvframe.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {
const char kPushSignature[] = "void qorvController::pushStatistics(QString)";
const char kUploadReplySignature[] = "void qorvController::handle_resultStatUpload(HttpRequestWorker*)";
// Sent with taskChanged twice, false before packing and true after it; both signals must carry the
// same text to speak of the same step.
const QString kPackStep = QStringLiteral("Archivage statistiques");
} // namespace

// Each sign has one fixed archive name, so at most one upload archive per sign exists. It lies
// beside the sign's folder rather than inside it, and so never gets packed into itself.
QString qorvController::uploadArchivePath(const QString &szId) const
{
    return SignFilePath::build(statsRoot, QStringLiteral("stats_upload-%1.dbz1").arg(szId), QString());
}

QString qorvController::uploadFailureReason(const HttpRequestWorker *worker) const
{
    const QString communication = tr("Erreur de communication", "Report");
    // Tested before the kinds below because here the platform may hold the data; a plain
    // communication error would suggest that nothing arrived.
    if (PlatformFailure::lostAfterSending(worker))
        return tr("Réponse perdue : la plateforme a peut-être reçu les statistiques", "statistics upload");
    const PlatformFailure::Kind kind = PlatformFailure::of(worker);
    QString reason;
    switch (kind) {
    case PlatformFailure::Kind::Refused:
        reason = tr("Refusé par la plateforme (HTTP %1)", "platform reply").arg(worker->httpStatus);
        break;
    case PlatformFailure::Kind::ErrorAnswer:
        reason = tr("Erreur de la plateforme (HTTP %1)", "platform reply").arg(worker->httpStatus);
        break;
    case PlatformFailure::Kind::Unreached:
    case PlatformFailure::Kind::NoAnswerInTime:
    case PlatformFailure::Kind::CertificateRefused:
        return communication + QStringLiteral(" : ") + PlatformFailure::why(kind);
    default:
        return communication;
    }
    // Only Refused and ErrorAnswer get this far, since the other kinds return inside the switch.
    // The platform's own words are appended when there are any, and the whole text is masked
    // because they come from outside.
    const QString said = PlatformFailure::platformWords(worker);
    return said.isEmpty() ? reason : masked(reason + QStringLiteral(" : ") + said);
}

// Joins the keys seen in task lists, the key of the active task and the key in the task record. A
// key present in several sources counts once, and the order of the result means nothing.
QStringList qorvController::knownTaskKeys(const QString &szId) const
{
    QSet<QString> keys = seenTaskKeys.value(szId);
    if (taskKeys.contains(szId))
        keys.insert(taskKeys.value(szId));
    if (const TaskInfo *task = taskPool.value(szId, nullptr)) {
        // A record that never received a key must not add an empty one to the known keys.
        if (!task->getKey().isEmpty())
            keys.insert(task->getKey());
    }
    return keys.values();
}

// Also closes the task line that sendStatistics opened with setTask, so an early exit there must
// come through here or the line would stay open.
void qorvController::abandonUpload(const QString &szId, const QString &reason)
{
    emit statUploadFailed(szId, reason);
    setTask(tr("Done", "statistics upload"), true);
}

void qorvController::pushStatistics(QString szId)
{
    if (!setCurrentFrame(szId)) {
        qWarning() << kPushSignature << "unknown device" << szId << "Abort";
        emit statUploadFailed(szId, tr("Radar inconnu", "statistics upload"));
        return;
    }
    // Should the reply be lost, only the keys a task list showed before the archive left
    // tell an older task of the sign from the one this upload makes.
    if (!taskListsRead.contains(szId) && !sessionId.isEmpty()) {
        qDebug() << "szId=" << szId << "No task list read yet: asked before the upload";
        // Entered before the request, so the sign is already waiting when the reply comes. As this
        // is a set, pushing the same sign again meanwhile still leads to one upload.
        uploadsAwaitingTaskList.insert(szId);
        // The reply handler resumes the waiting signs whether the list was read or the request
        // failed, so a failed list delays the upload but does not cancel it.
        verifyProgressFull();
        return;
    }
    sendStatistics(szId);
}

void qorvController::resumeUploadsAwaitingTaskList()
{
    // The member is emptied before the loop because the signals emitted below may lead back into
    // pushStatistics. A sign added then goes into the fresh set and leaves the one being walked
    // untouched.
    const QSet<QString> waiting = std::exchange(uploadsAwaitingTaskList, QSet<QString>());
    for (const QString &sign : waiting) {
        if (!setCurrentFrame(sign)) {
            emit statUploadFailed(sign, tr("Radar inconnu", "statistics upload"));
            continue;
        }
        // The list may show a task the caller's check could not know of.
        if (hasActiveTask(sign)) {
            qDebug() << "szId=" << sign << "Task running on the platform: upload [Abort]";
            abandonUpload(sign, tr("Une tâche de la plateforme est en cours pour ce radar", "statistics upload"));
            continue;
        }
        if (!taskListsRead.contains(sign))
            qWarning() << "szId=" << sign << "Task list not read: a lost reply would stay unconfirmed";
        sendStatistics(sign);
    }
}

void qorvController::sendStatistics(const QString &szId)
{
    // A new upload: how the last lost one was settled is no longer the row's news.
    lostUploadSettlements.remove(szId);
    setTask(tr("Envoi des statistiques"), false);
    // The path is built without creating the folder; getStatsDir would make an empty one and hide
    // that the sign has no statistics.
    const QString dir = SignFilePath::build(statsRoot, szId, QString());
    const QString archivePath = uploadArchivePath(szId);
    if (dir.isEmpty() || archivePath.isEmpty() || !QFileInfo(dir).isDir()) {
        qWarning() << "Missing directory" << dir;
        abandonUpload(szId, tr("Aucun répertoire de statistiques pour ce radar", "statistics upload"));
        return;
    }

    // Placed after the folder check, so an attempt abandoned above leaves the question of an
    // earlier lost upload open. From here on the new upload replaces it.
    lostUploads.remove(szId);
    // A task known now is an earlier one: it can never tell that this upload arrived.
    uploadProofs.insert(szId,
                        taskListsRead.contains(szId) ? LostUploadProof(knownTaskKeys(szId)) : LostUploadProof());
    emit statUploadStart(szId);
    qDebug() << "Statistics pack strategy " << statPacks;
    // Must run before serverFiles is read below: it adds the days outside the window to the server
    // list, and that list decides what the archive leaves out.
    createStatPack(szId, statPacks);

    // An archive left by an earlier upload must never leave in place of this one.
    removeUploadArchive(szId);
    FolderCompressor compressor;
    // What the folder holds beyond these names is what gets packed: days in the window that the
    // platform lacks.
    compressor.setExcludedFiles(serverFiles(szId));
    const QString archiveName = QFileInfo(archivePath).fileName();
    emit taskChanged(kPackStep, false);
    // The result is kept rather than tested at once, so the closing signal goes out after a
    // failure too.
    const bool packed = compressor.compressFolder(dir, archivePath);
    emit taskChanged(kPackStep, true);
    if (!packed) {
        qWarning() << kPushSignature << "archive" << archiveName << "of" << dir << "not written [Abort]";
        // A failed compression may leave a partial file, which must not stay behind under the
        // upload's name.
        removeUploadArchive(szId);
        abandonUpload(szId, tr("L'archive des statistiques n'a pas pu être créée", "statistics upload"));
        return;
    }

    // Can only be read once the archive is written, and must be set before the request leaves: if
    // the reply is lost, judgeLostUpload hands the proof the size of each task listed. The entry
    // in uploadProofs was inserted above.
    uploadProofs[szId].setArchiveSize(QFileInfo(archivePath).size());

    const QString url = PlatformAddress::requestUrl(QStringLiteral("statisticspush"));
    qDebug() << "szId=" << szId << "Pushing statistics on " << masked(url);
    qDebug() << "szId" << szId << "Uploading file " << archiveName;
    HttpRequestParams params(url, QStringLiteral("POST"));
    params.addFile(QStringLiteral("uploaded"), archivePath, archiveName, QStringLiteral("text/plain"));
    params.addVariable(QStringLiteral("prod_identification"), szId);
    send(szId, params, &qorvController::handle_resultStatUpload);
}

// Three outcomes: an error, where the archive stays; an answer that cannot be parsed, where it
// stays as well; and an accepted upload, which removes it and records the new task.
void qorvController::handle_resultStatUpload(HttpRequestWorker *worker)
{
    logReplyHead(kUploadReplySignature, worker);
    const QString id = worker->id();
    if (worker->errorType != QNetworkReply::NoError) {
        if (PlatformFailure::lostAfterSending(worker)) {
            // The archive stays: whether the platform took it, only its task list can tell.
            qWarning() << kUploadReplySignature << "Id=" << id << "reply lost after the archive was sent";
            // The mark makes later task lists judge the sign's tasks against its upload proof,
            // until one confirms the upload or settleLostUploads closes the question. The failure
            // is still reported now.
            lostUploads.insert(id);
        }
        emit statUploadFailed(id, uploadFailureReason(worker));
    } else {
        setCurrentFrame(id);
        bool ok = false;
        const QVariantMap reply = parseReply(worker, ok, true);
        if (!ok) {
            qWarning() << kUploadReplySignature << "Json parse error";
            emit statUploadFailed(id, tr("Json parse error", "account"));
        } else {
            // The platform took the archive; its last task entry, if any, follows it.
            logReplyTree(nullptr, reply);
            qDebug() << "Response for" << reply.value(QStringLiteral("prod_id")).toString();
            const QVariantList data = reply.value(QStringLiteral("data")).toList();
            // An empty data list gives an empty key; the upload still counts as accepted.
            const QString key =
                data.isEmpty() ? QString() : data.last().toMap().value(QStringLiteral("key")).toString();
            removeUploadArchive(id);
            // Registered before the record is filled, so the next progress reply for this sign
            // finds an active task to compare its key with.
            addActiveTask(id, key);
            TaskInfo *task = taskPool.value(id, nullptr);
            if (task) {
                const QDateTime now = VyrClock::now();
                task->setId(0);
                task->setCode(0);
                task->setKey(key);
                task->setSize(0);
                // Status 1 is not final; 0 and 3 are. When a later entry shows 0 or 3, it differs
                // from this 1 and applyTaskEntry reports the task terminated. A final value here
                // could equal the incoming one and pass as a mere change.
                task->setStatus(1);
                task->setMessage(QString());
                task->setProgress(0);
                task->setCreated(now);
                task->setUpdated(now);
                task->setClosed(now);
                task->setDuration(0);
                task->setEta(0);
            }
            qDebug() << "New active task for Id=" << id << "Official=" << (task ? task->getKey() : QString())
                     << "Registered" << activeTaskKey(id);
            emit statUploadSucceed(id);
        }
    }
    // Comes last because the branches above still read the worker; the id was copied out at the
    // start.
    worker->release();
    setTask(tr("Done", "statistics upload"), true);
}

// Makes the sign the current one as a side effect, and removes nothing for a sign that cannot be
// selected. A missing archive is normal and passes silently, so callers need not check first.
void qorvController::removeUploadArchive(QString szId)
{
    if (!setCurrentFrame(szId))
        return;
    const QString path = uploadArchivePath(szId);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString name = QFileInfo(path).fileName();
    if (QFile::remove(path))
        qDebug() << "Archive file" << name << "removed [Ok]";
    else
        qWarning() << "Archive file" << name << "removed [Failed]";
}

void qorvController::deleteStats(QString szId)
{
    const QString dir = SignFilePath::build(statsRoot, szId, QString());
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) {
        // Hidden and system files are included so that they do not survive the deletion. Only
        // names ending in lower-case .bin are removed; the folder and other files stay.
        const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            if (!name.endsWith(QLatin1String(".bin"), Qt::CaseSensitive))
                continue;
            if (QFile::remove(dir + QLatin1Char('/') + name))
                qDebug() << name << "removed";
            else
                qWarning() << "failed to remove" << name;
        }
    }
    if (!currentFrame)
        return;
    // This name differs from that of uploadArchivePath, so the archive of a pending or lost upload
    // is not touched here.
    const QString archive =
        SignFilePath::build(statsRoot, QStringLiteral("stats-%1.dbz1").arg(currentFrame->getUnid()), QString());
    if (archive.isEmpty() || !QFileInfo::exists(archive))
        return;
    if (QFile::remove(archive))
        qDebug() << "Stats archive removed";
    else
        qWarning() << "failed to remove archive stats file";
}

void qorvController::upload()
{
    // Resources linked in from a static library are not registered unless this is called, and the
    // ":/" path below would then not open.
    Q_INIT_RESOURCE(platformupload);
    const QString picture = QStringLiteral(":/platform/upload-test.png");
    const QString url = PlatformAddress::apiBase();
    qDebug() << "Test upload of" << picture << "to" << masked(url);
    HttpRequestParams params(url, QStringLiteral("POST"));
    params.addFile(QStringLiteral("uploaded"), picture, QStringLiteral("upload-test.png"), QStringLiteral("image/png"));
    // Created directly with an empty id, since this test belongs to no sign; its reply goes to the
    // lambda and changes no list or task.
    auto *worker = new HttpRequestWorker(this, QString());
    // Connected before execute so the finished signal cannot be missed. With this as context, the
    // lambda is not called once the controller is destroyed.
    connect(worker, &HttpRequestWorker::on_execution_finished, this, [](HttpRequestWorker *finished) {
        if (finished->errorType != QNetworkReply::NoError)
            qWarning() << "Test upload [Failed]" << finished->errorText;
        else
            qDebug() << "Test upload [Ok]" << finished->response.size() << "bytes in reply";
        finished->release();
    });
    worker->execute(&params);
}
