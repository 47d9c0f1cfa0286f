/*
 * Turns an answer from the sign into fields and records of QorvFrame. processAnswer settles the
 * fixed replies such as "OK" and "NO" itself, sends statistics bytes to parseStatistics and leaves
 * the rest to parseAnswer. That method splits the text at '-', checks token count and stem, lets
 * the record of the matching row parse the tokens and then calls the handler of that row. The
 * handlers share one signature and one token layout: 0 is "OK", 1 the stem, 2 the first value.
 * GPRS diagnostic answers hold several lines; each section's result joins a queue that
 * takeGprsDiagnosticStep empties. findFunctionCode and identifyPacket go from a text to a function
 * code.
 */
#include "qorvframe.h"

#include "aftyrec.h"
#include "idenrec.h"
#include "moltrec.h"
#include "setvrec.h"
#include "tricrec.h"
#include "statssummaryrecs.h"
#include "vyrpacket.h"
#include "logmask.h"

#include <QDebug>
#include <QVariantList>

#include <limits>

namespace {

// Token `index`, empty past the end: a row never reads beyond a short answer.
QString tok(const QStringList &tokens, int index)
{
    // Only the upper end is checked, so callers must pass an index of 0 or more.
    return index < tokens.size() ? tokens.at(index) : QString();
}

int integer(const QString &text)
{
    // Text that is no number, or one too large for int, gives 0. A handler that has to tell a real
    // 0 from garbage calls toInt with its own flag, as answerGaflm and answerGofst do.
    return text.toInt();
}

void stripLineEnd(QString &text)
{
    // LF is tested before CR, so "OK\r\n" loses both and becomes "OK". In the other order the CR
    // would still be hidden behind the LF and stay. At most one of each is removed.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
}

// A binary day answer ends where its line end starts. The engine takes off the last CR or
// LF it meets, so an answer ended by CR LF still holds its CR here; day data never end in
// either byte.
QByteArray withoutLineEnd(const QByteArray &bytes)
{
    // Unlike stripLineEnd this takes off a whole run of CR and LF in whatever order; bytes that
    // are nothing else give an empty array.
    int size = bytes.size();
    while (size > 0 && (bytes.at(size - 1) == '\r' || bytes.at(size - 1) == '\n'))
        --size;
    return bytes.left(size);
}

// Used together on the STATS_READ answer: the raw data are taken from byte 36 of the byte buffer,
// and tokens 0 to 6 stay text. A change of the header layout touches both values.
constexpr int kStatsReadHeaderBytes = 36;
constexpr int kStatsReadTextTokens = 7;

} // namespace

