#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// Predicts what a sign shows for a vehicle speed (blinking, colour 1 to 3, message index)
// from a JSON description of its display settings. Settings accumulate over init calls:
// each call changes only the fields its JSON names.
class Simulator : public QObject
{
    Q_OBJECT
public:
    // One message and the speeds, inclusive, for which it shows. A field missing from the
    // JSON object keeps its default: no index and a range that matches no speed.
    struct MessageRange
    {
        int index = -1;
        int minSpeed = 0;
        int maxSpeed = -1;
    };

    Simulator() = default;

    // Keys are matched by the word they contain ("colorMode", "blinkSpeedSelected", ...);
    // a text that is not a JSON object changes nothing.
    Q_INVOKABLE void init(QString json);
    // {"blink", "color", "index"} as indented JSON text.
    Q_INVOKABLE QString simulate(int speed);

    int colorMode() const { return m_colorMode; }
    int blinkSpeed() const { return m_blinkSpeed; }
    int colorOneSpeed() const { return m_colorOneSpeed; }
    int colorTwoSpeed() const { return m_colorTwoSpeed; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    QVector<MessageRange> messages() const { return m_messages; }

private:
    int m_colorMode = 0;
    int m_blinkSpeed = 0;
    int m_colorOneSpeed = 0;
    int m_colorTwoSpeed = 0;
    int m_minSpeed = 0;
    int m_maxSpeed = 0;
    QVector<MessageRange> m_messages;
};
