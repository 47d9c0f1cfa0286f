#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Where the value of each record the send of all parameters writes came from: the sign, a
// parameters file, a reset or the factory defaults, or the user. A record is named by the
// code of the command that reads it from the sign (a QorvFrame::FunctionCode value; GETV for
// the speeds of every display mode) and an index: the display mode of the speeds, the curve
// number of the luminosity curves (0 to 7, in the order they are read), 0 for the others.
//
//   sources.beginRead();                       // a read of all parameters starts
//   sources.markRead({GRADR, 0}, false);        // the gain answer was refused
//   sources.unreadRecords();                    // {{GRADR, 0}}
//   sources.source({GRADR, 0});                 // Unknown: the send leaves SRADR out
//
// A record nobody read, loaded, reset or changed stays Unknown. The device model keeps one
// of these and copies it with its values.
class ParameterSources
{
public:
    enum Source : quint8 { Unknown, Sign, File, Defaults, User };
    using Record = QPair<qint32, int>;

    Source source(const Record &record) const { return m_sources.value(record, Unknown); }
    bool isKnown(const Record &record) const { return source(record) != Unknown; }
    void setSource(const Record &record, Source source);
    void setSource(qint32 code, int index, Source source) { setSource(Record(code, index), source); }

    // A read of all parameters starts: what an earlier sign, file, reset or edit gave is no
    // longer known to be what this sign holds.
    void beginRead();
    // One record asked for by the read: taken from the sign's answer, or left unread.
    void markRead(const Record &record, bool read);
    // The records the last read asked for and did not get, in the order it asked.
    QList<Record> unreadRecords() const { return m_unread; }
    int unreadCount() const { return m_unread.size(); }

    // What an unknown record held when it was left unread, to tell a later edit by the user
    // from a record nobody touched (see SentParameters::valuesText).
    void setUnreadValues(const Record &record, const QString &values) { m_unreadValues.insert(record, values); }
    bool hasUnreadValues(const Record &record) const { return m_unreadValues.contains(record); }
    QString unreadValues(const Record &record) const { return m_unreadValues.value(record); }

    bool operator==(const ParameterSources &other) const
    {
        return m_sources == other.m_sources && m_unread == other.m_unread && m_unreadValues == other.m_unreadValues;
    }

private:
    QMap<Record, Source> m_sources;
    QList<Record> m_unread;
    QMap<Record, QString> m_unreadValues;
};
