#pragma once

// Checks of an opened SQLite file before anything is written into it, shared by vyrcom and
// Vyrgraph: whether its pages are sound, and whether its tables are those of a sign's
// statistics database. Header-only on purpose, as sqlitehandle.h: the app core links no
// QtSql, and only the libraries that open databases include it.

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace SqliteCheck {

// Every table vyrcom or Vyrgraph creates in a statistics database. SQLite's own tables
// (sqlite_sequence of the AUTOINCREMENT keys, sqlite_stat1 of ANALYZE) come with them.
inline const QStringList &statisticsTables()
{
    static const QStringList tables{QStringLiteral("measure"), QStringLiteral("campaign"),
                                    QStringLiteral("campaign_details"), QStringLiteral("measure_batch"),
                                    QStringLiteral("sign_erase")};
    return tables;
}

// The tables of the connection that no statistics database holds; *readable is false when
// the schema itself could not be read (the driver's error in *error).
inline QStringList foreignTables(const QSqlDatabase &database, bool *readable, QString *error = nullptr)
{
    QStringList foreign;
    QSqlQuery query(database);
    *readable = query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!*readable) {
        if (error)
            *error = query.lastError().text();
        return foreign;
    }
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        if (!statisticsTables().contains(name, Qt::CaseInsensitive))
            foreign << name;
    }
    return foreign;
}

// The files found sound in this run of the program. A check reads every page of the file:
// a year of vehicles costs more than opening it, so each file is checked once per run.
class CheckedFiles
{
public:
    static bool contains(const QString &key)
    {
        QMutexLocker lock(&instance().m_mutex);
        return instance().m_keys.contains(key);
    }
    static void insert(const QString &key)
    {
        QMutexLocker lock(&instance().m_mutex);
        instance().m_keys.insert(key);
    }
    static void clear()
    {
        QMutexLocker lock(&instance().m_mutex);
        instance().m_keys.clear();
    }

private:
    static CheckedFiles &instance()
    {
        static CheckedFiles files;
        return files;
    }
    QMutex m_mutex;
    QSet<QString> m_keys;
};

// SQLite's quick integrity check (every page of every table and index read and its
// structure verified, without comparing indexes to their tables). Empty when the file is
// sound, else what SQLite found first. A file found sound is not read again in this run.
inline QString integrityProblem(const QSqlDatabase &database)
{
    const QFileInfo file(database.databaseName());
    const QString key = file.exists() ? file.canonicalFilePath() : QString();
    if (!key.isEmpty() && CheckedFiles::contains(key))
        return QString();
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return query.lastError().text();
    const QString result = query.next() ? query.value(0).toString() : QStringLiteral("no result");
    if (result != QLatin1String("ok"))
        return result;
    if (!key.isEmpty())
        CheckedFiles::insert(key);
    return QString();
}

} // namespace SqliteCheck
