#pragma once

#include "measuremap.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <memory>

namespace SqliteCheck {
class Verdict;
struct Refusal;
} // namespace SqliteCheck

namespace vyrgraph {

class ProgressSink;

// Tells the window that a file found damaged after it was opened (its check runs beside
// the load of the figures): the path as it was given to DatabaseManager::open. Lives on
// the thread that first asked for it, the GUI thread.
class DamagedDatabases : public QObject
{
    Q_OBJECT

public:
    static DamagedDatabases &instance();

signals:
    void found(const QString &path);
};

// While one lives, each refusal of a file (its kind and the file) is told once, however many
// managers meet it: one opening of a file by the user goes through several managers.
class RefusalNotices
{
public:
    RefusalNotices();
    ~RefusalNotices();
    RefusalNotices(const RefusalNotices &) = delete;
    RefusalNotices &operator=(const RefusalNotices &) = delete;

    // False when that refusal of that file was told already in the living scope.
    static bool firstTelling(int kind, const QString &path);
};

// Vyrgraph's access to one statistics database written by vyrcom. Short-lived: made,
// opened on the user's file, used, closed and dropped by each command. Every open binds
// the process's default SQLite connection to its file, so one database is open at a time.
class DatabaseManager : public QObject
{
public:
    DatabaseManager();
    ~DatabaseManager() override;

    // Refuses a path where no file exists (Vyrgraph never creates a statistics database), a
    // file that is not SQLite, a damaged one, and another program's SQLite file (tables of
    // its own, or no measure table), each with a message; a refused file is left as it was.
    // A file of 0 bytes holds no statistics: it is opened read-only and stays 0 bytes.
    // The integrity check reads every page: it runs on a worker while the file is read, and
    // every write waits for its verdict (refused, with the message, in a damaged file);
    // a file this run or an earlier one found damaged or sound as it stands is not checked
    // again. A damaged verdict that comes later is told by DamagedDatabases. A file another
    // program holds locked (a statement that failed past the busy time-out, or a check that
    // could not read it) is closed to every further statement at once and told as in use.
    bool open(const QString &path);
    void close();

    // How long a statement waits for another program's lock before it fails (SQLite's
    // busy time-out, before VyrClock's delay scale).
    static constexpr int kBusyTimeoutMs = 5000;
    bool isOpen() const;

    // One statement; values bound positionally ("?") when given.
    bool exec(const QString &sql, const QVariantList &values = {});
    // Runs a SELECT on the default connection; positioned on its first row when active.
    QSqlQuery getRecord(const QString &sql, const QVariantList &values = {});
    // The error of the last failed exec(), else the connection's.
    QSqlError lastError() const;

    bool tableExists(const QString &table);
    bool indexExists(const QString &table, const QString &index);
    bool columnExists(const QString &table, const QString &column);
    int countRecords(const QString &table);
    // Measures with start <= meas_date <= end; -1 when they cannot be counted.
    int countMeasures(qint64 start, qint64 end);
    int countTable(const QString &table);
    short checkUnits();
    // Creates the missing tables; false, creating nothing, in a file that was empty.
    bool checkDatabase();
    bool updUnits(short value);

    // Adds to `measures` every measure with start <= time <= end and a speed strictly above
    // minSpeed; returns the container's size. Outputs the first and last kept time (0 when
    // none) and the units code. The progress may be null; cancelling stops within 1000 rows.
    // Rows the statistics recorder cannot have written are left out and counted. A damaged
    // page met on the way closes the file as a damaged verdict would (see wasRefused).
    int readMeasures(MeasureMap &measures, ProgressSink *progress, qint64 *minDate, qint64 *maxDate,
                     short *units, qint64 start, qint64 end, int minSpeed);

    // Rows of the last readMeasures left out: a date that is no whole number (in the whole
    // table), or in the period a speed outside 0..255 or a direction other than 0 and 1.
    qint64 unreadableRows() const { return m_unreadable; }
    // The driver's text when the last readMeasures failed to read the table, else empty.
    QString readError() const { return m_readError; }

    bool isEmptyFlag() const { return m_fEmpty; }
    void setEmptyFlag(bool empty) { m_fEmpty = empty; }
    QString path() const { return m_szDbPath; }
    // True once a write waited for a damaged verdict, or a read found the file locked by
    // another program: the file is closed to every statement.
    bool wasRefused() const { return m_refused; }
    // True once another program was found holding the file: nothing is written into it.
    bool wasInUse() const { return m_inUse; }
    // True once the user was told why the file is refused (by open, or once it was found
    // damaged or in use): the caller has nothing to add about that file.
    bool refusalTold() const { return m_refusalTold; }

    // Shows why the file at path is refused, each kind with its own message.
    static void tellRefusal(const SqliteCheck::Refusal &refusal, const QString &path);
    // Shows that another program holds the file at path.
    static void tellInUse(const QString &path);
    // Runs after every open that succeeded, before any statement of its caller: where the
    // tests let another program take the file.
    static void setOpenedHook(std::function<void(const QString &path)> hook);

    // The statements of the missing-table creation, in order (also used by tests).
    static const char *const campaignTableSql;
    static const char *const campaignDetailsSql[4];
    static const char *const measureTableSql;

private:
    static std::function<void(const QString &)> &openedHook();
    static int authorize(void *manager, int action, const char *first, const char *second, const char *database,
                         const char *trigger);
    bool mayWrite();
    // Notes a statement's failure on a lock; true once the file is known in use.
    bool noteLock(int sqliteCode, bool writing);
    bool noteLock(const QSqlError &error, bool writing);
    void tellWhenRefused();
    bool scanPragma(const QString &pragma, const QString &sought);
    bool createTable(const QString &table, const QStringList &statements);

    QSqlDatabase m_db;
    QSqlQuery *m_pQuery = nullptr;
    QString m_szDbPath;
    bool m_fEmpty = false;
    bool m_emptyFile = false; // 0 bytes when opened: never written
    qint64 m_unreadable = 0;
    QString m_readError;
    QSqlError m_lastError;
    std::shared_ptr<SqliteCheck::Verdict> m_verdict;
    bool m_writable = false;
    bool m_refused = false;
    bool m_inUse = false;
    bool m_statementWrites = false; // the statement being run changes the file
    bool m_refusalTold = false;
    QString m_damageRead; // what SQLite said of the damaged page a read met
};

} // namespace vyrgraph
