#pragma once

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
// an answer owed again after a refused one keeps no place once past its window.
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

    // A new exchange starts: the attempts before it are earlier ones.
    void beginExchange();
    // An attempt of the running exchange was written at `now`.
    void sent(qint64 now, qint64 windowMs);
    // The latest attempt could not be written after all.
    void withdrawLatest();
    // Bytes arrived or an XON went out: the sign is not silent.
    void lineActive(qint64 now);

    Owner owner() const;
    // The oldest owed answer has begun arriving.
    void answerBegun();
    // A whole answer ended: the oldest owed attempt got it; returns whose it was.
    Owner answerEnded();
    // Bytes that no attempt is owed have begun an answer that is still on its way.
    void strayAnswerBegun(qint64 now, qint64 windowMs);
    // The answer the running attempt got was not its own (it names another request, or it
    // cannot be read): its own may still follow, and is waited for before a new attempt.
    void owedAgain(qint64 now, qint64 windowMs);

    // The running exchange got an answer that names its request. Its later attempts may still
    // be answered and are waited for within their windows, but the sign may as well have
    // answered once: past their windows they keep no place, lest every later request lose its
    // answer to them; an answer of theirs that comes later still is told by its words. After a
    // plain "OK", which names nothing, the caller does not call this: they keep their places.
    void exchangeAnswered();

    // Marks what is overdue by `now`; when the latest attempt of the running exchange has just
    // become overdue, the overdue attempts of earlier exchanges are dropped.
    void expire(qint64 now);
    // The latest attempt of the running exchange is overdue (its wait is over).
    bool latestOverdue() const;
    // Some answer may still come within its window: the next request waits for it.
    bool awaiting() const;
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
    };
    // No more than this many are kept: the oldest overdue ones go first.
    static constexpr int MaximumOwed = 16;

    bool isCurrent(const Attempt &attempt) const { return attempt.exchange != 0 && attempt.exchange == m_exchange; }
    void push(const Attempt &attempt);

    std::deque<Attempt> m_owed;
    quint64 m_exchange = 0;
    qint64 m_lastActive = 0;
};
