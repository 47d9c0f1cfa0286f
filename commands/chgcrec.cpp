/*
 * Keeps the charger parameters in an array indexed by Parameter and takes ranges, defaults and
 * field widths from one table. The constructor loads the defaults, parse() replaces them with the
 * answer's values, and setRequest() writes the array out in the same order. Table row, array
 * element and answer token are matched by position alone, so a new parameter needs the same place
 * in the enum, the table and the line.
 */
#include "chgcrec.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr int kFirstToken = 2;
// Lies above each maximum in the table, the highest being 1480, so it cannot be confused with an
// accepted value.
constexpr short kConversionFailure = 32767;

// Rows must follow the Parameter enum. A missing row would still compile and leave a null label
// and a 0 to 0 range at the end.
const std::array<ChgcRec::ParameterRange, ChgcRec::ParameterCount> kParameters = {{
    {QT_TRANSLATE_NOOP("ChgcRec", "Courant de préconditionnement (CC)"), 8, 20, 10, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Courant de charge nominal"), 20, 50, 40, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Courant de détection de fin de charge"), 8, 15, 10, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Tension nécessaire au courant de préconditionnement"), 1000, 1200, 1100, 4},
    {QT_TRANSLATE_NOOP("ChgcRec", "Tension pour commencer un nouveau cycle de charge"), 1180, 1250, 1215, 4},
    {QT_TRANSLATE_NOOP("ChgcRec", "Tension nominale de charge boost en état CV"), 1400, 1480, 1450, 4},
    {QT_TRANSLATE_NOOP("ChgcRec", "Tension nominale de charge maintien en état FLOAT"), 1340, 1400, 1365, 4},
    {QT_TRANSLATE_NOOP("ChgcRec", "Coef. température pour tension de charge Float (pack 6 cellules)"), 5, 25, 18, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Coef. température pour tension de charge boost (pack 6 cellules)"), 5, 30, 24, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Température positive de coupure de la charge"), 35, 55, 50, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Température positive de reprise de la charge"), 30, 50, 45, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Température négative de coupure de la charge"), 10, 20, 18, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Température négative de reprise de la charge"), 5, 20, 15, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Temps maximum passé sans interruption dans l'état CC"), 5, 12, 10, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Temps maximum passé sans interruption dans l'état CV en mode secteur"), 2, 6, 4, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Temps maximum passé sans interuption dans l'état CV en mode solaire"), 2, 6, 2, 2},
    {QT_TRANSLATE_NOOP("ChgcRec", "Temps maximum passé quotidiennement dans l'état CV"), 3, 10, 7, 2},
}};
} // namespace

const ChgcRec::ParameterRange &ChgcRec::parameterRange(Parameter parameter)
{
    // at() throws std::out_of_range for ParameterCount. setValue() makes this call before it
    // indexes m_values, which has no such check.
    return kParameters.at(parameter);
}

QString ChgcRec::translatedLabel(Parameter parameter)
{
    // The French label is itself the lookup key, in the context used by the QT_TRANSLATE_NOOP
    // marks, so rewording a label cuts it off from its existing translations.
    return QCoreApplication::translate("ChgcRec", parameterRange(parameter).label);
}

ChgcRec::ChgcRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    setDefaults();
}

void ChgcRec::setDefaults()
{
    // Defaults pass through the range check of setValue() too: one outside its own range would be
    // refused and the old value would stay.
    for (int i = 0; i < ParameterCount; ++i)
        setValue(Parameter(i), kParameters.at(i).defaultValue);
}

bool ChgcRec::setValue(Parameter parameter, short value)
{
    const ParameterRange &range = parameterRange(parameter);
    if (parameter != PreconditionCurrent && (value < range.minimum || value > range.maximum)) {
        qDebug() << "Value out-of-bond" << value;
        return false;
    }
    m_values[parameter] = value;
    return true;
}

QString ChgcRec::setRequest()
{
    QString request = getSetWord();
    for (int i = 0; i < ParameterCount; ++i)
        request += QLatin1Char('-') + decimalField(m_values[i], kParameters.at(i).requestWidth);
    return storeRequest(request);
}

bool ChgcRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    for (int i = 0; i < ParameterCount; ++i) {
        const Parameter parameter = Parameter(i);
        const ParameterRange &range = kParameters.at(i);
        // The token follows from the position: BoostVoltage, index 5, is read from token 7.
        const short value = toShort(token(rgData, kFirstToken + i), range.minimum, range.maximum,
                                    translatedLabel(parameter), 10);
        // The failure value must be swapped for the default before setValue(). Otherwise the range
        // check would refuse it and keep the old value, and PreconditionCurrent, which has no such
        // check, would store 32767.
        setValue(parameter, value == kConversionFailure ? range.defaultValue : value);
    }
    return endParse();
}
