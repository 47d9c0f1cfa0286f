#include "outstandinganswers.h"

#include <algorithm>

namespace {

bool endsHead(char c)
{
    return c == '\r' || c == '\n' || c == char(0x1C) || c == '\t';
}

} // namespace

void OutstandingAnswers::beginExchange()
{
    ++m_exchange;
    if (m_exchange == 0)
        ++m_exchange;
}

void OutstandingAnswers::sent(qint64 now, qint64 windowMs, const AnswerKind &kind)
{
    push({m_exchange, now, windowMs, false, false, false, false, kind});
}

void OutstandingAnswers::withdrawLatest()
{
    const auto latest = std::find_if(m_owed.rbegin(), m_owed.rend(), [this](const Attempt &a) { return isCurrent(a); });
    if (latest != m_owed.rend())
        m_owed.erase(std::next(latest).base());
}

void OutstandingAnswers::lineActive(qint64 now)
{
    m_lastActive = std::max(m_lastActive, now);
}

OutstandingAnswers::Owner OutstandingAnswers::owner() const
{
    if (m_owed.empty())
        return Owner::Nobody;
    const Attempt &oldest = m_owed.front();
    // An answer given up once begun is not taken up again: its rest has nothing to go with.
    if (isCurrent(oldest) && !oldest.givenUp)
        return Owner::Current;
    return Owner::Earlier;
}

void OutstandingAnswers::answerBegun()
{
    if (!m_owed.empty())
        m_owed.front().begun = true;
}

OutstandingAnswers::Owner OutstandingAnswers::answerEnded(int *tag)
{
    const Owner whose = owner();
    if (tag)
        *tag = m_owed.empty() ? 0 : m_owed.front().kind.tag;
    if (!m_owed.empty())
        m_owed.pop_front();
    return whose;
}

void OutstandingAnswers::strayAnswerBegun(qint64 now, qint64 windowMs)
{
    m_owed.push_front({0, now, windowMs, true, false, false, true, AnswerKind()});
}

void OutstandingAnswers::owedAgain(qint64 now, qint64 windowMs)
{
    m_owed.push_front({0, now, windowMs, false, false, false, false, AnswerKind()});
}

OutstandingAnswers::Fit OutstandingAnswers::fits(const Attempt &attempt, const QByteArray &head)
{
    // A guess, or an attempt whose answer names its request, may get any answer: one that is
    // not its own is told as such when it is decoded.
    if (attempt.exchange == 0 || attempt.kind.namesRequest)
        return Fit::Yes;
    QByteArray text = head;
    const bool whole = !text.isEmpty() && endsHead(text.back());
    while (!text.isEmpty() && endsHead(text.back()))
        text.chop(1);
    static const QByteArray dataAnswer("OK-");
    // A plain "OK", a refusal, an error word: its own.
    if (!text.startsWith(dataAnswer))
        return !whole && dataAnswer.startsWith(text) ? Fit::Maybe : Fit::Yes;
    QList<QByteArray> own = attempt.kind.ownAnswers;
    own << "OK-STORED" << "OK-CLOSE";
    bool maybe = false;
    for (const QByteArray &start : qAsConst(own)) {
        if (text.startsWith(start))
            return Fit::Yes;
        maybe = maybe || (!whole && start.startsWith(text));
    }
    return maybe ? Fit::Maybe : Fit::No;
}

OutstandingAnswers::Place OutstandingAnswers::placeAnswer(const QByteArray &head) const
{
    if (m_owed.empty() || m_owed.front().begun)
        return Place::Oldest;
    // Words the oldest cannot get: the sign answered a later attempt, since it answers in
    // order; if none may get them, they are the answer of a request no longer owed one.
    for (auto it = m_owed.begin(); it != m_owed.end(); ++it) {
        const Fit fit = fits(*it, head);
        if (fit == Fit::Maybe)
            return Place::Undecided;
        if (fit == Fit::Yes)
            return it == m_owed.begin() ? Place::Oldest : Place::Later;
    }
    return Place::Unowed;
}

void OutstandingAnswers::passOldest()
{
    if (!m_owed.empty())
        m_owed.pop_front();
}

void OutstandingAnswers::exchangeAnswered()
{
    for (Attempt &attempt : m_owed)
        if (isCurrent(attempt) && attempt.kind.namesRequest)
            attempt.exchange = 0;
}

bool OutstandingAnswers::waitAgain(qint64 now)
{
    const auto latest = std::find_if(m_owed.rbegin(), m_owed.rend(), [this](const Attempt &a) { return isCurrent(a); });
    if (latest == m_owed.rend() || latest->begun)
        return false;
    latest->sentAt = now;
    latest->overdue = false;
    return true;
}

void OutstandingAnswers::expire(qint64 now)
{
    const auto latest = std::find_if(m_owed.rbegin(), m_owed.rend(), [this](const Attempt &a) { return isCurrent(a); });
    const bool latestWasOverdue = latest == m_owed.rend() || latest->overdue;
    for (Attempt &attempt : m_owed) {
        // Bytes that keep coming after a stray answer's first do not keep it owed: they join it.
        const qint64 quietSince = attempt.stray ? attempt.sentAt : std::max(attempt.sentAt, m_lastActive);
        if (!attempt.overdue && now - quietSince >= attempt.windowMs) {
            attempt.overdue = true;
            attempt.givenUp = attempt.begun;
        }
    }
    // Read before the erasures below move the attempts.
    const bool latestJustOverdue = !latestWasOverdue && latest->overdue;
    // A stray answer or one owed again is a guess, not a request the sign got: past its
    // window it keeps no place.
    m_owed.erase(std::remove_if(m_owed.begin(), m_owed.end(), [](const Attempt &a) { return a.overdue && a.exchange == 0; }),
                 m_owed.end());
    if (!latestJustOverdue)
        return;
    m_owed.erase(std::remove_if(m_owed.begin(), m_owed.end(),
                                [this](const Attempt &a) { return a.overdue && !isCurrent(a) && !keepsPlace(a); }),
                 m_owed.end());
}

bool OutstandingAnswers::latestOverdue() const
{
    for (auto it = m_owed.rbegin(); it != m_owed.rend(); ++it)
        if (isCurrent(*it))
            return it->overdue;
    return false;
}

bool OutstandingAnswers::awaiting() const
{
    return std::any_of(m_owed.begin(), m_owed.end(), [](const Attempt &a) { return !a.overdue; });
}

bool OutstandingAnswers::namelessOwed() const
{
    return std::any_of(m_owed.begin(), m_owed.end(), [this](const Attempt &a) { return keepsPlace(a) && !isCurrent(a); });
}

void OutstandingAnswers::clear()
{
    m_owed.clear();
}

void OutstandingAnswers::push(const Attempt &attempt)
{
    m_owed.push_back(attempt);
    while (int(m_owed.size()) > MaximumOwed) {
        const auto overdue = std::find_if(m_owed.begin(), m_owed.end(), [](const Attempt &a) { return a.overdue; });
        m_owed.erase(overdue != m_owed.end() ? overdue : m_owed.begin());
    }
}
