#pragma once

#include "productrec.h"

#include <QMap>
#include <QSqlDatabase>
#include <QVector>

class QSqlQuery;

// Data access to the table "product": one row per sign met, found by identification.
class ProductDao
{
public:
    explicit ProductDao(QSqlDatabase *database);

    void createTable();
    int insert(const ProductRec &record);
    // The first row of that identification, or a record with id -1.
    ProductRec loadByIdentification(const QString &identification);
    // Updates the row found by the record's identification (not by its id).
    bool update(const ProductRec &record);
    QMap<int, ProductRec *> loadList(int customerId, const QVector<int> &prodIds);
    QMap<int, ProductRec *> loadWithoutCalendar(int customerId);

private:
    static void readRow(const QSqlQuery &query, ProductRec &record);

    QSqlDatabase *m_database;
};
