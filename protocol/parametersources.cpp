/*
 * Tracks where the value of each parameter record came from and which records the current read
 * failed to get.
 */
#include "parametersources.h"

void ParameterSources::setSource(const Record &record, Source source)
{
    m_sources.insert(record, source);
    if (source != Unknown)
        m_unreadValues.remove(record);
}

void ParameterSources::beginRead()
{
    m_unread.clear();
    m_unreadValues.clear();
    for (auto it = m_sources.begin(); it != m_sources.end(); ++it)
        it.value() = Unknown;
}

void ParameterSources::markRead(const Record &record, bool read)
{
    // Removed first, so a repeated refusal lists the record once.
    m_unread.removeAll(record);
    if (read) {
        setSource(record, Sign);
        return;
    }
    setSource(record, Unknown);
    m_unread.append(record);
}
