/*
 * Keeps the curves that map ambient light to display luminosity and writes one out as the text of
 * a request. Curves sit in four maps, chosen by display kind and energy level, and are looked up
 * by colour within a map. luminosityMap makes that choice for both the setter and the getter, so
 * the two agree on where a curve lives. initAdvancedLuminosity overwrites the curves of colours 0
 * to 2, so custom curves have to be set after it.
 */
#include "qorvframe.h"

#include <QDebug>

namespace {

struct LuminosityPoint
{
    int key; // lux x 10
    int high;
    int low;
};

// The default curve of every display and colour.
const LuminosityPoint kDefaultCurve[] = {
    {10, 10, 5}, {50, 20, 10}, {100, 30, 15}, {500, 40, 20}, {1000, 50, 25}, {10000, 60, 30}, {99990, 70, 35},
};

} // namespace

QorvFrame::LuminosityCurve QorvFrame::defaultLuminosityCurve(int energy)
{
    LuminosityCurve curve;
    // Energy 1 selects the high column; other values select the low one.
    for (const LuminosityPoint &point : kDefaultCurve)
        curve.insert(point.key, energy == 1 ? point.high : point.low);
    return curve;
}

QorvFrame::LuminosityMap &QorvFrame::luminosityMap(int display, int energy)
{
    // Display 1 means numeric; other values lead to the text display maps.
    if (display == 1)
        return energy == 1 ? rgAdvLumNumericHigh : rgAdvLumNumericLow;
    return energy == 1 ? rgAdvLumTextHigh : rgAdvLumTextLow;
}

void QorvFrame::initAdvancedLuminosity()
{
    const LuminosityCurve high = defaultLuminosityCurve(1);
    const LuminosityCurve low = defaultLuminosityCurve(0);
    for (int colour = 0; colour < 3; ++colour) {
        rgAdvLumNumericHigh[colour] = high;
        rgAdvLumNumericLow[colour] = low;
        rgAdvLumTextHigh[colour] = high;
        rgAdvLumTextLow[colour] = low;
    }
}

void QorvFrame::setAdvancedLuminosity(int display, int energy, int colour, const LuminosityCurve &curve)
{
    luminosityMap(display, energy)[colour] = curve;
}

QorvFrame::LuminosityCurve QorvFrame::getAdvancedLuminosity(int display, int energy, int colour)
{
    if (display == 1) {
        qDebug().noquote() << (energy == 1 ? "Afficheur numerique : niveau haut :" : "Afficheur numerique : niveau bas:")
                           << colour;
    } else {
        qDebug().noquote() << (energy == 1 ? "Afficheur texte: niveau haut :" : "Afficheur texte: niveau bas :")
                           << colour << "(ignore - uniquement ambre)";
    }
    return luminosityMap(display, energy)[colour];
}

QString QorvFrame::getAdvancedLuminosityRequest(int display, int energy, int colour)
{
    const LuminosityCurve curve = getAdvancedLuminosity(display, energy, colour);
    QString fields = display != 0 ? QStringLiteral("N-%1").arg(colour) : QStringLiteral("T-0");
    fields += energy == 1 ? QStringLiteral("-H") : QStringLiteral("-L");
    // Keys are tenths of a lux, so they are divided by ten on output: key 50 with value 20 becomes
    // "-0005:20".
    for (auto it = curve.constBegin(); it != curve.constEnd(); ++it)
        fields += QStringLiteral("-%1:%2").arg(it.key() / 10, 4, 10, QLatin1Char('0')).arg(it.value(), 2, 10, QLatin1Char('0'));
    qDebug().noquote() << "Device=" << display << "Level=" << energy << "wColor=" << colour << fields;
    return fields;
}