// Hands out a pointer into the table behind answerRows(), not a copy, so that table has to outlive
// the call. A code without a row gives null, which parseAnswer turns into a rejected answer.
const QorvFrame::AnswerRow *QorvFrame::answerRow(FunctionCode code)
{
    for (const AnswerRow &row : answerRows()) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// A false result has several causes; fAnswerRefused tells a plain "NO" of the sign from an empty,
// malformed or mismatched answer.
bool QorvFrame::processAnswer(FunctionCode code)
{
    // Cleared before the test for an empty buffer, so a refusal of an earlier request can't be
    // read as the result of this one.
    fAnswerRefused = false;
    if (szBuffer.isEmpty())
        return false;
    // Works on the member itself: the comparisons below need the bare text, and szBuffer stays
    // without its line end afterwards.
    stripLineEnd(szBuffer);
    // The erase of the statistics is confirmed only in its own words: a plain "OK" left over
    // from another request must not pass for it.
    if (szBuffer == QLatin1String("OK") || szBuffer == QLatin1String("OK-STORED"))
        return code != STATS_CLEAR;
    if (szBuffer == QLatin1String("OK-CLOSE")) {
        qDebug().noquote() << "End of connection confirmed by device [Ok]";
        return true;
    }
    if (szBuffer == QLatin1String("NO")) {
        fAnswerRefused = true;
        return false;
    }
    // The three-token reply is swapped for a four-token one, so that it takes the ordinary route
    // through parseAnswer. There answerStatsGcf finds "GCF" in token 2 and passes "30MNTE" to
    // setStatisticsMode.
    if (code == STATS_GCF && szBuffer == QLatin1String("OK-STATS-NOMEM"))
        szBuffer = QStringLiteral("OK-STATS-GCF-30MNTE");
    if (code == STATS_GET || code == STATS_GPS) {
        // Statistics answers carry bytes, not text: read them from the byte buffer.
        const int nul = binBuffer.indexOf('\0');
        // The bytes are cut at the first zero byte before the line end is removed, because a line
        // end standing in front of that zero would otherwise not be last. Latin-1 maps every byte
        // to exactly one character, so no value is lost on the way into the string.
        return parseStatistics(code, QString::fromLatin1(withoutLineEnd(nul < 0 ? binBuffer : binBuffer.left(nul))));
    }
    // parseAnswer edits its argument, so it gets a copy and szBuffer keeps the text as received,
    // less its line end.
    QString answer = szBuffer;
    return parseAnswer(code, answer);
}

// The exact count from rgExpectedTokens is accepted first. Otherwise the first row for the code
// decides alone; later rows for the same code are not tried.
bool QorvFrame::isTokenCountAccepted(FunctionCode code, int count) const
{
    // A code missing from the table yields 0. That can't match, since splitting even an empty text
    // while keeping empty parts gives one token, so such a code depends on its row below.
    const int expected = rgExpectedTokens.value(code, 0);
    if (count == expected)
        return true;
    for (const TokenCountRow &row : tokenCountRows()) {
        if (row.code != code)
            continue;
        // An alternative length relative to the table. With 5 expected and tablePlus 2, counts 5
        // and 7 pass but 6 does not; minimum, maximum and either are ignored for such a row.
        if (row.tablePlus != 0)
            return count == expected + row.tablePlus;
        // Only the two ends count here: minimum 3 and maximum 5 accept 3 and 5, but not 4.
        if (row.either)
            return count == row.minimum || count == row.maximum;
        // A plain range with both ends included; a negative maximum means no upper limit.
        return count >= row.minimum && (row.maximum < 0 || count <= row.maximum);
    }
    return false;
}

// Builds the word that must stand in token 1 of an answer to this code, which is how parseAnswer
// ties an answer to its request.
QString QorvFrame::answerStem(FunctionCode code) const
{
    // The version answers depend on the firmware and the current mode, not on the command word:
    // with nMode 2 the stem is "V2", and on V5 firmware it is "VI". A change of nMode between
    // request and answer therefore makes the answer fail.
    if (code == GETV || code == GETV_CUSTOM)
        return m_revision.isV5Firmware() ? QStringLiteral("VI") : QStringLiteral("V") + QString::number(nMode);
    const QString word = modelCommandWord(code);
    for (const StemRow &row : stemRows()) {
        // A row with a null stem means that the answer repeats the full command word.
        if (row.code == code)
            return row.stem ? QString::fromLatin1(row.stem) : word;
    }
    // Without a row the answer carries the command word less its first letter, so "GTEMP" would
    // expect "TEMP".
    return word.mid(1);
}

// Checks run from cheap to specific, and no field is stored until count, "OK" and stem have
// passed. The argument is edited in place: it loses its line end and, for GSTCH, its semicolons.
bool QorvFrame::parseAnswer(FunctionCode code, QString &answer)
{
    if (code == STATS_GET || code == STATS_GPS)
        return parseStatistics(code, answer);
    stripLineEnd(answer);
    // Done before the split, so that the parts between semicolons become tokens of their own and
    // are included in the count: "1;2" counts as two.
    if (code == GSTCH)
        answer.replace(QLatin1Char(';'), QLatin1Char('-'));

    // Empty parts are kept because the handlers go by position. "OK-X--5" gives four tokens with
    // an empty one at index 2; dropping it would move the 5 into the wrong field.
    const QStringList tokens = answer.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const int count = tokens.size();
    QVariantList data;
    data.reserve(count + 1);
    for (const QString &t : tokens)
        data << t;
    // Beyond the first seven tokens this answer is binary, and a data byte equal to '-' would have
    // split it at random. Those pieces are replaced by one byte array from binBuffer: 12 tokens
    // become 8 entries in data. Only data changes; tokens and count still describe the text split.
    if (code == STATS_READ && data.size() > kStatsReadTextTokens) {
        data.erase(data.begin() + kStatsReadTextTokens, data.end());
        data << withoutLineEnd(binBuffer.mid(kStatsReadHeaderBytes));
    }

    const bool countAccepted = isTokenCountAccepted(code, count);
    // LSTID may go on with a count outside the table, since a listing varies in length;
    // answerLstid makes the final decision.
    if (!countAccepted && code != LSTID) {
        qCritical().noquote().nospace() << "Frame(" << modelCommandWord(code) << ","
                                        << rgExpectedTokens.value(code, 0) << ")=" << count << " Packet ["
                                        << LogMask::loggable(answer) << "] don't match - rejected";
        return false;
    }
    // Needed for LSTID, which can get here with a single token; reading tokens.at(1) below would
    // then go out of bounds.
    if (count < 2)
        return false;
    if (tokens.at(0) != QLatin1String("OK"))
        return false;
    const QString stem = answerStem(code);
    // An answer that belongs to another request stops here, before it can overwrite fields of this
    // one.
    if (tokens.at(1) != stem) {
        qWarning().noquote() << "Frame" << stem << "not found [Failed]";
        return false;
    }

    const AnswerRow *row = answerRow(code);
    if (!row) {
        qWarning().noquote().nospace() << "Frame " << int(code) << " unknown. Please, contact your local reseller";
        return false;
    }
    // The listing answer only remembers whether its count was one it accepts.
    bool parsed = code == LSTID ? countAccepted : true;
    // RecordSlotCount serves as the mark for "no record". The handler then does all the storing,
    // and parsed keeps its starting value.
    if (row->slot != RecordSlotCount) {
        VyrPacket *packet = record(row->slot);
        if (!packet) {
            qWarning().noquote().nospace() << "Frame " << int(code) << " has no record - rejected";
            return false;
        }
        parsed = packet->parse(data);
    }
    // The handler runs even when the record failed to parse. It gets that result as its last
    // argument and has to look at it before relying on the record.
    return (this->*(row->handle))(tokens, answer, parsed);
}

// For answers whose whole content ends up in their record: nothing is left to store, so the
// record's result is the result.
bool QorvFrame::answerRecordOnly(const QStringList &, const QString &, bool parsed)
{
    return parsed;
}

// Each bus level is TTL only on the exact word; other text, or a missing token, switches it off.
bool QorvFrame::answerGcomm(const QStringList &t, const QString &, bool)
{
    setBusLevel1Ttl(tok(t, 2) == QLatin1String("TTL"));
    setBusLevel2Ttl(tok(t, 3) == QLatin1String("TTL"));
    setBusLevel3Ttl(tok(t, 4) == QLatin1String("TTL"));
    return true;
}

// Tokens 2 to 5 each hold "count:speed" for points 0 to 3. "12:50" in token 3 sets count 12 and
// speed 50 of point 1. A skipped entry leaves the former values of its point in place.
bool QorvFrame::answerGpnts(const QStringList &t, const QString &, bool)
{
    for (int i = 0; i < 4; ++i) {
        const QStringList pair = tok(t, 2 + i).split(QLatin1Char(':'));
        // An entry without its speed carries nothing to store.
        if (pair.size() != 2)
            continue;
        setPointsCount(ushort(i), ushort(integer(pair.at(0))));
        setPointsSpeed(ushort(i), ushort(integer(pair.at(1))));
    }
    return true;
}

// Stores nothing; the checks in parseAnswer have already confirmed the answer.
bool QorvFrame::answerGetid(const QStringList &, const QString &, bool)
{
    return true;
}

bool QorvFrame::answerGaflm(const QStringList &t, const QString &, bool)
{
    bool ok = false;
    const int value = tok(t, 2).toInt(&ok);
    // Tested before the narrowing cast: 65536 would otherwise be stored as 0. A refused value
    // leaves the luminosity as it was.
    if (!ok || value < 0 || value > 0xFFFF) {
        qWarning().noquote() << "Luminosity display conversion error " << tok(t, 2);
        return false;
    }
    wLuminosity = ushort(value);
    if (value == 0)
        fLuminosityAuto = true;
    qDebug().noquote() << "Luminosity adjusted";
    return true;
}

bool QorvFrame::answerGanlm(const QStringList &t, const QString &, bool)
{
    // The thresholds come in pairs: tokens 2 and 3 for level 0, 4 and 5 for level 1, 6 and 7 for
    // level 2.
    for (ushort level = 0; level < 3; ++level)
        setLuminosityThresholds(level, ushort(integer(tok(t, 2 + 2 * level))), ushort(integer(tok(t, 3 + 2 * level))));
    return true;
}

bool QorvFrame::answerGofst(const QStringList &t, const QString &, bool)
{
    QString text = tok(t, 2);
    // The sign arrives as a letter, because a '-' would have been taken for a separator by
    // parseAnswer. "M5" becomes "-5" and is stored as -5, "P3" becomes "+3" and is stored as 3.
    text.replace(QLatin1Char('M'), QLatin1Char('-'));
    text.replace(QLatin1Char('P'), QLatin1Char('+'));
    bool ok = false;
    const int value = text.toInt(&ok);
    // These are the limits of the 16-bit field; a value outside would change in the cast below.
    if (!ok || value < -32768 || value > 32767) {
        qWarning().noquote() << "Speed offset conversion error " << tok(t, 2);
        return false;
    }
    wSpeedOffset = short(value);
    return true;
}

bool QorvFrame::answerGafpw(const QStringList &t, const QString &, bool)
{
    // The first value is only logged; the threshold is the second one.
    qDebug().noquote() << "Transition de puissance d'affichage (ignored)" << integer(tok(t, 2));
    wPowerLevelThreshold = ushort(integer(tok(t, 3)));
    return true;
}

bool QorvFrame::answerGdgsmDiag(const QStringList &t, const QString &, bool)
{
    // The result is dropped on purpose of the flow: a section that is unknown or malformed doesn't
    // fail the answer, so processGprsDiagnosticAnswer goes on to the next line.
    parseGprsDiagStatus(tok(t, 2), tok(t, 3));
    return true;
}

// Character i of token 2 drives bit i, and only '0' clears it. A missing character counts as a
// fault: "010" sets bits 1, 3, 4 and 5, which is 58. Bits above 5 keep their value.
bool QorvFrame::answerGdflt(const QStringList &t, const QString &, bool)
{
    const QString flags = tok(t, 2);
    for (int i = 0; i < 6; ++i) {
        const ushort bit = ushort(1u << i);
        if (i < flags.size() && flags.at(i) == QLatin1Char('0'))
            wDeviceFaults &= ushort(~bit);
        else
            wDeviceFaults |= bit;
    }
    return true;
}

// The two texts are stored before the port is judged, so after a false result they are new while
// wGprsConfig2 still holds its former value.
bool QorvFrame::answerGgprs(const QStringList &t, const QString &, bool)
{
    szGprsConfig1 = tok(t, 2);
    bool ok = false;
    const uint port = tok(t, 3).toUInt(&ok);
    szGprsConfig3 = tok(t, 4);
    if (!ok || port > 0xFFFF) {
        qWarning().noquote() << "Speed offset conversion error " << tok(t, 3);
        return false;
    }
    wGprsConfig2 = ushort(port);
    return true;
}

bool QorvFrame::answerGpowrLevels(const QStringList &t, const QString &, bool)
{
    wPowerLevel1 = ushort(integer(tok(t, 2)));
    wPowerLevel2 = ushort(integer(tok(t, 3)));
    wPowerLevel3 = ushort(integer(tok(t, 4)));
    return true;
}

bool QorvFrame::answerGafst(const QStringList &t, const QString &, bool)
{
    fDisplayModeFlag = integer(tok(t, 2)) == 1;
    // Without this record the position is dropped and the answer still succeeds.
    if (MoltRec *molt = moltRecord())
        molt->setKnurlPosition(ushort(integer(tok(t, 3))));
    return true;
}

bool QorvFrame::answerGtemp(const QStringList &t, const QString &, bool)
{
    wTemperature = short(parseSpeedOffset(tok(t, 2)));
    wTemperatureMin = short(parseSpeedOffset(tok(t, 3)));
    wTemperatureMax = short(parseSpeedOffset(tok(t, 4)));
    return true;
}

// toFloat expects a decimal point whatever the system locale, and gives 0 for text it can't read.
bool QorvFrame::answerGbatt(const QStringList &t, const QString &, bool)
{
    setBatteryVoltage(tok(t, 2).toFloat());
    setBatteryVoltageMin(tok(t, 3).toFloat());
    setBatteryVoltageMax(tok(t, 4).toFloat());
    return true;
}

// Reads one luminosity curve with its display, colour and energy. The points are gathered in a
// local curve and handed over only when all of them are good, so a bad answer never leaves a
// half-filled curve behind.
bool QorvFrame::answerGaftb(const QStringList &t, const QString &, bool)
{
    int display = 0;
    const QString displayText = tok(t, 2);
    if (displayText == QLatin1String("T")) {
        display = 0;
    } else if (displayText == QLatin1String("N")) {
        display = 1;
    } else {
        // A display of a newer sign must not fail a whole read.
        qCritical().noquote() << "Unknown device - abort" << displayText;
        return true;
    }
    // Only display "N" reads its colour from token 3; for "T" that token is ignored and colour 2
    // is used.
    const int colour = display == 1 ? integer(tok(t, 3)) : 2;
    int energy = 0;
    bool failed = false;
    const QString energyText = tok(t, 4);
    if (energyText == QLatin1String("H")) {
        energy = 1;
    } else if (energyText != QLatin1String("L")) {
        qCritical().noquote() << "Unknown energy level" << energyText << "abort";
        failed = true;
    }
    LuminosityCurve curve;
    // Seven "lux:level" points are required, in tokens 5 to 11. "50:3" is entered as key 500 with
    // level 3.
    for (int i = 5; i <= 11 && !failed; ++i) {
        const QStringList pair = tok(t, i).split(QLatin1Char(':'));
        if (pair.size() != 2) {
            qCritical().noquote() << "Incorrect sub-field - abort" << tok(t, i);
            failed = true;
            break;
        }
        // The key is tenfold the lux value: widened first, so that a huge value is refused
        // rather than wrapped.
        const qint64 tenfold = qint64(integer(pair.at(0))) * 10;
        // For example, 300000000 gives 3000000000, beyond the int limit of 2147483647, and is
        // refused.
        if (tenfold < std::numeric_limits<int>::min() || tenfold > std::numeric_limits<int>::max()) {
            qCritical().noquote() << "Luminosity value out of range - abort" << tok(t, i);
            failed = true;
            break;
        }
        const int lux = int(tenfold);
        const int level = integer(pair.at(1));
        qDebug().noquote() << "ADVLUM record" << display << colour << energy << lux << level;
        curve.insert(lux, level);
    }
    // One bad point or energy letter rejects the whole table, and setAdvancedLuminosity is not
    // called.
    if (failed) {
        qCritical().noquote() << "Cannot set values for wDevice" << display << "color" << colour << "energy" << energy;
        return false;
    }
    setAdvancedLuminosity(display, energy, colour, curve);
    return true;
}

bool QorvFrame::answerGcfgw(const QStringList &t, const QString &, bool)
{
    setConfigurationWordText(tok(t, 2));
    return true;
}

bool QorvFrame::answerGsmid(const QStringList &t, const QString &, bool)
{
    remoteStatus.setSimIdentification(tok(t, 2));
    return true;
}

bool QorvFrame::answerGrevm(const QStringList &t, const QString &, bool)
{
    remoteStatus.setModemIdentification(tok(t, 2));
    return true;
}

bool QorvFrame::answerGfwup(const QStringList &t, const QString &, bool)
{
    remoteStatus.parseDownloadState(tok(t, 2));
    remoteStatus.parseFlashStatus(tok(t, 3));
    return true;
}

// Only an exact "1" counts as detected; a missing token reads as not detected.
bool QorvFrame::answerGdisc(const QStringList &t, const QString &, bool)
{
    fAntennaDetected = tok(t, 2) == QLatin1String("1");
    fNumericDisplayDetected = tok(t, 3) == QLatin1String("1");
    fTextDisplayDetected = tok(t, 4) == QLatin1String("1");
    return true;
}

// Tokens 2 and 3 are hour and minute, 5 to 7 are day, month and two-digit year: 07, 03, 24 becomes
// 07/03/2024. An invalid date or time is skipped separately, and the answer succeeds either way.
bool QorvFrame::answerGtime(const QStringList &t, const QString &, bool)
{
    // The date goes first: the drift compares full date-times.
    const QDate date = QDate::fromString(tok(t, 5) + QLatin1Char('/') + tok(t, 6) + QStringLiteral("/20") + tok(t, 7),
                                         QStringLiteral("dd/MM/yyyy"));
    if (date.isValid()) {
        setDeviceDate(date);
        qDebug().noquote() << "nouvelle date " << date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    const QString timeText = tok(t, 2) + QLatin1Char(':') + tok(t, 3);
    const QTime time = QTime::fromString(timeText, QStringLiteral("hh:mm"));
    if (!time.isValid()) {
        qCritical().noquote() << "Radar clock incorrect" << timeText;
    } else {
        // The time has to be set before the drift is computed, for the same reason as the date.
        // With a bad date the drift still runs on the date held before, but the sign's clock is
        // not noted.
        setDeviceTime(time);
        computeClockDrift(currentDateTime());
        // The pages may change dtDevice; the sign's own clock is kept apart, with the moment
        // it was read, so that the statistics know which of the sign's days still runs.
        if (date.isValid())
            noteSignClock(QDateTime(date, time));
    }
    return true;
}

bool QorvFrame::answerRdcfg(const QStringList &t, const QString &answer, bool)
{
    // Counts the characters up to and including the second '-': for "OK-ABC-" that is 2 + 3 + 2 =
    // 7. The orders are cut from the full answer, not from the tokens, so an order with a '-'
    // inside stays whole.
    const int header = tok(t, 0).size() + tok(t, 1).size() + 2;
    const QStringList parts = answer.mid(header).split(QLatin1Char('|'), Qt::KeepEmptyParts);
    qDebug().noquote() << "GRadarConf : taille de la liste=" << parts.size();
    if (!parts.isEmpty())
        qDebug().noquote() << "[GRadarConf] Stockage des ordres";
    // An answer without orders still gives one empty part, which is handed to setHeapBuffer like
    // the others.
    for (const QString &part : parts) {
        qDebug().noquote().nospace() << "[GRadarConf] Stockage de [" << part << "]";
        setHeapBuffer(part);
    }
    return true;
}

bool QorvFrame::answerLstid(const QStringList &t, const QString &, bool countAccepted)
{
    // An empty listing has nothing to prove it valid but its token count, so here that count
    // decides. With a first entry present, any length is accepted.
    if (tok(t, 2).isEmpty())
        return countAccepted;
    for (int i = 2; i < t.size(); ++i)
        setHeapBuffer(t.at(i));
    return true;
}

bool QorvFrame::answerGunid(const QStringList &t, const QString &, bool)
{
    setUnid(tok(t, 2));
    return true;
}

bool QorvFrame::answerGafcl(const QStringList &t, const QString &, bool)
{
    setMessageModuleText(tok(t, 2));
    return true;
}

bool QorvFrame::answerGmemt(const QStringList &t, const QString &, bool)
{
    setMemoryModuleText(tok(t, 2));
    return true;
}

bool QorvFrame::answerStatsGcf(const QStringList &t, const QString &, bool)
{
    if (tok(t, 2) == QLatin1String("GCF")) {
        // Without the mode field there is nothing to store; the mode is kept.
        if (t.size() > 3)
            setStatisticsMode(tok(t, 3));
        return true;
    }
    // Reached when the third token is not "GCF". The storage mode falls back to 0 and the answer
    // still counts as handled, so a sign without statistics doesn't fail a read.
    setStatisticsStorageMode(0);
    if (tok(t, 2) == QLatin1String("NOMEM"))
        qDebug().noquote() << "Carte sans mémoire - statistiques indisponibles";
    else
        qDebug().noquote() << "Incorrect subfield - abort";
    return true;
}

bool QorvFrame::answerGfeat(const QStringList &t, const QString &, bool)
{
    setSupportedFunctionsText(tok(t, 2));
    return true;
}

bool QorvFrame::answerStatsGdr(const QStringList &t, const QString &, bool)
{
    if (tok(t, 2) == QLatin1String("GDR")) {
        setStatisticsDirectionMode(parseStatisticsDirection(tok(t, 3)) ? 1 : 0);
    } else {
        // An unexpected word leads to direction mode 0 and not to a failure.
        qWarning().noquote() << "Unexpected value" << tok(t, 2) << "instead of " << "GDR - default direction selected";
        setStatisticsDirectionMode(0);
    }
    return true;
}

bool QorvFrame::answerGmtrl(const QStringList &t, const QString &, bool)
{
    setHardwareModel(tok(t, 2));
    setHardwareModelNumber(tok(t, 3));
    // Comes after both setters, so that the hardware test sees the model just received and not the
    // previous one.
    m_revision.setRadarDevice(isRadarHardware());
    // For this one model the model number doubles as the number of slaves.
    if (getHardwareModel() == QLatin1String("KAVRO"))
        setSlaves(ushort(integer(getHardwareModelNumber())));
    return true;
}

bool QorvFrame::answerStatsInfo(const QStringList &, const QString &, bool parsed)
{
    // The first day is fetched only after the record has parsed, so a failed answer leaves the
    // read date alone.
    if (parsed)
        setStatisticsReadDate(statsInfoRecord()->getFirstDay());
    return parsed;
}

bool QorvFrame::answerStatsGconf(const QStringList &, const QString &, bool parsed)
{
    // Setting the mode again passes it on to the recording-configuration record.
    if (parsed)
        setStatisticsDirectionMode(short(getStatisticsDirectionMode()));
    return parsed;
}

bool QorvFrame::answerGetv(const QStringList &, const QString &, bool parsed)
{
    if (parsed)
        syncTricolorSettings();
    return parsed;
}

bool QorvFrame::answerGiden(const QStringList &, const QString &, bool parsed)
{
    m_revision.setRevision(idenRecord()->getRevision());
    // From revision 500 on, the low eight function bits are all set and the reminder is switched
    // on; lower revisions leave both fields untouched.
    if (m_revision.revisionNumber() > 499) {
        wSupportedFunctions = 255;
        fDangerReminder = true;
    }
    return parsed;
}

// Copies the tri-colour flag from its own record into the SETV record, keeping the two in step. On
// failure the SETV flag is switched off, so no value from an earlier read survives.
bool QorvFrame::answerGtric(const QStringList &, const QString &, bool parsed)
{
    if (parsed) {
        setvRecord()->setTriColorMode(tricRecord()->getTriColor());
        return true;
    }
    qWarning().noquote() << "SETV middle speed not updated due to GTRIC decoding issue";
    setvRecord()->setTriColorMode(false);
    return false;
}

bool QorvFrame::answerGvers(const QStringList &t, const QString &, bool)
{
    // Only an answer with "RCP" updates name and revision; others are accepted without storing
    // anything.
    if (tok(t, 2) == QLatin1String("RCP")) {
        setDeviceName(tok(t, 2));
        setFirmwareRevision(tok(t, 3));
    }
    return true;
}

bool QorvFrame::answerGrdrm(const QStringList &t, const QString &, bool)
{
    setRadarModel(tok(t, 2));
    return true;
}

// Shared by answerGafne and answerGafte: bits is the number of flags to read and text picks the
// record's text or numeric set. The mode in token 2 must start with 'G', otherwise no flag is
// changed.
bool QorvFrame::answerDisplayDefaults(const QStringList &t, int bits, bool text)
{
    const QString mode = tok(t, 2);
    if (!mode.startsWith(QLatin1Char('G'))) {
        qCritical().noquote().nospace() << "Unexpected mode '" << mode.left(1) << "'";
        return false;
    }
    AftyRec *afty = aftyRecord();
    const QString flags = tok(t, 3);
    for (int i = 0; i < bits; ++i) {
        const ushort bit = ushort(1u << i);
        // As in answerGdflt, a missing flag is a fault: "01" read with 4 bits sets bits 1, 2 and
        // 3, which is 14.
        const bool fault = !(i < flags.size() && flags.at(i) == QLatin1Char('0'));
        if (text)
            afty->setTextDefaultBit(bit, fault);
        else
            afty->setNumericDefaultBit(bit, fault);
    }
    // Read back from the record, so the log shows what is held there and not what was sent.
    const ushort defaults = text ? afty->getTextDefaults() : afty->getNumericDefaults();
    for (int i = 0; i < bits; ++i) {
        const ushort bit = ushort(1u << i);
        qDebug().noquote() << (text ? "Text device default" : "numeric display default") << bit << bool(defaults & bit);
    }
    return true;
}

bool QorvFrame::answerGafne(const QStringList &t, const QString &, bool)
{
    return answerDisplayDefaults(t, 4, false);
}

bool QorvFrame::answerGafte(const QStringList &t, const QString &, bool)
{
    return answerDisplayDefaults(t, 5, true);
}

bool QorvFrame::answerGdyna(const QStringList &t, const QString &, bool)
{
    setDynamicDisplayEnabled(integer(tok(t, 2)) == 1);
    setDynamicCycle(ushort(integer(tok(t, 3))));
    setDynamicBlink(ushort(integer(tok(t, 4))));
    // Takes no arguments and works from the stored values, so the three setters have to run first.
    identifyDynamicPreset();
    return true;
}

bool QorvFrame::answerGflsh(const QStringList &t, const QString &, bool)
{
    // Each setter keeps its field and warns when the value lies outside its range.
    setFlashTriggerSpeed(ushort(integer(tok(t, 2))));
    setFlashPauseBefore(ushort(integer(tok(t, 3))));
    setFlashDuration(ushort(integer(tok(t, 4))));
    setFlashPauseAfter(ushort(integer(tok(t, 5))));
    setFlashPower(ushort(integer(tok(t, 6))));
    setFlashMessage(ushort(integer(tok(t, 7))));
    setFlashAutoMessage(ushort(integer(tok(t, 8))));
    return true;
}

// One buffer may hold several lines parted by CR. The fixed words only set the state, and a later
// one replaces an earlier: START followed by ENDED leaves 2. Other lines go through parseAnswer;
// the first that fails ends the loop, and lines after it are not read.
bool QorvFrame::processGprsDiagnosticAnswer(FunctionCode code)
{
    if (szBuffer.isEmpty()) {
        qDebug().noquote() << "GPRS Diagnostic command : [empty] (command ignored)";
        return false;
    }
    const QStringList parts = szBuffer.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String("OK-DGSM-NOSFW")) {
            qDebug().noquote() << "GPRS Diagnostic command : [abort] (command not supported)";
            nGprsDiagnosticState = 4;
        } else if (part == QLatin1String("OK-DGSM-START")) {
            qDebug().noquote() << "GPRS Diagnostic command : [start]";
            nGprsDiagnosticState = 1;
        } else if (part == QLatin1String("OK-DGSM-ENDED")) {
            qDebug().noquote() << "GPRS Diagnostic command : [end]";
            nGprsDiagnosticState = 2;
        } else if (part == QLatin1String("OK-DGSM-ERROR")) {
            qDebug().noquote() << "GPRS Diagnostic command : [error]";
            nGprsDiagnosticState = 8;
        } else {
            qDebug().noquote() << "GPRS Diagnostic command : parsing" << part;
            // parseAnswer needs text it may edit, while the list is constant.
            QString line = part;
            const bool parsed = parseAnswer(code, line);
            // A good line that isn't the last must not end the loop, or the sections after it
            // would never be read.
            if (i == parts.size() - 1 || !parsed)
                return parsed;
        }
    }
    return true;
}

