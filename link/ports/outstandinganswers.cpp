#include "outstandinganswers.h"

#include <algorithm>

void OutstandingAnswers::beginExchange()
{
    ++m_exchange;
    if (m_exchange == 0)
        ++m_exchange;
}

void OutstandingAnswers::sent(qint64 now, qint64 windowMs)
{
    push({m_exchange, now, windowMs, false, false, false});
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

OutstandingAnswers::Owner OutstandingAnswers::answerEnded()
{
    const Owner whose = owner();
    if (!m_owed.empty())
        m_owed.pop_front();
    return whose;
}

void OutstandingAnswers::strayAnswerBegun(qint64 now, qint64 windowMs)
{
    m_owed.push_front({0, now, windowMs, true, false, false});
}

void OutstandingAnswers::owedAgain(qint64 now, qint64 windowMs)
{
    m_owed.push_front({0, now, windowMs, false, false, false});
}

void OutstandingAnswers::exchangeAnswered()
{
    for (Attempt &attempt : m_owed)
        if (isCurrent(attempt))
            attempt.exchange = 0;
}

void OutstandingAnswers::expire(qint64 now)
{
    const auto latest = std::find_if(m_owed.rbegin(), m_owed.rend(), [this](const Attempt &a) { return isCurrent(a); });
    const bool latestWasOverdue = latest == m_owed.rend() || latest->overdue;
    for (Attempt &attempt : m_owed)
        if (!attempt.overdue && now - std::max(attempt.sentAt, m_lastActive) >= attempt.windowMs) {
            attempt.overdue = true;
            attempt.givenUp = attempt.begun;
        }
    // A stray answer or one owed again is a guess, not a request the sign got: past its
    // window it keeps no place.
    m_owed.erase(std::remove_if(m_owed.begin(), m_owed.end(), [](const Attempt &a) { return a.overdue && a.exchange == 0; }),
                 m_owed.end());
    if (latestWasOverdue || !latest->overdue)
        return;
    m_owed.erase(std::remove_if(m_owed.begin(), m_owed.end(),
                                [this](const Attempt &a) { return a.overdue && !isCurrent(a); }),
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
