#pragma once

// Damages one page of an SQLite file the way a bad sector or a torn write would: the b-tree
// header of an index's root page gets an invalid page type. Statements that do not walk that
// index (a table's first row, the schema) still read; SQLite's integrity checks find it.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

inline bool damageIndexPage(const QString &path, const QString &index)
{
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damagedpage"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toLongLong();
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?"));
            query.addBindValue(index);
            if (query.exec() && query.next())
                rootPage = query.value(0).toLongLong();
            query.finish();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damagedpage"));
    if (pageSize <= 0 || rootPage <= 1)
        return false;
    QFile file(path);
    // The page type is the first byte of a page's b-tree header.
    return file.open(QIODevice::ReadWrite) && file.seek((rootPage - 1) * pageSize) && file.putChar(char(0x7f))
           && file.flush();
}
