#pragma once

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

// A fresh SQLite file in the test's temporary tree, on a connection of its own.
class TestDatabase
{
public:
    TestDatabase()
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        m_path = QDir::tempPath() + "/" + m_name + ".db";
        m_database = QSqlDatabase::addDatabase("QSQLITE", m_name);
        m_database.setDatabaseName(m_path);
        m_database.open();
    }
    ~TestDatabase()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        QFile::remove(m_path);
    }
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QSqlDatabase *handle() { return &m_database; }
    QString path() const { return m_path; }

    // Runs a statement for the test's own set-up; false when it failed.
    bool exec(const QString &statement)
    {
        QSqlQuery query(m_database);
        return query.exec(statement);
    }
    // The first column of the first row of a statement.
    QVariant scalar(const QString &statement)
    {
        QSqlQuery query(m_database);
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
    int count(const QString &table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    QString storedSql(const QString &table)
    {
        return scalar("SELECT sql FROM sqlite_master WHERE type='table' AND name='" + table + "'").toString();
    }

private:
    QString m_name;
    QString m_path;
    QSqlDatabase m_database;
};
