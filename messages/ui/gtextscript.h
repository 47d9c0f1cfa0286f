#pragma once

#include "gtext.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The ordered message list of a sign, keyed by message number, with what a message set
// carries as a whole (header word, brightness choice, matrix resolution, locale), and
// its message file.
class GTextScript
{
public:
    GTextScript();
    ~GTextScript();

    void clear();
    bool contains(quint16 n) const;
    // A copy of message n; for an absent n a default message marked as not defined.
    GText get(quint16 n) const;
    // Refuses a number already in the list. The caller sets the message's own number.
    bool insert(const GText &message, quint16 n);
    void remove(quint16 n);
    void setText(quint16 n, const QString &text);
    const QMap<quint16, GText> &messages() const { return m_mapMessages; }

    // An empty list writes nothing and answers true. The file is replaced atomically: a
    // failed write keeps the previous file.
    bool save(const QString &szFile, int nResolution, const QString &szLocale) const;
    // Adds the file's messages, numbered 1 to N, to the list; a number already present
    // keeps its message. Nothing changes unless the whole file reads and, for the latest
    // revision, was saved for nResolution.
    bool load(const QString &szFile, int nResolution, const QString &szLocale);
    // The user image files the messages of the last load named but that are gone (their
    // messages lost the image); the window tells the user.
    QStringList missingImages() const { return m_missingImages; }

    quint16 brightness() const { return wBrightness; }
    void setBrightness(quint16 brightness) { wBrightness = brightness; }
    QString locale() const { return szLocale; }
    void setLocale(const QString &locale) { szLocale = locale; }
    quint16 headerWord() const { return wHeader; }
    void setHeaderWord(quint16 header) { wHeader = header; }
    int resolution() const { return nResolution; }
    void setResolution(int resolution) { nResolution = resolution; }

private:
    QMap<quint16, GText> m_mapMessages;
    quint16 wHeader = 0;
    quint16 wBrightness = 0;
    int nResolution = -1;
    QString szLocale;
    QStringList m_missingImages;
};

// Pictogram number of the factory message at a position (0 to 5); 0, a text, beyond.
quint16 factorySymbol(quint16 position);
