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
        if (!(this->*(row->format))(&text))
            return false;
        break;
    case RequestHeapPeek:
    case RequestHeapTake:
        return false;
    }

    if (hasLineControl(text)) {
        // The text may hold a password: name the command only.
        qWarning().noquote() << "Request" << word << "refused: line break or NUL in its text";
        return false;
    }
    *request = text;
    return true;
}

bool QorvFrame::formatAdminScomm(QString *request) const
{
    *request = QStringLiteral("ADMIN$SCOMM-RAD%1-AFN%2-AFT%3").arg(szBusLevel1, szBusLevel2, szBusLevel3);
    return true;
}

bool QorvFrame::formatStime(QString *request) const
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

bool QorvFrame::formatSpnts(QString *request) const
{
    QString text = QStringLiteral("SPNTS");
    for (std::size_t i = 0; i < rgPointsCount.size(); ++i)
        text += QLatin1Char('-') + zeroPadded(rgPointsCount[i], 1) + QLatin1Char(':') + zeroPadded(rgPointsSpeed[i], 2);
    *request = text;
    return true;
}

bool QorvFrame::formatSaflm(QString *request) const
{
    *request = QStringLiteral("SAFLM-") + zeroPadded(wLuminosity, 3);
    return true;
}

bool QorvFrame::formatSanlm(QString *request) const
{
    QString text = QStringLiteral("SANLM");
    for (std::size_t level = 0; level < rgLuminosityThresholds.size(); ++level) {
        const int width = level < 2 ? 3 : 4;
        text += QLatin1Char('-') + zeroPadded(rgLuminosityThresholds[level].first, width);
        text += QLatin1Char('-') + zeroPadded(rgLuminosityThresholds[level].second, width);
    }
    *request = text;
    return true;
}

bool QorvFrame::formatSofst(QString *request) const
{
    // The field has one digit: a wider offset would reach the sign as another value.
    if (wSpeedOffset < -9 || wSpeedOffset > 9) {
        qWarning().noquote() << "Speed offset" << wSpeedOffset << "out of range -9..9 - SOFST not sent";
        return false;
    }
    *request = QStringLiteral("SOFST-") + (wSpeedOffset > 0 ? QLatin1Char('P') : QLatin1Char('M'))
               + QString::number(qAbs(int(wSpeedOffset)));
    return true;
}

bool QorvFrame::formatSafpw(QString *request) const
{
    const PowrRec *power = powrRecord();
    if (!power)
        return false;
    *request = QStringLiteral("SAFPW-%1-%2").arg(zeroPadded(power->getLowThreshold(), 3),
                                                  zeroPadded(wPowerLevelThreshold, 3));
    return true;
}

bool QorvFrame::formatSdyna(QString *request) const
{
    *request = QStringLiteral("SDYNA-%1-%2-%3").arg(fDynamicDisplay ? 1 : 0).arg(zeroPadded(wDynamicCycle, 2),
                                                                                zeroPadded(wDynamicBlink, 2));
    return true;
}

bool QorvFrame::formatSgprs(QString *request) const
{
    *request = QStringLiteral("SGPRS-%1-%2-%3").arg(szGprsConfig1, QString::number(wGprsConfig2 % 10), szGprsConfig3);
    return true;
}

bool QorvFrame::formatPowr(QString *request) const
{
    *request = QStringLiteral("POWR-%1-%2-%3").arg(zeroPadded(wPowerLevel1, 3), zeroPadded(wPowerLevel2, 3),
                                                   zeroPadded(wPowerLevel3, 3));
    return true;
}

bool QorvFrame::formatSafst(QString *request) const
{
    *request = QStringLiteral("SAFST-") + (fDisplayModeFlag ? QLatin1Char('1') : QLatin1Char('0'));
    return true;
}

bool QorvFrame::formatSflsh(QString *request) const
{
    const int trigger = fFlashEnabled ? wFlashTriggerSpeed : 255;
    *request = QStringLiteral("SFLSH-%1-%2-%3-%4-%5-%6-%7")
                   .arg(zeroPadded(trigger, 3), zeroPadded(wFlashPauseBefore, 1), zeroPadded(wFlashDuration, 1),
                        zeroPadded(wFlashPauseAfter, 1), zeroPadded(wFlashPower, 2), zeroPadded(wFlashMessage, 2),
                        zeroPadded(wFlashAutoMessage, 2));
    return true;
}

bool QorvFrame::formatScfgw(QString *request) const
{
    *request = QStringLiteral("SCFGW-%1").arg(dwConfiguration, 8, 16, QLatin1Char('0')).toUpper();
    return true;
}

bool QorvFrame::formatSbtpw(QString *request) const
{
    *request = QStringLiteral("SBTPW-%1-%2").arg(szSessionPassword, zeroPadded(wSessionWatchdog, 3));
    return true;
}
