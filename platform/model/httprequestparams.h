#pragma once

#include <QList>
#include <QMap>
#include <QString>

// How the form variables of a request go on the wire.
enum class HttpBodyLayout {
    NotSet = 0,     // HttpRequestWorker::execute chooses
    Query = 1,      // appended to the URL query, no body
    UrlEncoded = 2, // "application/x-www-form-urlencoded" body
    Multipart = 3,  // "multipart/form-data" body with the file parts
    Json = 4        // the JSON text as an "application/json" body
};

// One file part of a multipart request.
struct HttpRequestFile
{
    QString variableName;
    QString localFileName;
    QString requestFileName; // announced name; empty: the local file's name
    QString mimeType;        // empty: no Content-Type line in the part
};

// The description of one request. HttpRequestWorker::execute adjusts it: the chosen layout,
// the query appended to the URL, the JSON text without spaces, the announced file names.
struct HttpRequestParams
{
    QString url;
    QString method = QStringLiteral("GET"); // compared case-sensitively
    HttpBodyLayout layout = HttpBodyLayout::NotSet;
    QMap<QString, QString> variables; // iterated in ascending UTF-16 code-unit order
    QList<HttpRequestFile> files;
    QString jsonBody;

    HttpRequestParams() = default;
    // The constructor requesters use: the URL goes through applyServerOverride.
    HttpRequestParams(const QString &url, const QString &method);

    // URL, method and layout back to their initial values; variables, files and JSON stay.
    void reset();
    void addVariable(const QString &name, const QString &value);
    void addFile(const QString &variableName, const QString &localFileName,
                 const QString &requestFileName, const QString &mimeType);
    void setJsonBody(const QString &text);

    // The URL with the built-in API base replaced by the "apiServer" setting of group
    // "Cloud", when that setting names an https host under the accepted platform domain.
    static QString applyServerOverride(const QString &url);
};
