#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Reads a statistics file on a connection of the test's own, apart from the ones under test.
class RawStatsFile
{
public:
    explicit RawStatsFile(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        db.open();
    }
    ~RawStatsFile()
    {
        QSqlDatabase::database(name()).close();
        QSqlDatabase::removeDatabase(name());
    }

    // The first column of every row, as text.
    QStringList column(const QString &statement) const
    {
        QStringList values;
        QSqlQuery query(QSqlDatabase::database(name()));
        if (query.exec(statement)) {
            while (query.next())
                values << query.value(0).toString();
        }
        return values;
    }
    bool exec(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(name()));
        return query.exec(statement);
    }

private:
    static QString name() { return QStringLiteral("raw_test_reader"); }
};

// The "time speed direction" lines of the vehicles stored in a statistics database, sorted.
inline QStringList storedVehicleLines(const QString &path)
{
    QStringList lines = RawStatsFile(path).column(
        QStringLiteral("SELECT meas_date || ' ' || meas_speed || ' ' || meas_direction FROM measure WHERE meas_date > 0"));
    lines.sort();
    return lines;
}

// The rows of measure within the local day.
inline int storedVehiclesOn(const QString &path, const QDate &day)
{
    return RawStatsFile(path)
        .column(QStringLiteral("SELECT COUNT(*) FROM measure WHERE meas_date >= %1 AND meas_date < %2")
                    .arg(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch())
                    .arg(QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch()))
        .value(0)
        .toInt();
}
