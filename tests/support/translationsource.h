#pragma once

#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

// The translation sources of translations/ as the tests read them: the messages of a ".ts"
// file, the texts a reader sees of them, and the allow-list of texts that may stay as
// their source (same-as-source.tsv).
namespace TranslationSource {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QStringList forms;
    QString type; // empty when finished, "unfinished", "vanished" or "obsolete"
    bool numerus = false;

    bool finished() const { return type.isEmpty(); }
    QString describe() const;
};

inline QString readElementText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// The messages of a .ts file, or an error text.
inline QVector<Message> readTs(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = readElementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    message.source = readElementText(xml);
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = readElementText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value("type").toString();
                    if (!message.numerus) {
                        message.forms << readElementText(xml);
                        continue;
                    }
                    while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            message.forms << readElementText(xml);
                    }
                }
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// The text a reader sees: no HTML header, style sheet or tag, blanks folded.
inline QString visibleText(QString text)
{
    static const QRegularExpression header(QStringLiteral("<!DOCTYPE[^>]*>|<head>.*?</head>|<style[^>]*>.*?</style>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(header, QStringLiteral(" "));
    text.replace(tag, QStringLiteral(" "));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.simplified();
}

// One line: the visible texts, without the HTML around them.
inline QString Message::describe() const
{
    QStringList shown;
    for (const QString &form : forms)
        shown << visibleText(form);
    return QStringLiteral("[%1] \"%2\" -> \"%3\"").arg(context, visibleText(source), shown.join(" | "));
}

// Lines of a tab-separated file without its comments and blank lines.
inline QVector<QStringList> readTable(const QString &path)
{
    QVector<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        rows << line.split('\t');
    }
    return rows;
}

inline QString unescape(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            result += next == 'n' ? QChar('\n') : next == 't' ? QChar('\t') : next;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

// (language or "*", visible text) pairs whose translation may equal the source.
inline QSet<QPair<QString, QString>> readAllowList(const QString &directory)
{
    QSet<QPair<QString, QString>> allowed;
    for (const QStringList &cells : readTable(directory + "/same-as-source.tsv")) {
        if (cells.size() < 2)
            continue;
        const QString text = unescape(cells.mid(1).join('\t')).simplified();
        for (const QString &language : cells.first().split(','))
            allowed.insert({language.trimmed(), text});
    }
    return allowed;
}

inline bool hasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace TranslationSource
