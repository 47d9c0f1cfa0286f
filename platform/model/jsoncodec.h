#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// JSON text to a tree of variants and back. The reader is lenient: separators between
// members and elements are optional, text after the first complete value is ignored,
// integers come back as 32-bit, else 64-bit, else as their text. The writer uses a spaced
// layout: "{ "key" : value, ... }", "[ a, b ]", doubles in 'g' form with ".0" on whole ones.
namespace JsonCodec {

enum JsonToken {
    None = 0,
    ObjectOpen = 1,
    ObjectClose = 2,
    ArrayOpen = 3,
    ArrayClose = 4,
    Colon = 5,
    Comma = 6,
    String = 7,
    Number = 8,
    True = 9,
    False = 10,
    Null = 11
};

// The value read; ok false means the text did not read and the value must not be used.
// A null text reads as the empty variant with success; an empty one fails.
QVariant parse(const QString &text, bool &ok);
QVariant parse(const QString &text);

// UTF-8 JSON text, or a null byte array (ok false) when a part of the value cannot be written.
QByteArray serialize(const QVariant &value, bool &ok);
QByteArray serialize(const QVariant &value);
QString serializeToString(const QVariant &value, bool &ok);
QString serializeToString(const QVariant &value);

// Formats of written dates and date-times; empty (the default) means Qt::TextDate.
void setDateTimeFormat(const QString &format);
void setDateFormat(const QString &format);
QString dateTimeFormat();
QString dateFormat();

// A copy whose maps and hashes are QVariantMaps and whose lists are QVariantLists, all the way down.
QVariant deepCopy(const QVariant &value);
// Makes object a map if it is not one, then sets its member key to deepCopy(value).
void insertMember(QVariant &object, const QString &key, const QVariant &value);
// Makes array a list if it is not one, then appends value.
void appendElement(QVariant &array, const QVariant &value);

} // namespace JsonCodec
