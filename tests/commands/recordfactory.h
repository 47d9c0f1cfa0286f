#pragma once

#include "qorvframe.h"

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
