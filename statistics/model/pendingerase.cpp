/*
 * Notes an erase request in the sign's statistics file before it is sent, and settles that note
 * once the outcome is known. writeAhead comes first and leaves the path and the time that settle
 * uses to find the same note again.
 */
#include "pendingerase.h"

#include "signerasedao.h"
#include "signstatsfile.h"

#include "db/datetexts.h"
#include "db/daotransaction.h"

#include <QDebug>

bool PendingErase::writeAhead(const QString &path, const QDateTime &requestedAt, const QString &held, QString *reason)
{
    m_path = path;
    // Cleared first, so a failed write cannot leave an earlier request's time standing for this
    // one.
    m_requestedAt = QDateTime();
    // The note keeps the second: it is compared by it later.
    const QDateTime moment = requestedAt.addMSecs(-requestedAt.time().msec());
    // Kept even before the first download: the sign may erase what it held.
    const SignStatsFile file(path, SignStatsFile::Opening::CreateWhenMissing);
    if (reason)
        *reason = file.reason();
    // The order matters: the file's layer is used only once it is open. False tells the caller not
    // to send the request.
    if (!file.isOpen() || !SignEraseDao(file.layer()->database()).noteUnconfirmed(moment, held)) {
        qCritical().noquote() << "Erase request not noted in" << path << "- not sent [Failed]";
        return false;
    }
    m_requestedAt = moment;
    return true;
}

PendingErase::Outcome PendingErase::settle(Answer answer) const
{
    if (!isWritten())
        return Outcome::NoteGone;
    // Without an answer the note stays waiting, and the file is not even opened.
    if (answer == Answer::Untold)
        return Outcome::Kept;
    const SignStatsFile file(m_path);
    if (file.isMissing()) {
        qWarning().noquote() << "Erase request of" << DateTexts::toText(m_requestedAt) << "no longer noted:" << m_path
                             << "is gone";
        return Outcome::NoteGone;
    }
    if (!file.isOpen())
        return Outcome::Failed;
    QSqlDatabase *database = file.layer()->database();
    SignEraseDao erases(database);
    // Read and settled in one transaction: the note settled is the one read.
    DaoTransaction transaction(database);
    SignEraseDao::Unconfirmed waiting;
    if (!transaction.isActive() || !erases.unconfirmed(&waiting))
        return Outcome::Failed;
    // Another request may have been noted since; its time differs, so this answer must not settle
    // it.
    if (!waiting.requestedAt.isValid() || DateTexts::toText(waiting.requestedAt) != DateTexts::toText(m_requestedAt)) {
        qWarning().noquote() << "Answer of the erase request of" << DateTexts::toText(m_requestedAt)
                             << "- its note no longer waits [Ignore]";
        return Outcome::NoteGone;
    }
    // Any answer but Done that gets here settles the note as not erased. A failed commit is rolled
    // back, and as the members are unchanged, settle can be called again.
    if (!erases.settleUnconfirmed(answer == Answer::Done) || !transaction.commit()) {
        transaction.rollback();
        return Outcome::Failed;
    }
    return Outcome::Settled;
}
