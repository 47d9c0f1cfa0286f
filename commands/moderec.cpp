/*
 * Translates the display settings between member values and the keywords of the protocol, in both
 * directions. Three settings use the position of a keyword in its list as the member value, while
 * the flash keyword stands for a combination of flags. setRequest joins the four codes in the
 * order in which parse reads them back. A keyword that parse does not know raises a warning and
 * leaves its member as it was.
 */
#include "moderec.h"

namespace {
constexpr int kAnswerTokens = 6;
// Position of "PTS" in kDisplayModes; the two must change together.
constexpr int kPtsMode = 1;

// Keyword lists, indexed by the member value.
const char *const kSpeedReferences[] = {"ABS", "DIF"};
// The order fixes the numbers that callers store and read, so moving an entry changes the meaning
// of existing values.
const char *const kDisplayModes[] = {"SML", "PTS", "CSG", "SMH", "NON"};
const char *const kUnits[] = {"KM", "ML", "NO"};

// One row for each combination of scheduled and blinking with the flash on. flashCode searches the
// rows by flags, parseFlash by keyword.
struct FlashKeyword
{
    const char *keyword;
    bool enabled;
    bool scheduled;
    bool blinking;
};

// "PRM" is the flash switched off, whatever the other two flags.
const FlashKeyword kFlashKeywords[] = {
    {"CLS", true, true, true},
    {"PHS", true, true, false},
    {"CLA", true, false, true},
    {"PHA", true, false, false},
};
const char kFlashOff[] = "PRM";

// N comes from the array itself, so a longer list needs no other change. The match is
// case-sensitive: "KM" gives 0, "km" gives -1.
template <int N>
int keywordIndex(const char *const (&keywords)[N], const QString &text)
{
    for (int index = 0; index < N; ++index) {
        if (text == QLatin1String(keywords[index]))
            return index;
    }
    return -1;
}

// The setters accept any ushort, so an index past the end falls back to the first keyword: unit 7
// is sent as "KM".
template <int N>
QString keywordOf(const char *const (&keywords)[N], int index)
{
    return QLatin1String(keywords[index >= 0 && index < N ? index : 0]);
}
} // namespace


QString ModeRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString ModeRec::speedReferenceCode() const
{
    return keywordOf(kSpeedReferences, m_speedReference);
}

QString ModeRec::displayModeCode() const
{
    return keywordOf(kDisplayModes, m_displayMode);
}

QString ModeRec::unitCode() const
{
    return keywordOf(kUnits, m_unit);
}

QString ModeRec::flashCode() const
{
    // This test must come first, because the loop compares only the other two flags and would find
    // a row for a flash that is off.
    if (!m_flashEnabled)
        return QLatin1String(kFlashOff);
    for (const FlashKeyword &flash : kFlashKeywords) {
        if (flash.scheduled == m_flashScheduled && flash.blinking == m_flashBlinking)
            return QLatin1String(flash.keyword);
    }
    // The four rows cover both values of both flags, so the loop returns before this point unless
    // a row is removed.
    return QLatin1String(kFlashOff);
}

QString ModeRec::setRequest()
{
    const QString request = getSetWord() + QLatin1Char('-') + speedReferenceCode() + QLatin1Char('-')
        + displayModeCode() + QLatin1Char('-') + flashCode() + QLatin1Char('-') + unitCode();
    return storeRequest(request);
}

void ModeRec::addIncorrectField(const QString &text)
{
    addWarning(4, QStringLiteral("Incorrect field %1").arg(text));
}

void ModeRec::parseSpeedReference(const QString &text)
{
    const int index = keywordIndex(kSpeedReferences, text);
    if (index < 0)
        addIncorrectField(text);
    else
        m_speedReference = ushort(index);
}

void ModeRec::parseDisplayMode(const QString &text)
{
    const int index = keywordIndex(kDisplayModes, text);
    if (index < 0) {
        addIncorrectField(text);
    } else if (index == kPtsMode && isV5Firmware()) {
        // A V5 sign that answers "PTS" ends up with mode 0, "SML", and a warning.
        addWarning(7, QStringLiteral("Display mode %1 not supported by V5 firmware").arg(text));
        m_displayMode = 0;
    } else {
        m_displayMode = ushort(index);
    }
}

void ModeRec::parseFlash(const QString &text)
{
    // The answer never changes the blinking flag: only the set request carries it.
    if (text == QLatin1String(kFlashOff)) {
        m_flashEnabled = false;
        m_flashScheduled = false;
        return;
    }
    for (const FlashKeyword &flash : kFlashKeywords) {
        if (text == QLatin1String(flash.keyword)) {
            // "PHS" and "PHA" differ in scheduled alone; the blinking column is skipped here.
            m_flashEnabled = flash.enabled;
            m_flashScheduled = flash.scheduled;
            return;
        }
    }
    addIncorrectField(text);
}

void ModeRec::parseUnit(const QString &text)
{
    const int index = keywordIndex(kUnits, text);
    if (index < 0)
        addIncorrectField(text);
    else
        m_unit = ushort(index);
}

bool ModeRec::parse(const QVariantList &rgData)
{
    // The device model checks the count; a shorter list is still read only as far as it goes.
    beginParse(rgData, 0);
    // The handlers stand in token order, the first one taking token 2; setRequest must keep the
    // same order.
    void (ModeRec::*const fields[])(const QString &) = {
        &ModeRec::parseSpeedReference, &ModeRec::parseDisplayMode, &ModeRec::parseFlash, &ModeRec::parseUnit};
    int index = 2;
    for (auto field : fields) {
        // With four tokens the speed reference and display mode are read, then one warning ends
        // the loop and flash and unit keep their earlier values.
        if (index >= rgData.size()) {
            addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kAnswerTokens));
            break;
        }
        (this->*field)(token(rgData, index++));
    }
    return endParse();
}