// Each known section queues its step with its own result once its value is read, so that
// the diagnostics page shows a failed section as failed.
bool QorvFrame::parseGprsDiagStatus(const QString &section, const QString &value)
{
    // Each section has its own power of two as step: 1, 2, 4, 8 and 16. The return value says
    // whether the section could be read, not whether its test passed: a missing SIM card queues
    // step 2 with false and still returns true.
    int step = 0;
    bool result = false;
    if (section == QLatin1String("MODEM")) {
        step = 1;
        fModemOk = value == QLatin1String("1");
        result = fModemOk;
        qDebug().noquote() << (fModemOk ? "GPRS diagnostic : modem [Ok]" : "GPRS diagnostic : modem [Failed]");
    } else if (section == QLatin1String("SIMCD")) {
        step = 2;
        if (value == QLatin1String("OK")) {
            nSimStatus = 0;
            qDebug().noquote() << "GPRS Diagnostic : SIM card [Ok]";
        } else if (value == QLatin1String("NO")) {
            nSimStatus = 1;
            qDebug().noquote() << "GPRS Diagnostic : SIM [Failed] : SIM card (probably missing)";
        } else if (value == QLatin1String("PN")) {
            nSimStatus = 2;
            qDebug().noquote() << "GPRS Diagnostic : SIM [Failed] : PIN code incorrect";
        } else {
            nSimStatus = 4;
            qDebug().noquote() << "GPRS Diagnostic : SIM [Failed] : Please, contact your local reseller";
        }
        result = nSimStatus == 0;
    } else if (section == QLatin1String("NETWK")) {
        step = 4;
        // The value is one letter for the type and two characters for the level. A wrong length is
        // queued as a failed step here, because the common code at the end is skipped.
        if (value.size() != 3) {
            qDebug().noquote() << "GPRS Diagnostic : Incorrect network value - 3 bytes expected";
            nGprsDiagnosticStep = step;
            appendGprsDiagnosticStep(step, false);
            return false;
        }
        if (value.at(0) == QLatin1Char('N')) {
            nNetworkType = 1;
            qDebug().noquote() << "GPRS Diagnostic : Network type [Standard]";
        } else if (value.at(0) == QLatin1Char('R')) {
            nNetworkType = 2;
            qDebug().noquote() << "GPRS Diagnostic : Network type [Roaming]";
        } else {
            nNetworkType = 0;
            qDebug().noquote() << "GPRS Diagnostic : Network type [Unknown]";
        }
        const QString level = value.mid(1, 2);
        qDebug().noquote() << "GPRS Diagnostic : Network level" << level;
        // Overrules the type letter read above. "N23" gives type 1 and level 23, while "NNO" first
        // gets type 1 and then 4 with level 0, so its step is queued as failed.
        if (level == QLatin1String("NO")) {
            nNetworkLevel = 0;
            nNetworkType = 4;
            qDebug().noquote() << "GPRS Diagnostic : Network connection failed";
        } else {
            nNetworkLevel = integer(level);
        }
        result = nNetworkType == 1 || nNetworkType == 2;
    } else if (section == QLatin1String("DGPRS")) {
        step = 8;
        fGprsConnected = value == QLatin1String("OK");
        result = fGprsConnected;
        qDebug().noquote() << (fGprsConnected ? "GPRS Diagnostic : GPRS connection [Ok]"
                                              : "GPRS Diagnostic : GPRS connection [Failed]");
    } else if (section == QLatin1String("DSERV")) {
        step = 16;
        fServerConnected = value == QLatin1String("OK");
        result = fServerConnected;
        qDebug().noquote() << (fServerConnected ? "GPRS Diagnostic : Internet server connection [Ok]"
                                                : "GPRS Diagnostic : Internet server connection [Failed]");
    } else {
        // An unknown section queues no step and leaves the current step as it was.
        qDebug().noquote() << "parseGprsDiagStatus" << section << "unknown - ignored";
        return false;
    }
    nGprsDiagnosticStep = step;
    appendGprsDiagnosticStep(step, result);
    return true;
}

