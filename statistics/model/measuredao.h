#pragma once

#include "daymerge.h"
#include "measurebatchdao.h"
#include "measurebuffer.h"
#include "memoryemptied.h"
#include "recordinglayoutdao.h"
#include "signerasedao.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>

#include <functional>

// Table measure on a connection it does not own: the vehicles of one day in two direction
// buffers, written in one transaction.
class MeasureDao
{
public:
    // How a day's buffer is compared with the rows already stored from that day: the
    // buffer's layout, which says its own rule and its road's groups (see DayMerge::Rule).
    using Match = DayMerge::Rule;
    // Which stored rows of the day the buffer is compared with.
    enum class Scope {
        // What the sign holds now: the rows stored since the program last erased it.
        SinceErase,
        // Every row of the day: a file of unknown capture time may hold what the sign has
        // erased since.
        Whole,
        // What the sign held when a file was captured: the rows stored between the
        // program's last erase before the capture time and the next erase.
        AtCapture,
        // What the sign held at a capture made at the capture time or any time after (a
        // complete day's file is named by the day's end, not by when it was read): the rows
        // of the period, from the capture time's on, that hold the most of the buffers'.
        AtOrAfterCapture,
        // What the sign held at a capture whose moment is unknown among the erases (a
        // running day's file named by the day's start once the sign's clock went back): the
        // rows of the period, of all of them, that hold the most of the buffers'; the
        // running one when none holds more.
        AnyPeriod,
    };

    MeasureDao(QSqlDatabase *database, int excludedCategory);

    void createTable();
    // Rows of measure, the units marker included; 0 when it cannot be counted.
    int count();
    // Whether measure holds no row, the units marker included; true, as count() gives 0,
    // when it cannot be read. It reads one row at most, whatever the table holds.
    bool isEmpty();
    void registerUnits(quint16 units);
    // The units marker row as an older sign's recorder writes it: direction 2 for a sign
    // counting in mph, 0 otherwise, and the column's own category. False, logged, on failure.
    bool registerOlderSignUnits(bool mph);
    quint16 getUnits() const { return m_units; }
    void setTextDates(bool textDates) { m_textDates = textDates; }
    bool isTextDates() const { return m_textDates; }
    // The recording layout the buffers came in (RecordingLayoutDao's words): a merge notes
    // it and compares rows stored in another layout group by group. Empty: none is known,
    // rows are compared as the match says.
    void setLayout(const QString &layout) { m_layout = layout; }
    QString layout() const { return m_layout; }
    void setExcludedCategory(int category) { m_excludedCategory = category; }
    int getExcludedCategory() const { return m_excludedCategory; }

    // Deletes every row of the local calendar day of the argument.
    void eraseDay(const QDateTime &day);
    bool setRecords(const MeasureBuffer &buffer, int direction);
    // An older sign's records of the day, in place of the buffers until setRecords is called
    // again: its speeds are no bytes (a one-way recording keeps bit 8 in them).
    void setOlderSignRecords(const QList<DayMerge::Row> &rows);
    MeasureBuffer getRecords(int direction) const;
    QDateTime getFirstTime(int direction) const;
    // Inserts both buffers in one transaction, as rows of no day's recording: rows
    // inserted, -1 after a rollback, 0 when no transaction could begin.
    int store();
    // Stores the buffers of `day`'s recording, in one transaction: adds what the rows stored
    // from that day's buffers (within the scope) lack of them, group by group as DayMerge
    // decides, and loses nothing, so a day read again or imported again is completed, never
    // counted twice, and rows stored from another day's buffer are left alone. The rows
    // added belong to the period of the sign's recording they were compared in (the running
    // one for Whole); `capture` is the capture time that AtCapture and AtOrAfterCapture
    // need. Dates are Unix seconds. Rows inserted (0 when the day held them all), or -1 when
    // anything failed, the database then unchanged. Read again since the last erase, a
    // condensed slot the sign now counts otherwise (more vehicles, or another mean speed)
    // has its rows of that period replaced by the sign's slot, whose rows then count as
    // inserted.
    int mergeDay(const QDate &day, Match match, Scope scope, const QDateTime &capture = QDateTime());
    // The rows stored since the program last erased the sign, by the day of their buffer,
    // each with whether its layout kept its own time: what MemoryEmptied compares with the
    // sign's days. False, logged, when they cannot be read.
    bool rowsSinceErase(QMap<QDate, QList<MemoryEmptied::StoredVehicle>> *rows);
    // The buffers' records as the merge takes them (the excluded category aside), or an
    // older sign's, in the order the merge offers them.
    QList<DayMerge::Row> bufferRows() const;
    // Records that the sign's statistics memory was erased at `erasedAt` by the sign's clock
    // (now by the computer's when invalid): what is stored so far is no longer on the sign.
    bool markSignErased(const QDateTime &erasedAt = QDateTime());
    // Vehicles stored since the program last erased the sign, by local day. False, logged,
    // when they cannot be read.
    bool daysSinceErase(QMap<QDate, int> *days);
    // Rows inserted by the last store or merge (0 after a failure).
    int lastInserted() const { return m_lastInserted; }
    bool loadDays(const QList<QDate> &days);
    QList<QDate> listDays();
    bool transaction(bool begin);
    bool setSynchronous(bool on);

