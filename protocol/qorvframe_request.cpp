/*
 * Turns a function code into the one-line text command for the sign. buildRequest looks up the
 * code's row, and the row's kind decides where the text comes from: the command word, a record, a
 * format method or the queue of waiting directives. Whatever the source, the text is first built
 * in a local string and checked, and only then handed to the caller. The format methods read the
 * frame's settings and records, and some write to a record first, so building a request can change
 * state.
 */
#include "qorvframe.h"

#include "fwrvrec.h"
#include "idenrec.h"
#include "powrrec.h"
#include "setvrec.h"
#include "tricrec.h"
#include "vyrpacket.h"

#include <QDebug>

namespace {

// The width is a minimum, not a limit: 7 in width 3 gives 007, but 1234 in width 3 stays 1234.
// Keeping a field to its size is up to whoever supplies the value.
QString zeroPadded(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A request is one line: a break or a NUL inside an inserted text would end it early
// and let the rest reach the sign as a command of its own.
bool hasLineControl(const QString &request)
{
    for (const QChar c : request) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return true;
    }
    return false;
}

// The command word a directive starts with, for log lines that must not show its text.
QString directiveWord(const QString &directive)
{
    // For SOFST-P5 the head is SOFST. It is shown only when findFunctionCode knows it, because an
    // unknown head could itself be part of the text that must stay out of the log.
    const QString head = directive.section(QLatin1Char('-'), 0, 0);
    return !head.isEmpty() && QorvFrame::findFunctionCode(head, nullptr) ? head : QStringLiteral("of an unknown command");
}

} // namespace

