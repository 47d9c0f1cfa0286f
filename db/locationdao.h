/*
 * Declares the access object for site records, which works on a database handle owned elsewhere.
 */
#pragma once

#include "locrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QStringList>

class QSqlQuery;

// Data access to the table "location" (measuring sites; SQLite only).
class LocationDao
{
public:
    explicit LocationDao(QSqlDatabase *database);

    void createTable();
    int insert(const LocRec &record);
    // False means that the delete statement failed.
    bool remove(int locationId);
    LocRec load(int locationId);
    // Like load(), marks a missing row with id -1.
    LocRec loadByUuid(const QString &uuid);
    bool update(const LocRec &record);
    QMap<int, QString> loadNames();
    static QStringList compare(const LocRec &first, const LocRec &second);

private:
    LocRec loadWhere(const QString &condition, const QString &placeholder, const QVariant &value);
    static void bindFields(QSqlQuery &query, const LocRec &record);

    // Not owned; must outlive this object.
    QSqlDatabase *m_database;
};