    // Unix seconds of a local date-time text ("T" or blank), -1 when it is no date-time.
    static qint64 iso8601ToSeconds(const QString &text);

    static QString createStatement();
    static QString indexStatement();

private:
    // A row of measure as the merge compares it.
    struct StoredRow
    {
        qint64 id;
        qint64 time;
        int speed;
        int direction;
        bool ofRunningRead; // stored from a day's buffer in the period of the running erase
    };

    // One record to store.
    struct Record
    {
        qint64 time;
        int speed;
        int direction;
        int category;
    };

    bool runReported(const QString &statement, const char *failure);
    // Visits the records to store, in one order: both buffers' (the excluded category aside),
    // or an older sign's. Stops, false, when `visit` gives false.
    bool visitRecords(const std::function<bool(const Record &)> &visit) const;
    // Inserts the records whose position in that order `keep` accepts (all without one),
    // inside the caller's transaction; counts them and gives the first and last meas_id.
    bool insertRecords(const std::function<bool(int position)> &keep, int *insertedIn, int *insertedOut,
                       qint64 *firstId, qint64 *lastId);
    // Counts of the day's stored rows by the match key, within the period (every period
    // when `everyPeriod`), and the rows themselves when asked.
    bool loadStoredKeys(const QDate &day, Match match, const SignEraseDao::Period &period, bool everyPeriod,
                        QHash<quint64, int> *stored, QList<StoredRow> *rows = nullptr);
    // The rows that the program stored, before it kept the days' ranges, from the last hour
    // of the buffer of `change`, a day the clocks go forward: they lie at 00:xx of the next
    // day, among the rows of that day's own first hour.
    bool springLastHour(const QDate &change, qint64 olderBelow, QList<StoredRow> *rows);
    bool deleteRows(const QList<qint64> &ids);
    // The period a capture made at `capture` or later belongs to (any period when `capture`
    // is invalid): of those it may, the one whose stored rows of the day match the most of
    // the buffers' records; when none matches better, the earliest from a capture time, the
    // running one otherwise, where a capture of unknown time adds.
    bool periodHoldingMost(const QDate &day, Match match, const QDateTime &capture, SignEraseDao::Period *period);
    bool runMerge(const QDate &day, Match match, Scope scope, const QDateTime &capture, int *insertedIn,
                  int *insertedOut);

    QSqlDatabase *m_database;
    MeasureBatchDao m_batches;
    SignEraseDao m_erases;
    int m_excludedCategory;
    QString m_layout;
    int m_lastInserted = 0;
    bool m_textDates = false;
    quint16 m_units = 0;
    MeasureBuffer m_in {0};
    MeasureBuffer m_out {0};
    QList<DayMerge::Row> m_olderRows;
    bool m_olderRecords = false;
    QDateTime m_firstIn;
    QDateTime m_firstOut;
};