// Makes the step current and queues it as passed, whereas appendGprsDiagnosticStep only queues and
// takes the result from its caller.
void QorvFrame::pushGprsDiagnosticStep(int step)
{
    nGprsDiagnosticStep = step;
    rgGprsDiagnosticSteps.append(qMakePair(step, true));
}

void QorvFrame::appendGprsDiagnosticStep(int step, bool flag)
{
    rgGprsDiagnosticSteps.append(qMakePair(step, flag));
}

// Hands out the oldest step first and removes it. Either pointer may be null; the entry is removed
// all the same. With an empty queue the targets are not written.
bool QorvFrame::takeGprsDiagnosticStep(int *step, bool *flag)
{
    if (rgGprsDiagnosticSteps.isEmpty())
        return false;
    const QPair<qint32, bool> entry = rgGprsDiagnosticSteps.takeFirst();
    if (step)
        *step = entry.first;
    if (flag)
        *flag = entry.second;
    return true;
}

// Looks for a command word equal to the whole first token. GIDEN is also the answer when nothing
// fits, so the result alone doesn't show whether a word was found.
QorvFrame::FunctionCode QorvFrame::findFunctionCode(QString &text)
{
    qDebug().noquote() << "Internal request : " << LogMask::loggable(text);
    // Changes the caller's text and removes "OK-" wherever it occurs, not just at the start:
    // "OK-ABC-1" becomes "ABC-1".
    text.remove(QStringLiteral("OK-"));
    const QStringList tokens = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (tokens.isEmpty() || rgCommandWords.isEmpty())
        return GIDEN;
    for (auto it = rgCommandWords.cbegin(); it != rgCommandWords.cend(); ++it) {
        // STORE_DIRECTIVE has no word: an empty text must not find it.
        if (!it.value().isEmpty() && it.value() == tokens.first())
            return it.key();
    }
    return GIDEN;
}

