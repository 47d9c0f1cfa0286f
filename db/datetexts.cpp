/*
 * Parses stored date texts, trying the program's own format first and ISO 8601 second.
 */
#include "datetexts.h"

QDateTime DateTexts::fromText(const QString &text)
{
    QDateTime value = QDateTime::fromString(text, dateTimeFormat());
    if (!value.isValid())
        value = QDateTime::fromString(text, Qt::ISODate);
    // Text carrying a zone, such as a trailing Z, is shifted to local time.
    if (value.isValid() && value.timeSpec() != Qt::LocalTime)
        value = value.toLocalTime();
    return value;
}
