#include "qorvframe.h"

#include "powrrec.h"
#include "vyrpacket.h"

#include <QDebug>

namespace {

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

} // namespace

const QorvFrame::RequestRow *QorvFrame::requestRow(FunctionCode code)
{
    for (const RequestRow &row : requestRows()) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

bool QorvFrame::buildRequest(ushort mode, FunctionCode code, QString *request)
{
    Q_UNUSED(mode) // only the speed-threshold reads use it
    // The answer time-out of the coming exchange is set whatever the code.
    setTimeoutForFunction(code);
    const RequestRow *row = requestRow(code);
    if (!row || !request)
        return false;

    const QString word = rgCommandWords.value(code, commandWord(code));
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
        if (text.isEmpty()) {
            qWarning().noquote() << "Request" << word << "refused by its record";
            return false;
        }
        break;
    }
    case RequestFormatted:
        if (!(this->*(row->format))(code, &text))
            return false;
        break;
    case RequestHeapPeek:
        // With an empty queue the caller's text is left as it was.
        if (!takeHeapDirective(&text, false))
            return true;
        qDebug().noquote().nospace() << "Directive récupérée dans la pile=[" << text << "]";
        break;
    case RequestHeapTake: {
        QString directive;
        text = word;
        if (takeHeapDirective(&directive, true))
            text += QLatin1Char('-') + directive;
        break;
    }
    }

    if (hasLineControl(text)) {
        // The text may hold a password: name the command only.
        qWarning().noquote() << "Request" << word << "refused: line break or NUL in its text";
        return false;
    }
    *request = text;
    return true;
}

bool QorvFrame::formatAdminScomm(FunctionCode, QString *request) const
{
    *request = QStringLiteral("ADMIN$SCOMM-RAD%1-AFN%2-AFT%3").arg(getBusLevel1(), getBusLevel2(), getBusLevel3());
    return true;
}

bool QorvFrame::formatStime(FunctionCode, QString *request) const
{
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

bool QorvFrame::formatSpnts(FunctionCode, QString *request) const
{
    QString text = QStringLiteral("SPNTS");
    for (ushort i = 0; i < 4; ++i)
        text += QLatin1Char('-') + zeroPadded(getPointsCount(i), 1) + QLatin1Char(':') + zeroPadded(getPointsSpeed(i), 2);
    *request = text;
    return true;
}

bool QorvFrame::formatSaflm(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SAFLM-") + zeroPadded(getLuminosity(), 3);
    return true;
}

bool QorvFrame::formatSanlm(FunctionCode, QString *request) const
{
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

bool QorvFrame::formatSofst(FunctionCode, QString *request) const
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

bool QorvFrame::formatSafpw(FunctionCode, QString *request) const
{
    const PowrRec *power = powrRecord();
    if (!power)
        return false;
    *request = QStringLiteral("SAFPW-%1-%2").arg(zeroPadded(power->getLowThreshold(), 3),
                                                  zeroPadded(getPowerLevelThreshold(), 3));
    return true;
}

bool QorvFrame::formatSdyna(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SDYNA-%1-%2-%3").arg(fDynamicDisplay ? 1 : 0).arg(zeroPadded(getDynamicCycle(), 2),
                                                                                zeroPadded(getDynamicBlink(), 2));
    return true;
}

bool QorvFrame::formatSgprs(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SGPRS-%1-%2-%3").arg(getGprsConfig1(), QString::number(getGprsConfig2() % 10), getGprsConfig3());
    return true;
}

bool QorvFrame::formatPowr(FunctionCode, QString *request) const
{
    *request = QStringLiteral("POWR-%1-%2-%3").arg(zeroPadded(getPowerLevel1(), 3), zeroPadded(getPowerLevel2(), 3),
                                                   zeroPadded(getPowerLevel3(), 3));
    return true;
}

bool QorvFrame::formatSafst(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SAFST-") + (getDisplayModeFlag() ? QLatin1Char('1') : QLatin1Char('0'));
    return true;
}

bool QorvFrame::formatSflsh(FunctionCode, QString *request) const
{
    const int trigger = isFlashEnabled() ? getFlashTriggerSpeed() : 255;
    *request = QStringLiteral("SFLSH-%1-%2-%3-%4-%5-%6-%7")
                   .arg(zeroPadded(trigger, 3), zeroPadded(getFlashPauseBefore(), 1), zeroPadded(getFlashDuration(), 1),
                        zeroPadded(getFlashPauseAfter(), 1), zeroPadded(getFlashPower(), 2),
                        zeroPadded(getFlashMessage(), 2), zeroPadded(getFlashAutoMessage(), 2));
    return true;
}

bool QorvFrame::formatScfgw(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SCFGW-%1").arg(getConfigurationWord(), 8, 16, QLatin1Char('0')).toUpper();
    return true;
}

bool QorvFrame::formatSbtpw(FunctionCode, QString *request) const
{
    *request = QStringLiteral("SBTPW-%1-%2").arg(getSessionPassword(), zeroPadded(getSessionWatchdog(), 3));
    return true;
}

bool QorvFrame::formatStatisticsDay(FunctionCode code, QString *request) const
{
    // An invalid date gives an empty field.
    *request = rgCommandWords.value(code, commandWord(code)) + QLatin1Char('-')
               + getStatisticsReadDate().toString(QStringLiteral("ddMMyy"));
    return true;
}

bool QorvFrame::formatStatsScf(FunctionCode, QString *request) const
{
    *request = QStringLiteral("STATS-SCF-") + getStatisticsModeCode();
    return true;
}

bool QorvFrame::formatStatsSdr(FunctionCode, QString *request) const
{
    *request = QStringLiteral("STATS-SDR-") + getStatisticsDirectionCode();
    return true;
}
