#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <deque>

// The attempts written to a sign whose answers have not come yet, oldest first. A sign
// answers its requests one after the other, so a whole answer belongs to the oldest attempt
// still owed one: an answer that comes late is told from the answer of the request now
// waiting by its place in that order, not by its time.
//
// An attempt may still answer while the line has been quiet (no byte, no XON) for less than
// its answer window since it was written; past it the attempt is overdue. An overdue attempt
// keeps its place, so that its answer, should it come after all, is never taken for a later
// request's, until an attempt written after it is overdue in turn: the sign then did not
// answer it, and what came before it was lost. A stray answer (bytes no attempt was owed) or
// an answer owed again after a refused one keeps no place once past its window; a stray
// answer's window runs from its first byte, whatever follows it.
//
// An attempt whose answer cannot name its request (a set command's plain "OK", an older
// sign's day, which names no day) cannot be told from another's by its words: it keeps its
// place, overdue or not, until its answer came or an answer that only a later attempt may get
// shows the sign past it (placeAnswer).
//
// Times are milliseconds of one monotonic clock of the caller's.
class OutstandingAnswers
{
public:
    // Whose bytes are arriving.
    enum class Owner {
        Nobody,  // nothing is owed: the sign speaks of itself (a terminal frame's answer)
        Current, // an attempt of the exchange that runs, its answer not given up
        Earlier, // an earlier exchange, a given-up answer, or one that came without a request
    };

    // What an attempt's answer says of its request.
    struct AnswerKind
    {
        // Its answer names its request, so that another's is told from it by its words.
        bool namesRequest = true;
        // When it does not: the starts of the data answers it may get besides the plain ones.
        QList<QByteArray> ownAnswers;
        // The caller's mark, given back when the attempt's answer ends.
        int tag = 0;
    };

    // Where an answer that begins arriving goes, by its first bytes.
    enum class Place {
        Oldest,    // the oldest owed attempt's (or nothing is owed)
        Undecided, // too few bytes yet to tell: wait for more
        Later,     // a later attempt's: the sign is past the oldest (passOldest)
        Unowed,    // an answer no owed attempt may get: thrown away, no place changes
    };

    // A new exchange starts: the attempts before it are earlier ones.
    void beginExchange();
    // An attempt of the running exchange was written at `now`.
    void sent(qint64 now, qint64 windowMs, const AnswerKind &kind);
    void sent(qint64 now, qint64 windowMs) { sent(now, windowMs, AnswerKind()); }
    // The latest attempt could not be written after all.
    void withdrawLatest();
    // Bytes arrived or an XON went out: the sign is not silent.
    void lineActive(qint64 now);

    Owner owner() const;
    // The oldest owed answer has begun arriving.
    void answerBegun();
    // A whole answer ended: the oldest owed attempt got it; returns whose it was and, in
    // `tag`, that attempt's mark (0 when none).
    Owner answerEnded(int *tag = nullptr);
    // Bytes that no attempt is owed have begun an answer that is still on its way.
    void strayAnswerBegun(qint64 now, qint64 windowMs);
    // The answer the running attempt got was not its own (it names another request, or it
    // cannot be read): its own may still follow, and is waited for before a new attempt.
    void owedAgain(qint64 now, qint64 windowMs);

    // Whose answer `head` begins (the bytes so far of an answer no owed attempt has begun to
    // get; ended by its line end or pause point once whole): the oldest owed attempt's unless
    // its answer cannot name its request and `head` names another one.
    Place placeAnswer(const QByteArray &head) const;
    // The sign answered a later attempt: the oldest owed one will get no answer.
    void passOldest();

    // The running exchange got an answer that names its request. Its later attempts may still
    // be answered and are waited for within their windows, but the sign may as well have
    // answered once: past their windows they keep no place, lest every later request lose its
    // answer to them; an answer of theirs that comes later still is told by its words. After a
    // plain "OK", which names nothing, the caller does not call this: they keep their places,
    // as do attempts whose answers cannot name their request.
    void exchangeAnswered();
    // The latest attempt of the running exchange, whose answer has not begun, is waited for
    // again from `now` for its window instead of being written again; false when there is
    // none.
    bool waitAgain(qint64 now);

    // Marks what is overdue by `now`; when the latest attempt of the running exchange has just
    // become overdue, the overdue attempts of earlier exchanges are dropped.
    void expire(qint64 now);
    // The latest attempt of the running exchange is overdue (its wait is over).
    bool latestOverdue() const;
    // Some answer may still come within its window: the next request waits for it.
    bool awaiting() const;
    // An attempt of an earlier exchange whose answer cannot name its request is still owed:
    // a request answered as namelessly would lose its answer to it.
    bool namelessOwed() const;
    int owedCount() const { return int(m_owed.size()); }
    void clear();

private:
    struct Attempt
    {
        quint64 exchange; // 0: not an attempt of any exchange (stray or owed again)
        qint64 sentAt;
        qint64 windowMs;
        bool begun;
        bool overdue;
        bool givenUp; // overdue once its answer had begun: the rest goes with nothing
        bool stray;   // bytes nobody was owed: its window runs from its first byte
        AnswerKind kind;
    };
    // How far an answer's first bytes fit what an attempt may get.
    enum class Fit { Yes, Maybe, No };
    static Fit fits(const Attempt &attempt, const QByteArray &head);
    // No more than this many are kept: the oldest overdue ones go first.
    static constexpr int MaximumOwed = 16;

    bool isCurrent(const Attempt &attempt) const { return attempt.exchange != 0 && attempt.exchange == m_exchange; }
    // Kept past its window however long: its answer would be taken for another's.
    static bool keepsPlace(const Attempt &attempt) { return attempt.exchange != 0 && !attempt.kind.namesRequest; }
    void push(const Attempt &attempt);

    std::deque<Attempt> m_owed;
    quint64 m_exchange = 0;
    qint64 m_lastActive = 0;
};
