#pragma once

#include "caldao.h"
#include "calproddao.h"
#include "daydao.h"
#include "mondao.h"
#include "productdao.h"
#include "slotdao.h"

#include <QSqlDatabase>
#include <QString>

// The application database: one connection ("VyrxxDAO_layer") and one data-access object
// per table; opening it creates the missing tables in a fixed order.
class VyrxxDaoLayer
{
public:
    VyrxxDaoLayer(const QString &path, const QString &driver, const QString &user, const QString &password);
    ~VyrxxDaoLayer();
    VyrxxDaoLayer(const VyrxxDaoLayer &) = delete;
    VyrxxDaoLayer &operator=(const VyrxxDaoLayer &) = delete;

    bool isValid() const { return valid; }

    static const char *const connectionName;

private:
    QString dbPath;
    QSqlDatabase *database;
    bool valid = false;

public:
    SlotDao slotDao;
    CalDao calDao;
    DayDao dayDao;
    CalProdDao calProdDao;
    MonDao monDao;
    ProductDao productDao;
};
