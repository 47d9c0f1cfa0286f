#pragma once

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// The statistics database of one sign on the connection "Vyrxx_vyrcom": statements, table
// checks and the creation of the three tables. One manager exists at a time; a manager is
// opened once, closed once and then destroyed.
class DatabaseManager : public QObject
{
public:
    static QString connectionName() { return QStringLiteral("Vyrxx_vyrcom"); }

    DatabaseManager();
    ~DatabaseManager() override;

    // The new-database flag tells whether the file existed before this call. False, with
    // the reason in refusal(), for a file that is no sound statistics database.
    bool open(const QString &path);
    QString refusal() const { return m_refusal; }
    // Closes the connection; the last connection on a file in write-ahead-log mode makes it
    // a rollback-journal database again, its log written back.
    void close();

    bool exec(const QString &statement);
    // Stops at the first failure; an empty list succeeds.
    bool execBatch(const QStringList &statements);
    // Executed, and on its first row when it is an active SELECT.
    QSqlQuery getRecord(const QString &statement);
    bool tableExists(const QString &name);
    // Rows of the table, -1 when it cannot be counted.
    int countTable(const QString &table);
    // Creates the missing tables with their indexes; true when all three are present.
    bool checkDatabase();

    bool isNewDatabase() const { return m_newDatabase; }
    void setNewDatabase(bool value) { m_newDatabase = value; }
    QSqlDatabase *database() const { return m_connection; }
    void setDatabase(QSqlDatabase *database);
    QSqlError lastError() const;

    QMap<int, quint8> loadMeasures();
    // Closes, then removes "my.db.sqlite" of the current directory.
    bool removeDatabase();

    // The statements of the three tables, in the order they are created.
    static QString campaignTableStatement();
    static QStringList campaignDetailsTableStatements();
    static QStringList measureTableStatements();

private:
    void leaveWriteAheadLog();

    QSqlDatabase *m_connection = nullptr;
    QString m_path;
    bool m_newDatabase = false;
    QString m_refusal;
};
