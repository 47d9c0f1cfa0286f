/*
 * Keeps what the device reports about its numeric and text displays and derives the message matrix
 * size from it. parse() first restores defaults, then the token count picks one of two readers:
 * one stores the display description as text, the other converts hardware check results field by
 * field, adding warnings without giving up the rest of the answer. Both set the resolution index,
 * which getMessageResolution() turns into rows and columns. Fault bits gather separately through
 * their own setters until reset() clears them.
 */
#include "aftyrec.h"

#include <QDebug>

namespace {
constexpr int kV5TokenCount = 16;

struct MatrixSize
{
    int rows;
    int columns;
};

// Message matrix by resolution index; anything outside the table uses kDefaultMatrix.
constexpr MatrixSize kMatrixSizes[] = {{16, 54}, {16, 64}, {16, 64}};
constexpr MatrixSize kDefaultMatrix = {16, 54};
constexpr int kMatrixCount = int(sizeof(kMatrixSizes) / sizeof(kMatrixSizes[0]));

struct ModelFamily
{
    const char *model;
    // Index into kMatrixSizes: 0 gives 16 x 54, 1 gives 16 x 64.
    int resolutionIndex;
};

constexpr ModelFamily kTextModels[] = {
    {"JU", 0}, {"KX", 1}, {"EL", 1}, {"ET", 1}, {"EF", 1},
};

// The match is exact and case-sensitive. An unlisted model gives -1, which getMessageResolution()
// answers with the default matrix.
int resolutionIndexOf(const QString &model)
{
    for (const ModelFamily &family : kTextModels) {
        if (model == QLatin1String(family.model))
            return family.resolutionIndex;
    }
    return -1;
}

// LED bins are 0 or 1; anything else becomes 0 with a log line.
ushort checkedLedBin(ushort bin, const char *name)
{
    // Callers cast parsed integers to ushort, so a token of -1 arrives here as 65535 and also ends
    // as 0.
    if (bin <= 1)
        return bin;
    qWarning().noquote() << name << "incorrect value" << bin << "[Ignored]";
    return 0;
}
} // namespace


QString AftyRec::setRequest()
{
    return storeRequest(getSetWord());
}

void AftyRec::reset()
{
    wNumericDefaults = 0;
    wTextDefaults = 0;
    szNumericModel = QStringLiteral("KX");
    szNumericColor = QStringLiteral("MO");
    szNumericRevision = QStringLiteral(" ");
    szTextResolution = QStringLiteral("0000");
    szTextRevision = QStringLiteral("5");
    // Goes through the setter so that the resolution index follows the model: KX gives 1.
    setTextDeviceModel(QStringLiteral("KX"));
}

bool AftyRec::parse(const QVariantList &rgData)
{
    // Done before the count is checked, so even a refused answer replaces the earlier description
    // with the defaults.
    reset();
    // The form is chosen by the count alone: 8 tokens describe the displays, 16 are V5 checks.
    if (!beginParseNamingAlternative(rgData, kV5TokenCount))
        return false;
    if (rgData.size() == kV5TokenCount)
        parseHardwareChecks(rgData);
    else
        parseDescription(rgData);
    return endParse();
}

void AftyRec::parseDescription(const QVariantList &rgData)
{
    szNumericModel = token(rgData, 2);
    szNumericColor = token(rgData, 3);
    szNumericRevision = token(rgData, 4);
    // Token 5 sets both the text model and the resolution index.
    setTextDeviceModel(token(rgData, 5));
    szTextResolution = token(rgData, 6);
    szTextRevision = token(rgData, 7);
}

// Converts one decimal token. On failure it adds a warning holding the raw token and leaves *value
// alone; the caller then skips its assignment, and the field keeps what it had.
bool AftyRec::readNumber(const QVariantList &rgData, int index, const char *message, int *value)
{
    bool ok = false;
    const int number = token(rgData, index).toInt(&ok, 10);
    if (!ok) {
        addWarning(3, QString::fromLatin1(message).arg(token(rgData, index)));
        return false;
    }
    *value = number;
    return true;
}

