/*
 * Turns JSON display settings into a prediction for one speed. init fills the member fields and
 * simulate only reads them, so init should come first; until then the thresholds are 0 and there
 * are no messages, and a speed of 10 gives blink true, colour 1 and index -1.
 */
#include "simulator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {
// A value that is no whole number counts as 0.
int wholeNumber(const QJsonValue &value)
{
    // toInt falls back to 0 for 12.5, for the string "50" and for null.
    return value.toInt(0);
}

Simulator::MessageRange readRange(const QJsonObject &object)
{
    Simulator::MessageRange range;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().contains("index"))
            range.index = wholeNumber(it.value());
        else if (it.key().contains("min"))
            range.minSpeed = wholeNumber(it.value());
        else if (it.key().contains("max"))
            range.maxSpeed = wholeNumber(it.value());
    }
    return range;
}
} // namespace

void Simulator::init(QString json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return;
    // The first word a key contains decides what its value sets, tested in this order.
    const std::pair<const char *, int *> settings[] = {
        {"blinkSpeedSelected", &m_blinkSpeed},       {"colorMode", &m_colorMode},
        {"minSpeedSelected", &m_minSpeed},           {"maxSpeedSelected", &m_maxSpeed},
        {"colorOneSpeedSelected", &m_colorOneSpeed}, {"colorTwoSpeedSelected", &m_colorTwoSpeed},
    };
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        bool matched = false;
        for (const auto &setting : settings) {
            if (key.contains(QLatin1String(setting.first))) {
                *setting.second = wholeNumber(it.value());
                matched = true;
                break;
            }
        }
        if (matched || !key.contains("messages") || !it.value().isArray())
            continue;
        // A new list replaces the old one entirely, even when the array is empty; elements that
        // are not objects are skipped.
        m_messages.clear();
        const QJsonArray ranges = it.value().toArray();
        for (const QJsonValue &range : ranges)
            if (range.isObject())
                m_messages.append(readRange(range.toObject()));
    }
}

QString Simulator::simulate(int speed)
{
    int color = 1;
    // With mode 3 and thresholds 50 and 70, speed 60 gives colour 2 and 75 gives 3; in mode 2, 75
    // stays at 2.
    if (m_colorMode > 1)
        color = speed >= m_colorOneSpeed ? 2 : 1;
    if (m_colorMode > 2 && speed >= m_colorTwoSpeed)
        color = 3;
    int index = -1;
    // No break on a match, so where ranges overlap the last one in the list wins.
    for (const MessageRange &range : qAsConst(m_messages))
        if (range.minSpeed <= speed && speed <= range.maxSpeed)
            index = range.index;
    // The keys of a JSON object are written in sorted order: blink, color, index.
    QJsonObject result{{"blink", speed >= m_blinkSpeed}, {"color", color}, {"index", index}};
    return QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
}