// Returns the first row with this code, or null when the table has none, which buildRequest turns
// into a plain false. The pointer leads into the table itself, so the caller must not delete it.
const QorvFrame::RequestRow *QorvFrame::requestRow(FunctionCode code)
{
    for (const RequestRow &row : requestRows()) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// Returns false when the code has no row, request is null, the source refuses or the text fails
// the final check; *request then keeps its old value.
bool QorvFrame::buildRequest(ushort mode, FunctionCode code, QString *request)
{
    // The answer time-out of the coming exchange is set whatever the code.
    setTimeoutForFunction(code);
    const RequestRow *row = requestRow(code);
    if (!row || !request)
        return false;

    const QString word = modelCommandWord(code);
    QString text;
    switch (row->kind) {
    case RequestWord:
        text = word;
        break;
    case RequestWordSuffix:
        text = word + QLatin1String(row->suffix);
        break;
    case RequestRecordGet:
    case RequestRecordSet: {
        VyrPacket *packet = record(row->slot);
        if (!packet) {
            qWarning().noquote() << "Request" << word << "has no record - not built";
            return false;
        }
        text = row->kind == RequestRecordGet ? packet->getRequest() : packet->setRequest();
        // An empty text is how a record refuses. The format methods that end in a record's request
        // apply the same test.
        if (text.isEmpty()) {
            qWarning().noquote() << "Request" << word << "refused by its record";
            return false;
        }
        break;
    }
    case RequestFormatted:
        // The format method writes into the local text, so a refusal halfway cannot leave a
        // partial command with the caller. Its reason, if any, is logged by the method itself.
        if (!(this->*(row->format))(mode, code, &text))
            return false;
        break;
    case RequestHeapPeek:
        // With an empty queue the caller's text is left as it was.
        if (!takeHeapDirective(&text, false))
            return true;
        qDebug().noquote().nospace() << "Directive récupérée dans la pile=[" << text << "]";
        break;
    // Unlike the peek above, this takes the directive off the queue at once. The result is the
    // command word, a dash and the directive, or the bare word when nothing was queued.
    case RequestHeapTake: {
        QString directive;
        text = word;
        if (takeHeapDirective(&directive, true))
            text += QLatin1Char('-') + directive;
        break;
    }
    }

    // The check stands after the switch so that it covers each kind of source, including names and
    // passwords inserted by the format methods.
    if (hasLineControl(text)) {
        // The text may hold a password: name the command only.
        qWarning().noquote() << "Request" << word << "refused: line break or NUL in its text";
        // A refused directive leaves the queue, so that the next one can be sent.
        if (row->kind == RequestHeapPeek) {
            rgHeapBuffer.removeFirst(); // sent as it stands, it was still queued
            qWarning().noquote() << "Queued directive" << directiveWord(text) << "dropped";
        } else if (row->kind == RequestHeapTake) {
            qWarning().noquote() << "Queued directive for" << word << "dropped";
        }
        return false;
    }
    *request = text;
    return true;
}

bool QorvFrame::formatAdminScomm(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("ADMIN$SCOMM-RAD%1-AFN%2-AFT%3").arg(getBusLevel1(), getBusLevel2(), getBusLevel3());
    return true;
}

bool QorvFrame::formatStime(ushort, FunctionCode, QString *request)
{
    // The clock is read once, so that date and time belong to the same instant even around
    // midnight. Qt counts weekdays from 1 for Monday to 7 for Sunday, and the year is sent as its
    // distance from 2000, so 2024 becomes 24.
    const QDateTime now = currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    *request = QStringLiteral("STIME-%1-%2-%3-%4-%5-%6")
                   .arg(zeroPadded(time.hour(), 2), zeroPadded(time.minute(), 2),
                        QString::number(date.dayOfWeek()), zeroPadded(date.day(), 2),
                        zeroPadded(date.month(), 2), zeroPadded(date.year() - 2000, 2));
    qDebug().noquote() << "szBuffer=" << *request << " date=" << date.toString(Qt::ISODate);
    return true;
}

bool QorvFrame::formatSpnts(ushort, FunctionCode, QString *request)
{
    // Each of the four points adds a dash, its count, a colon and its speed: a count of 3 at speed
    // 50 adds -3:50.
    QString text = QStringLiteral("SPNTS");
    for (ushort i = 0; i < 4; ++i)
        text += QLatin1Char('-') + zeroPadded(getPointsCount(i), 1) + QLatin1Char(':') + zeroPadded(getPointsSpeed(i), 2);
    *request = text;
    return true;
}

bool QorvFrame::formatSaflm(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SAFLM-") + zeroPadded(getLuminosity(), 3);
    return true;
}

bool QorvFrame::formatSanlm(ushort, FunctionCode, QString *request)
{
    // Each level adds its low and high threshold. The first two levels use three digits and the
    // last one four, so 20 is written 020 there and 0020 here at the end.
    QString text = QStringLiteral("SANLM");
    for (ushort level = 0; level < 3; ++level) {
        const int width = level < 2 ? 3 : 4;
        ushort low = 0;
        ushort high = 0;
        getLuminosityThresholds(level, &low, &high);
        text += QLatin1Char('-') + zeroPadded(low, width) + QLatin1Char('-') + zeroPadded(high, width);
    }
    *request = text;
    return true;
}

// The sign is sent as a letter: 5 gives SOFST-P5 and -3 gives SOFST-M3. Zero falls in the M branch
// and gives SOFST-M0. parseSpeedOffset reads the same letters back.
bool QorvFrame::formatSofst(ushort, FunctionCode, QString *request)
{
    // The field has one digit: a wider offset would reach the sign as another value.
    const int offset = getSpeedOffset();
    if (offset < -9 || offset > 9) {
        qWarning().noquote() << "Speed offset" << offset << "out of range -9..9 - SOFST not sent";
        return false;
    }
    *request = QStringLiteral("SOFST-") + (offset > 0 ? QLatin1Char('P') : QLatin1Char('M')) + QString::number(qAbs(offset));
    return true;
}

bool QorvFrame::formatSafpw(ushort, FunctionCode, QString *request)
{
    // The low threshold lives in the power record and the other one in the frame, so without that
    // record there is no request.
    const PowrRec *power = powrRecord();
    if (!power)
        return false;
    *request = QStringLiteral("SAFPW-%1-%2").arg(zeroPadded(power->getLowThreshold(), 3),
                                                  zeroPadded(getPowerLevelThreshold(), 3));
    return true;
}

bool QorvFrame::formatSdyna(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SDYNA-%1-%2-%3").arg(fDynamicDisplay ? 1 : 0).arg(zeroPadded(getDynamicCycle(), 2),
                                                                                zeroPadded(getDynamicBlink(), 2));
    return true;
}

// The middle field is reduced to its last digit, so 12 goes out as 2.
bool QorvFrame::formatSgprs(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SGPRS-%1-%2-%3").arg(getGprsConfig1(), QString::number(getGprsConfig2() % 10), getGprsConfig3());
    return true;
}

bool QorvFrame::formatPowr(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("POWR-%1-%2-%3").arg(zeroPadded(getPowerLevel1(), 3), zeroPadded(getPowerLevel2(), 3),
                                                   zeroPadded(getPowerLevel3(), 3));
    return true;
}