void AftyRec::parseHardwareChecks(const QVariantList &rgData)
{
    int value = 0;
    if (readNumber(rgData, 2, "Incorrect light sensor encoding %1 - [Continue]", &value))
        setLightSensor(ushort(value));
    if (readNumber(rgData, 3, "Incorrect numeric hardware config encoding %1 - [Continue]", &value)) {
        // Only 1 counts as read. A 7 gives false and a warning.
        fNumericConfigRead = value == 1;
        if (value < 0 || value > 1)
            addWarning(4, QStringLiteral("Hardware read status incorrect value %1 - [Ignored]").arg(value));
    }
    if (readNumber(rgData, 4, "Incorrect numeric driver ID encoding %1 - [Continue]", &value))
        wNumericDriverId = short(value);
    if (readNumber(rgData, 5, "Incorrect Numeric Green led bin encoding %1 - [Continue]", &value))
        setNumericGreenLedBin(ushort(value));
    if (readNumber(rgData, 6, "Incorrect Numeric Red led bin encoding %1 - [Continue]", &value))
        setNumericRedLedBin(ushort(value));

    // Token 7 is "integrity|status"; any other shape is skipped silently.
    const QString joined = token(rgData, 7);
    // Empty parts are kept so that "|1" still has two: the first fails as a number with a warning,
    // while the second is read normally.
    const QStringList parts = joined.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        bool ok = false;
        const int integrity = parts.at(0).toInt(&ok, 10);
        if (!ok) {
            addWarning(3, QStringLiteral("Incorrect numeric integrity test encoding %1 - [Continue]").arg(joined));
        } else {
            // The two halves have opposite senses: integrity is good at 0, status at 1. So "0|1"
            // sets both flags true and "1|0" sets both false.
            fNumericIntegrity = integrity == 0;
            if (integrity < 0 || integrity > 1) {
                fNumericIntegrity = false;
                addWarning(4, QStringLiteral("Numeric integrity test incorrect value %1 - [Ignored]").arg(integrity));
            }
        }
        const int status = parts.at(1).toInt(&ok, 10);
        if (!ok) {
            addWarning(3, QStringLiteral("Incorrect Text hardware status encoding %1 - [Continue]").arg(joined));
        } else {
            fTextHardwareStatus = status == 1;
            if (status < 0 || status > 1)
                addWarning(4, QStringLiteral("Text hardware status incorrect value %1 - [Ignored]").arg(status));
        }
    }

    szTextDetail1 = token(rgData, 8);
    if (readNumber(rgData, 9, "Incorrect Text integrity test encoding %1 - [Continue]", &value)) {
        if (value < 0 || value > 1) {
            wTextIntegrity = 0;
            addWarning(4, QStringLiteral("Text integrity test incorrect value %1 - [Ignored]").arg(value));
        } else {
            wTextIntegrity = ushort(value);
        }
    }
    szTextDetail2 = token(rgData, 10);
    szTextDetail3 = token(rgData, 11);
    if (readNumber(rgData, 12, "Incorrect Text light censort type 1 encoding %1 - [Continue]", &value))
        wTextLightSensor1 = ushort(value);
    if (readNumber(rgData, 13, "Incorrect Text light censort type 2 encoding %1 - [Continue]", &value))
        wTextLightSensor2 = ushort(value);
    if (readNumber(rgData, 14, "Incorrect Text #1 amber led bin encoding %1 - [Continue]", &value))
        setTextAmberLedBin(ushort(value));
    if (readNumber(rgData, 15, "Incorrect Text #2 red led bin encoding %1 - [Continue]", &value))
        setTextRedLedBin(ushort(value));
    // This form names no text model, so the index is fixed at the 16 x 64 matrix.
    wResolutionIndex = 1;
}

// Stores any name and returns true, even for an unknown model; only the index shows that no family
// matched.
bool AftyRec::setTextDeviceModel(const QString &model)
{
    szTextModel = model;
    wResolutionIndex = resolutionIndexOf(model);
    if (model != QLatin1String("JU")) {
        qDebug() << "bool AftyRec::setTextDeviceModel(const QString&)"
                 << (wResolutionIndex < 0 ? "no known family" : "64-column family");
    }
    return true;
}

// Indexes above 2 become -1 with a log line. Negative ones are stored unchanged and, like -1, lead
// to the default matrix.
void AftyRec::setResolutionIndex(int index)
{
    if (index <= 2) {
        wResolutionIndex = index;
        return;
    }
    wResolutionIndex = -1;
    qWarning() << "Resolution" << index << "not supported - No device value selected";
}

// Index 1 gives 16 rows and 64 columns; -1 gives 16 and 54. Both pointers are written without a
// check, so neither may be null.
void AftyRec::getMessageResolution(int *rows, int *columns) const
{
    qDebug() << "Msg resolution index" << wResolutionIndex;
    MatrixSize size = kDefaultMatrix;
    if (wResolutionIndex >= 0 && wResolutionIndex < kMatrixCount)
        size = kMatrixSizes[wResolutionIndex];
    else
        qDebug() << "Specifying default resolution";
    *rows = size.rows;
    *columns = size.columns;
}

// Returns the bit when the fault is present, otherwise 0. Bits add up: faults 1 and 4 leave a mask
// of 5, and a later call with no fault does not clear them.
ushort AftyRec::setNumericDefaultBit(ushort bit, bool fault)
{
    if (!fault)
        return 0;
    wNumericDefaults |= bit;
    return bit;
}

void AftyRec::setTextDefaultBit(ushort bit, bool fault)
{
    if (fault)
        wTextDefaults |= bit;
}

bool AftyRec::setNumericDeviceModel(const QString &model)
{
    szNumericModel = model;
    return true;
}

bool AftyRec::setNumericDeviceColor(const QString &color)
{
    szNumericColor = color;
    return true;
}

bool AftyRec::setNumericDeviceRevision(const QString &revision)
{
    szNumericRevision = revision;
    return true;
}

bool AftyRec::setTextDeviceResolution(const QString &resolution)
{
    szTextResolution = resolution;
    return true;
}

bool AftyRec::setTextDeviceRevision(const QString &revision)
{
    szTextRevision = revision;
    return true;
}

// Accepts 0 to 2. A larger value leaves the stored state as it was, while 0 is logged and still
// stored.
void AftyRec::setLightSensor(ushort state)
{
    if (state > 2) {
        qWarning() << "Light censor incorrect value" << state << "[Ignored]";
        return;
    }
    if (state == 0)
        qDebug() << "Light sensor not detected or in error";
    wLightSensor = state;
}

// Unlike the light sensor, a wrong bin does not keep the earlier value: it is overwritten with 0.
// The other three bin setters do the same.
void AftyRec::setNumericGreenLedBin(ushort bin)
{
    wNumericGreenLedBin = checkedLedBin(bin, "Green led bin");
}

void AftyRec::setNumericRedLedBin(ushort bin)
{
    wNumericRedLedBin = checkedLedBin(bin, "Red led bin");
}

void AftyRec::setTextAmberLedBin(ushort bin)
{
    wTextAmberLedBin = checkedLedBin(bin, "Text Amber led bin");
}

void AftyRec::setTextRedLedBin(ushort bin)
{
    wTextRedLedBin = checkedLedBin(bin, "Text Red led bin");
}
