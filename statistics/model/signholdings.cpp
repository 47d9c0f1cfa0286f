/*
 * Writes what a sign holds as one line of fields parted by semicolons and reads such a line back,
 * the first field telling which of the two shapes follows.
 */
#include "signholdings.h"

#include <QStringList>

namespace {

const QChar kListed = QLatin1Char('L');
const QChar kRange = QLatin1Char('R');

} // namespace

QString SignHoldings::toText() const
{
    QStringList fields;
    if (listsDays) {
        fields << kListed;
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            fields << QStringLiteral("%1=%2").arg(it.key().toString(Qt::ISODate)).arg(it.value());
    } else {
        fields << kRange << first.toString(Qt::ISODate) << last.toString(Qt::ISODate) << QString::number(count);
    }
    return fields.join(QLatin1Char(';'));
}

bool SignHoldings::fromText(const QString &text, SignHoldings *holdings)
{
    const QStringList fields = text.split(QLatin1Char(';'));
    // Filled apart from `holdings`, which therefore keeps its old value when the text is refused.
    SignHoldings read;
    if (fields.value(0) == kListed) {
        read.listsDays = true;
        for (int i = 1; i < fields.size(); ++i) {
            const QStringList entry = fields.at(i).split(QLatin1Char('='));
            const QDate day = QDate::fromString(entry.value(0), Qt::ISODate);
            bool number = false;
            const int blocks = entry.value(1).toInt(&number);
            // One bad entry refuses the whole line. Zero blocks are accepted, since a listed day
            // may hold none.
            if (entry.size() != 2 || !day.isValid() || !number || blocks < 0)
                return false;
            read.days.insert(day, blocks);
        }
    } else if (fields.value(0) == kRange && fields.size() == 4) {
        bool number = false;
        // The dates are not checked: an invalid one is written as empty text, so R;;;0 has to read
        // back as a range without days.
        read.first = QDate::fromString(fields.at(1), Qt::ISODate);
        read.last = QDate::fromString(fields.at(2), Qt::ISODate);
        read.count = fields.at(3).toInt(&number);
        if (!number)
            return false;
    } else {
        return false;
    }
    *holdings = read;
    return true;
}
