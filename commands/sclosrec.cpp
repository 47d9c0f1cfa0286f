#include "sclosrec.h"

QString SClosRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString SClosRec::setRequest()
{
    // Modulo 255, as the sign counts it: 255 is sent as 00.
    const int width = isRadarDevice() ? 2 : 3;
    return storeRequest(QStringLiteral("%1-%2").arg(getSetWord()).arg(nDuration % 255, width, 16, QLatin1Char('0')).toUpper());
}

bool SClosRec::parse(const QVariantList &)
{
    clearErrors();
    setValid(true);
    return true;
}
