/*
 * Asks the sign for a fixed amount of data and judges the answer by the echoed block size, the
 * echoed data size and the number of bytes received. The checks do not depend on each other, so
 * one answer can report several errors. parse() compares with the size that getRequest() or
 * setRequestedSize() stored last, so one of them must run first.
 */
#include "statsflowrec.h"

#include <QDebug>


QString StatsFlowRec::getRequest()
{
    // Replaces any size given to setRequestedSize(); it is sent as the four hexadecimal digits
    // "6000".
    m_requestedSize = kRequestedSize;
    return storeRequest(QStringLiteral("%1-%2-%3")
                            .arg(getGetWord(), getFlowControlField())
                            .arg(m_requestedSize, 4, 16, QLatin1Char('0')));
}

QString StatsFlowRec::setRequest()
{
    return storeRequest(getRequest());
}

bool StatsFlowRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const QString blockText = token(rgData, 3);
    bool ok = false;
    const int block = blockText.toInt(&ok, 16);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for block flow control %1").arg(blockText));
    else if (block != getFlowControlBlockSize())
        addError(9, QStringLiteral("Expected block size %1 differs from received value %2")
                        .arg(getFlowControlBlockSize())
                        .arg(blockText));

    const QString sizeText = token(rgData, 4);
    const int size = sizeText.toInt(&ok, 16);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for data size flow control %1").arg(sizeText));
    else if (size != m_requestedSize)
        addError(9, QStringLiteral("Expected block size %1 differs from received value %2")
                        .arg(m_requestedSize)
                        .arg(sizeText));

    // The payload is always measured against the size asked for, not the one echoed.
    const qint64 expected = qint64(m_requestedSize) * 256;
    // 0x6000 units are 24576 * 256 = 6291456 bytes. The UTF-8 size equals the number of characters
    // only for an ASCII payload.
    const qint64 received = token(rgData, 5).toUtf8().size();
    if (received == expected)
        qDebug() << "Data size Ok";
    else
        addError(9, QStringLiteral("Expected data size %1 but received %2").arg(expected).arg(received));
    return endParse();
}
