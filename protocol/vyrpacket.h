#pragma once

#include "devicerevision.h"
#include "jsonserializable.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>

// One entry of a record's error list.
struct VyrPacketError
{
    enum Severity { Warning = 2, Error = 4 };

    QDateTime time;
    int code = 0;
    QString text;
    int severity = Warning;
};

// Base of every command record (commands/, one file per record or per small group).
//
// How a record is written:
//  - Name it after the stem of its command words plus "Rec" (SAFDL/GAFDL -> AfdlRec) and
//    derive from VyrPacket alone. It is built with (DeviceRevision*, set word, get word,
//    expected token count): write `using VyrPacket::VyrPacket;` and give the members their
//    defaults in the class. The words and the count come from the command table (QorvFrame).
//  - Requests: override getRequest() only when the get request carries fields; setRequest()
//    builds the set word, then "-" and each field, and returns storeRequest(text). Use
//    decimalField() for zero-padded numbers, isV5Firmware() for the fields V5 firmware
//    dropped. A request is always built; a refused value is a code-6 warning.
//  - parse(rgData): tokens are QString values, 0 "OK", 1 the answer stem, fields from 2.
//        if (!beginParse(rgData, alternativeCount)) return false;
//        ... read each field with toShort/toUShort/toFloat/toBool or its own check; a field
//            that cannot be taken adds a warning and leaves its member unchanged ...
//        return endParse();
//    beginParse clears the validity and the errors and refuses a wrong count (code 1).
//    Read fields with token(rgData, i), empty past the last token, so that a short answer
//    is never read beyond its end.
//  - Warning codes: 1 count or missing field, 3 not a number (helpers), 4 out of range,
//    5 not a number (record's own reading), 6 refused while building a request, 7 refused
//    by a setter or by the firmware, 8 answer that does not echo the request.
//  - Records are plain values: no QObject, no threads, copyable; read/write stay empty.
//  - Tests build a record from the table with makeRecord() of tests/commands/recordfactory.h.
class VyrPacket : public JsonSerializable
{
public:
    VyrPacket(DeviceRevision *revision, const QString &setWord, const QString &getWord,
              int expectedTokenCount);
    ~VyrPacket() override = default;

    // Command records are never stored as JSON.
    void read(const QJsonObject &) override {}
    void write(QJsonObject &) const override {}

    // The get word alone; records whose get request has fields override it.
    virtual QString getRequest();
    virtual QString setRequest() = 0;
    virtual bool parse(const QVariantList &rgData) = 0;

    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }

    QString getSetWord() const { return m_setWord; }
    QString getGetWord() const { return m_getWord; }
    // The last request text the record built.
    QString getLastRequest() const { return m_request; }
    int getExpectedTokenCount() const { return m_expectedTokenCount; }
    // The count is the expected one, or the alternative, or anything when alternative is 0.
    bool isTokenCountValid(const QVariantList &tokens, int alternative) const;

    QVector<VyrPacketError> getErrors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }
    // Drops the refusals (code 6) of earlier requests; the entries of the last answer stay.
    void clearRequestRefusals();
    void addError(int code, const QString &text);
    void addWarning(int code, const QString &text);
    // The get word, or "get/set" when the two differ: the head of every log line.
    QString commandLabel() const;

    // An answer as the records receive it: trailing CR and LF removed, split on "-" into
    // QString tokens.
    static QVariantList tokenize(const QString &answer);

    // The revision object the record reads; a model that copies records into its own keeps
    // them pointing at its own object.
    DeviceRevision *revisionObject() const { return m_revision; }
    void bindRevision(DeviceRevision *revision) { m_revision = revision; }

    QString getFirmwareRevision() const;
    bool isV5Firmware() const;
    bool isRevisionAbove209() const;
    bool isRadarDevice() const;
    int getFlowControlBlockSize() const;
    // The block size as at least two lower-case hexadecimal digits (10 -> "0a").
    QString getFlowControlField() const;

    // Validating conversions of an answer token; each adds at most one warning (code 3 not
    // a number, code 4 out of range) and then gives its fallback value. The integer ones
    // check the 32-bit value before narrowing, so 70000 never passes as 4464.
    short toShort(const QString &text, short minimum, short maximum, const QString &name, int base = 10);
    ushort toUShort(const QString &text, ushort minimum, ushort maximum, const QString &name, int base = 10);
    float toFloat(const QString &text, float minimum, float maximum, const QString &name);
    bool toBool(const QString &text, int falseValue, int trueValue, const QString &name);

protected:
    // Start of every parse: invalid, no errors, and the token count checked against the
    // expected count and `alternative` (code-1 warning and false when it fails).
    bool beginParse(const QVariantList &rgData, int alternative);
    // The same, for records that name the alternative count in the warning:
    // "Incorrect field number=%1 expected %2 (or %3)".
    bool beginParseNamingAlternative(const QVariantList &rgData, int alternative);
    // End of every parse: valid when no entry was added; returns the validity.
    bool endParse();
    // Token `index` as text, empty when the answer is shorter.
    static QString token(const QVariantList &rgData, int index);
    // Keeps the text as the last request and returns it.
    QString storeRequest(const QString &text);
    // Decimal, padded on the left with "0" to at least `width` digits.
    static QString decimalField(qint64 value, int width = 2);
    // The text between double quotes, for log lines.
    static QString quoted(const QString &text);
    // The value, or 65535 when it is larger: sign numbers beyond 16 bits are out of every range.
    static ushort saturatedUShort(uint value) { return ushort(qMin<uint>(value, 0xFFFF)); }

    DeviceRevision *revision() const { return m_revision; }

private:
    // The bound revision, or a default sign's when none is bound.
    const DeviceRevision &revisionOrDefault() const;
    void addEntry(int severity, int code, const QString &text);
    bool toRangedInt(const QString &text, int minimum, int maximum, const QString &name, int base,
                     int *value);

    QString m_request;
    DeviceRevision *m_revision = nullptr; // not owned
    bool m_valid = true;
    QString m_setWord;
    QString m_getWord;
    int m_expectedTokenCount = 0;
    QVector<VyrPacketError> m_errors;
};
