#pragma once

#include "vyrxxdaolayer.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

#include <memory>

// The application database of a test: a fresh SQLite file in the temporary home, opened
// through the facade, plus plain SQL on the facade's own connection for set-up and checks.
class AppDatabase
{
public:
    AppDatabase()
        : m_path(QDir::tempPath() + "/vyrxx-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".db"),
          m_layer(std::make_unique<VyrxxDaoLayer>(m_path, "QSQLITE", QString(), QString()))
    {
    }
    ~AppDatabase()
    {
        m_layer.reset();
        QFile::remove(m_path);
    }
    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    VyrxxDaoLayer *dao() { return m_layer.get(); }

    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(VyrxxDaoLayer::connectionName));
        return query.exec(statement);
    }
    QVariant scalar(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(VyrxxDaoLayer::connectionName));
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }
    // Every row of a table, one "a|b|c" text per row in rowid order.
    QStringList rows(const QString &table, const QString &columns)
    {
        QStringList result;
        QSqlQuery query(QSqlDatabase::database(VyrxxDaoLayer::connectionName));
        if (!query.exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(columns, table)))
            return {"query failed"};
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values << query.value(column).toString();
            result << values.join('|');
        }
        return result;
    }
    QStringList slotRows()
    {
        return rows("slots", "slt_id, slt_name, slt_color, slt_start_1, slt_end_1, slt_start_2, slt_end_2, "
                             "slt_start_3, slt_end_3, slt_start_4, slt_end_4");
    }

    // A slot row under a chosen id (0: the database's next id); returns its id.
    int addSlot(const QString &name, int id = 0)
    {
        SlotRec slot(0, name);
        slot.setColor("#336699");
        slot.addTimeRange(480, 720);
        const int stored = m_layer->slotDao.insert(slot);
        if (id > 0 && stored > 0 && exec(QString("UPDATE slots SET slt_id=%1 WHERE slt_id=%2").arg(id).arg(stored)))
            return id;
        return stored;
    }

private:
    QString m_path;
    std::unique_ptr<VyrxxDaoLayer> m_layer;
};
