#pragma once

#include "messagecapture.h"
#include "qorvframe.h"

#include <QtTest>

#include <functional>

// A record built as the device model builds it: the words of its set and get codes and the
// expected count of its get code, all from the command table.
template <class Record>
Record makeRecord(DeviceRevision *revision, QorvFrame::FunctionCode setCode, QorvFrame::FunctionCode getCode)
{
    return Record(revision, QorvFrame::commandWord(setCode), QorvFrame::commandWord(getCode),
                  QorvFrame::expectedTokenCount(getCode));
}

// The codes and texts of a record's error list.
template <class Record>
QStringList errorTexts(const Record &record)
{
    QStringList texts;
    for (const VyrPacketError &error : record.getErrors())
        texts << QString::number(error.code) + ' ' + error.text;
    return texts;
}

// The block-size echo of the V5 day lists (STATS-LIST, PSTAT-LIST): the columns
// configured, echo, errors (`mismatch` gives the entry of a decimal echo that differs) and
// whether the echo is logged as matching only in hexadecimal.
inline void addBlockSizeEchoRows(const std::function<QString(int echoed, int configured)> &mismatch)
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("hexadecimalWarning");
    QTest::newRow("16 as 16") << 16 << "16" << QStringList() << false;
    QTest::newRow("16 as 10") << 16 << "10" << QStringList{mismatch(10, 16)} << true;
    QTest::newRow("16 as 12") << 16 << "12" << QStringList{mismatch(12, 16)} << false;
    QTest::newRow("10 as 0a") << 10 << "0a" << QStringList{"3 Incorrect field format=0a"} << true;
    QTest::newRow("255 as ff") << 255 << "ff" << QStringList{"3 Incorrect field format=ff"} << true;
    QTest::newRow("16 as ab") << 16 << "ab" << QStringList{"3 Incorrect field format=ab"} << false;
}

// Parses "OK-<stem>-LIST-<echo>-0" with the row's configured size and checks the row.
template <class Record>
void checkBlockSizeEcho(Record &record, DeviceRevision *revision, const QString &stem)
{
    QFETCH(int, configured);
    QFETCH(QString, echo);
    QFETCH(QStringList, errors);
    QFETCH(bool, hexadecimalWarning);
    revision->setFlowControlBlockSize(configured);
    MessageCapture capture;
    QCOMPARE(record.parse(VyrPacket::tokenize("OK-" + stem + "-LIST-" + echo + "-0")), errors.isEmpty());
    QCOMPARE(errorTexts(record), errors);
    QCOMPARE(capture.contains(QStringLiteral("warning\tBlock size echo %1 matches the configured size %2 only when read "
                                             "in hexadecimal").arg(echo).arg(configured)),
             hexadecimalWarning);
}
