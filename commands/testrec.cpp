/*
 * Builds the speed test request from range-checked fields and accepts whatever answer comes back.
 */
#include "testrec.h"

QString TestRec::setRequest()
{
    QString request = getSetWord() + QLatin1Char('-') + decimalField(nSpeedStart, 3) + QLatin1Char('-')
                      + decimalField(nSpeedStop, 3) + QLatin1Char('-') + decimalField(nSpeedStep, 2)
                      + QLatin1Char('-') + decimalField(nSpeed, 1);
    // The flag is an extra last field that only V5 firmware gets; requests to older firmware end
    // with the speed.
    if (isV5Firmware())
        request += fTestFlag ? QStringLiteral("-1") : QStringLiteral("-0");
    return storeRequest(request);
}

bool TestRec::parse(const QVariantList &)
{
    setValid(true);
    return true;
}

void TestRec::setChecked(int value, int minimum, int maximum, const char *message, int *member)
{
    if (value < minimum || value > maximum) {
        // The member keeps its previous value, so a request built after a refusal still carries
        // the last accepted one, for example step 1 after a refused step of 100.
        addError(7, QString::fromLatin1(message).arg(value));
        return;
    }
    *member = value;
}

void TestRec::setSpeedStart(int speed)
{
    setChecked(speed, 0, 250, "Speed Start %1 incorrect", &nSpeedStart);
}

void TestRec::setSpeedStop(int speed)
{
    setChecked(speed, 0, 250, "Speed stop %1 incorrect", &nSpeedStop);
}

void TestRec::setSpeedStep(int step)
{
    setChecked(step, 1, 99, "Speed step %1 incorrect", &nSpeedStep);
}

void TestRec::setSpeed(int speed)
{
    setChecked(speed, 0, 9, "Speed %1 incorrect", &nSpeed);
}
