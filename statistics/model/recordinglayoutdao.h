#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Table recording_layout on a connection it does not own: the layouts the sign's day
// buffers came in, as the program met them, each with the last measure row stored before
// it. The last one is the layout of the last stored read, which a download compares with
// what the sign says now: a layout changed by another program is seen at the next contact.
// The layouts cut the rows into spans, so a day read in one layout is compared with rows
// stored in another only through groups both layouts can tell.
//
// Layouts are the sign's own words: "D" and "C" (recent firmware), "SECOND" and "30MNTE"
// (older firmware).
class RecordingLayoutDao
{
public:
    // Rows stored after `after` (meas_id) and up to the next span's were stored in `layout`.
    struct Span
    {
        qint64 after = 0;
        QString layout;
    };

    explicit RecordingLayoutDao(QSqlDatabase *database);

    static QString createStatement();
    void createTable();
    // The layout of the last stored read; empty when none is kept (a database from before
    // this table, or a new one). False, logged, when the table cannot be read.
    bool current(QString *layout);
    // Notes that the rows stored from now on come in `layout`: a new span when it differs
    // from the current one. False, logged, when it could not be noted.
    bool note(const QString &layout, const QDateTime &at = QDateTime());
    // Every span, in the order met. False, logged, when the table cannot be read.
    bool spans(QList<Span> *spans);
    // The layout a row was stored in; empty for rows stored before any span was kept.
    static QString layoutOfRow(const QList<Span> &spans, qint64 id);
    // Whether rows stored in a layout keep each vehicle's own time ("D", "SECOND"); false
    // for an unknown layout.
    static bool keepsVehicleTimes(const QString &layout);

private:
    QSqlDatabase *m_database;
};