// Matches by prefix, unlike findFunctionCode, so one text can fit several words: with "AB" and
// "ABC" in the table, "ABC-1" fits both and is rejected as ambiguous.
bool QorvFrame::identifyPacket(const QString &text, FunctionCode *code)
{
    const QString shown = LogMask::loggable(text);
    FunctionCode found = GIDEN;
    int matches = 0;
    for (auto it = rgCommandWords.cbegin(); it != rgCommandWords.cend(); ++it) {
        if (it.value().isEmpty() || !text.startsWith(it.value()))
            continue;
        if (matches == 0) {
            found = it.key();
            qDebug().noquote() << shown << "match" << it.value() << "First occurrence";
        } else {
            qDebug().noquote() << shown << "match" << it.value() << "New occurrence ...";
        }
        ++matches;
    }
    // Written before the matches are judged: the caller gets the first match, or GIDEN without
    // one, even when the result is false. Check the result before using the code.
    if (code)
        *code = found;
    if (matches > 1) {
        qCritical().noquote() << "Cannot identify precisely" << shown << "Multiples occurences occurred [Failed]";
        return false;
    }
    if (matches == 0) {
        qCritical().noquote() << "Cannot identify precisely" << shown << "No occurrence found [Failed]";
        return false;
    }
    qDebug().noquote() << "Packet" << shown << "identified" << int(found) << "[Ok]";
    if (text.startsWith(QLatin1Char('S'))) {
        QString copy = text;
        return parseAnswer(found, copy);
    }
    return true;
}
