/*
 * Opens the application database under one named connection, checks that it can be read, and only
 * then lets the data-access objects create their tables. Those objects share the connection
 * pointer, so the class must declare it before them. When opening or checking fails, valid stays
 * false and no table is created.
 */
#include "vyrxxdaolayer.h"

#include "daosupport.h"
#include "sqlitecheck.h"

#include <QDebug>

const char *const VyrxxDaoLayer::connectionName = "VyrxxDAO_layer";

VyrxxDaoLayer::VyrxxDaoLayer(const QString &path, const QString &driver, const QString &user,
                             const QString &password)
    : dbPath(path),
      database(new QSqlDatabase(QSqlDatabase::addDatabase(driver, connectionName))),
      slotDao(database),
      calDao(database),
      dayDao(database),
      calProdDao(database),
      monDao(database),
      productDao(database)
{
    database->setDatabaseName(dbPath);
    if (!database->open(user, password)) {
        // The password stays out of the log.
        qCritical() << "cannot open" << database->databaseName() << "with" << user;
        return;
    }
    // Valid only when the file answers as a database: a foreign or truncated file is never
    // written into.
    if (!DaoSupport::schemaReadable(database)) {
        database->close();
        return;
    }
    qDebug() << "Database" << database->databaseName() << "[Ok]";
    valid = true;
    slotDao.createTable();
    calDao.createTable();
    dayDao.createTable();
    calProdDao.createTable();
    monDao.createTable();
    productDao.createTable();
}

VyrxxDaoLayer::~VyrxxDaoLayer()
{
    qDebug() << "Releasing database connection";
    if (valid)
        SqliteCheck::keepVerdictAfterOwnWrites(*database);
    database->close();
    qDebug() << "Database closed";
    // Qt wants no QSqlDatabase handle left on a connection when it is removed, so the handle is
    // deleted before removeDatabase.
    delete database;
    QSqlDatabase::removeDatabase(connectionName);
}
