/*
 * Recognises a radar model text by its prefix and cuts out the antenna model. antenna() relies on
 * the number index() returned for the same text.
 */
#include "radarmodeltext.h"

#include <QDebug>
#include <QStringList>

namespace RadarModelText {

int index(const QString &text)
{
    // A bare "RM" is refused here too, although it is a whole prefix.
    if (text.size() <= 2) {
        qWarning() << "Model string identification incorrect (3 bytes min. needed) - ignored";
        qCritical().noquote() << "Radar model" << text << "not recognized [Failed]";
        return -1;
    }
    // The position in this list is the number returned, so the order must stay.
    const QStringList prefixes = {QStringLiteral("AMG"), QStringLiteral("AGD"), QStringLiteral("RM")};
    for (int index = 0; index < prefixes.size(); ++index) {
        if (text.startsWith(prefixes.at(index)))
            return index;
    }
    qCritical().noquote() << "Radar model" << text << "not recognized [Failed]";
    return -1;
}

QString antenna(int index, const QString &text)
{
    // With index 2, "RM12" gives "12".
    return index < 2 || text.size() < 3 ? QStringLiteral("0") : text.mid(2);
}

QString fromFile(const QString &text)
{
    return text.startsWith(QLatin1String("inconnu")) ? QStringLiteral("AMG") : text;
}

} // namespace RadarModelText
