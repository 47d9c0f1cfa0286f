#pragma once

#include "monrec.h"

#include <QMap>
#include <QSqlDatabase>

// Data access to the table "monitoring"; its dates are seconds since 1970 (UTC).
class MonDao
{
public:
    explicit MonDao(QSqlDatabase *database);

    void createTable();
    int insert(const MonRec &record);
    QMap<int, MonRec *> loadAll();

private:
    QSqlDatabase *m_database;
};
