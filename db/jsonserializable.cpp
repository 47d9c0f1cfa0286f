/*
 * Bridges records and JSON text: the static helpers build or parse the document and leave the
 * fields to each record's own write and read.
 */
#include "jsonserializable.h"

QJsonDocument JsonSerializable::toDocument(const JsonSerializable &record)
{
    QJsonObject object;
    record.write(object);
    return QJsonDocument(object);
}

void JsonSerializable::fromString(const QString &text, JsonSerializable &record)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    record.read(document.object()); // an array or a parse failure gives an empty object
}

QString JsonSerializable::documentToString(const QJsonDocument &document)
{
    const QByteArray bytes = document.toJson(QJsonDocument::Indented);
    // The text ends before the first NUL byte; without one, indexOf gives -1 and all bytes are
    // used.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
