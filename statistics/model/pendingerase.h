#pragma once
// An erase of the sign's statistics memory, noted in the sign's database before its request
// goes out. The sign erases as soon as it hears the request and may answer two minutes
// later, late or never, and the program may be ended meanwhile: the note (the request's
// moment by the sign's clock, what the sign held at the gate's last read) outlives all of
// that. The sign's answer, at once or late on the same line, settles it; an answer that
// tells nothing leaves it for the next contact to settle from what the sign holds.

#include <QDateTime>
#include <QString>

class PendingErase
{
public:
    // What the sign's answer says of the erase.
    enum class Answer {
        Done,    // in the erase's own words
        Refused, // in the sign's words, or the request never went out
        Untold,  // no answer, a dropped line, a bare "OK"
    };
    enum class Outcome {
        Settled,  // done: the erase row written at the request's moment; refused: the note dropped
        Kept,     // the answer told nothing: the note waits for the next contact
        NoteGone, // this request's note no longer waits (settled already, or another replaced it)
        Failed,   // the database could not be read or written: the note, if any, stands
    };

    PendingErase() = default;

    // Commits the note in the sign's database at `path` (made when missing); false, logged,
    // when it could not be, with the database's own reason when it gives one: the request
    // must then not go out.
    bool writeAhead(const QString &path, const QDateTime &requestedAt, const QString &held, QString *reason = nullptr);
    bool isWritten() const { return m_requestedAt.isValid(); }
    QString path() const { return m_path; }
    // The request's moment as the note keeps it (to the second).
    QDateTime requestedAt() const { return m_requestedAt; }

    // The sign's answer to this request. Done: the note becomes the erase row at the
    // request's moment, in one transaction; refused: the note is dropped; untold: it stays.
    // Only this request's note is settled.
    Outcome settle(Answer answer) const;

private:
    QString m_path;
    QDateTime m_requestedAt;
};
