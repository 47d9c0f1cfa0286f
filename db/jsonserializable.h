#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Base of every record read from and written to a JSON object. jsonValid tells whether the
// last read gave a usable record; it is false until a read sets it.
class JsonSerializable
{
public:
    virtual ~JsonSerializable() = default;

    virtual void read(const QJsonObject &json) = 0;
    virtual void write(QJsonObject &json) const = 0;

    // The record written into a fresh object.
    static QJsonDocument toDocument(const JsonSerializable &record);
    // Reads the top-level object of the UTF-8 text; text that is no JSON object reads as {}.
    static void fromString(const QString &text, JsonSerializable &record);
    // The document in indented form.
    static QString documentToString(const QJsonDocument &document);

    bool jsonValid = false;
};