bool QorvFrame::formatSafst(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SAFST-") + (getDisplayModeFlag() ? QLatin1Char('1') : QLatin1Char('0'));
    return true;
}

bool QorvFrame::formatSflsh(ushort, FunctionCode, QString *request)
{
    // A disabled flash is sent as trigger speed 255, the same value that setFlashTriggerSpeed
    // takes as off. The other fields keep their settings.
    const int trigger = isFlashEnabled() ? getFlashTriggerSpeed() : 255;
    *request = QStringLiteral("SFLSH-%1-%2-%3-%4-%5-%6-%7")
                   .arg(zeroPadded(trigger, 3), zeroPadded(getFlashPauseBefore(), 1), zeroPadded(getFlashDuration(), 1),
                        zeroPadded(getFlashPauseAfter(), 1), zeroPadded(getFlashPower(), 2),
                        zeroPadded(getFlashMessage(), 2), zeroPadded(getFlashAutoMessage(), 2));
    return true;
}

// The word goes out as eight upper-case hexadecimal digits, so 0x1a2b gives SCFGW-00001A2B.
bool QorvFrame::formatScfgw(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SCFGW-%1").arg(getConfigurationWord(), 8, 16, QLatin1Char('0')).toUpper();
    return true;
}

// Both values go in through a single arg call. Two chained calls would take a percent sign and
// digit inside the password for a placeholder.
bool QorvFrame::formatSbtpw(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("SBTPW-%1-%2").arg(getSessionPassword(), zeroPadded(getSessionWatchdog(), 3));
    return true;
}

bool QorvFrame::formatStatisticsDay(ushort, FunctionCode code, QString *request)
{
    // An invalid date gives an empty field.
    *request = modelCommandWord(code) + QLatin1Char('-')
               + getStatisticsReadDate().toString(QStringLiteral("ddMMyy"));
    return true;
}

bool QorvFrame::formatStatsScf(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("STATS-SCF-") + getStatisticsModeCode();
    return true;
}

bool QorvFrame::formatStatsSdr(ushort, FunctionCode, QString *request)
{
    *request = QStringLiteral("STATS-SDR-") + getStatisticsDirectionCode();
    return true;
}

bool QorvFrame::formatSetv(ushort, FunctionCode, QString *request)
{
    // The speed record does not look up the revision or the tri-colour setting here; both are
    // copied into it just before it builds its text, so that they match the other records.
    // Revision 400 sets the first flag only, 500 sets both.
    SetvRec *setv = setvRecord();
    const int revision = DeviceRevision::revisionNumber(idenRecord()->getRevision());
    setv->setAbove399(revision > 399);
    setv->setAbove499(revision > 499);
    setv->setTriColorMode(tricRecord()->getTriColor());
    *request = setv->setRequest();
    return !request->isEmpty();
}

bool QorvFrame::formatGetv(ushort mode, FunctionCode, QString *request)
{
    // The requested mode is set on the speed record only. The frame's nMode does not follow, so
    // the two can differ until the next call of setMode.
    setvRecord()->setMode(mode);
    *request = setvRecord()->getRequest();
    return !request->isEmpty();
}

bool QorvFrame::formatIdentification(ushort, FunctionCode code, QString *request)
{
    *request = modelCommandWord(code) + QLatin1Char('-') + idenRecord()->getIdentification();
    return true;
}

bool QorvFrame::formatStric(ushort, FunctionCode, QString *request)
{
    // The speeds are read per mode, so neither the model's mode nor the speed record's moves.
    const SetvRec *setv = setvRecord();
    TricRec *tric = tricRecord();
    // The limit is exclusive. Threshold and middle speed of each mode are copied over before
    // setRequest, which would otherwise work from older positions.
    const int limit = getModeLimit(idenRecord()->getRevision());
    for (int m = 1; m < limit; ++m) {
        tric->setPositionSpeed(m, quint8(setv->getSpeedThreshold(m)));
        tric->setPositionOffset(m, quint8(setv->getMidDisplaySpeed(m)));
    }
    *request = tric->setRequest();
    return !request->isEmpty();
}

bool QorvFrame::formatGfwrv(ushort, FunctionCode, QString *request)
{
    // The index is put back to 0 before the record builds its text, so an earlier position cannot
    // carry over into this request.
    fwrvRecord()->setIndice(0);
    *request = fwrvRecord()->setRequest();
    return !request->isEmpty();
}
