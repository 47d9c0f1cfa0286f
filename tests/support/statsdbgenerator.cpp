/*
 * Builds an SQLite statistics database for tests in one of two table layouts. The setters and add
 * methods only collect settings, measures, campaigns and details in memory, and most return the
 * generator so that calls can be chained. write() then replaces the file at the path, creates the
 * tables and inserts the collected rows in the order they were added. Settings therefore count as
 * they stand when write() is called, and a later call builds the file anew from the same lists. A
 * false result means a step failed.
 */
#include "statsdbgenerator.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cmath>
#include <random>

namespace {

// Share of a day's traffic per hour: quiet nights, two rush hours.
const double hourProfile[24] = {0.5, 0.3, 0.2, 0.2, 0.4, 1.2, 3.5, 7.0, 8.0, 6.0, 5.0, 5.2,
                                5.5, 5.3, 5.2, 5.8, 7.2, 8.2, 7.5, 5.0, 3.5, 2.5, 1.8, 1.0};

// SQLite keeps the body of a CREATE TABLE as written in sqlite_master, so the quoting and spacing
// of these texts show up for a reader that compares schemas. Tidying them changes the generated
// file.
const char *const creatorACampaign =
    "CREATE TABLE campaign (camp_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id INTEGER UNSIGNED NOT "
    "NULL,camp_date_begin DATETIME NULL,camp_date_end DATETIME NULL,date_created DATETIME NULL,camp_store_mode "
    "INTEGER DEFAULT 0,camp_title VARCHAR(255) NOT NULL DEFAULT '',camp_comment TEXT NOT NULL DEFAULT '');";
// One statement per entry, because Qt's SQLite driver refuses several statements in one exec().
// The table comes first, since the three indexes need it.
const char *const creatorADetails[4] = {
    "CREATE TABLE campaign_details (cpd_id INTEGER PRIMARY KEY AUTOINCREMENT,product_prod_id INTEGER UNSIGNED NOT "
    "NULL,cpd_date DATETIME NULL,campaign_camp_id INTEGER UNSIGNED NOT NULL,cpd_status TINYINT UNSIGNED NULL "
    "DEFAULT 0,cpd_attempt TINYINT UNSIGNED NULL DEFAULT 0,last_updated DATETIME NULL,cpd_max_time DATETIME "
    "DEFAULT '0000-00-00 00:00:00');",
    "CREATE INDEX instruction_FKindex0 ON campaign_details (cpd_id,product_prod_id,cpd_date);",
    "CREATE INDEX instruction_FKIndex1 ON campaign_details (campaign_camp_id);",
    "CREATE INDEX instruction_FKIndex2 ON campaign_details(product_prod_id,cpd_date);",
};
// This layout quotes its column names with backticks and has no indexes on campaign_details.
const char *const creatorBCampaign =
    " CREATE TABLE campaign(`camp_id` INTEGER PRIMARY KEY AUTOINCREMENT,`product_prod_id` INTEGER UNSIGNED NOT "
    "NULL,`camp_date_begin` DATETIME NULL,`camp_date_end` DATETIME NULL,`date_created` DATETIME "
    "NULL,`camp_store_mode` INTEGER DEFAULT 0,`camp_title` VARCHAR(255) NOT NULL DEFAULT '',`camp_comment` TEXT "
    "NOT NULL DEFAULT '')";
const char *const creatorBDetails =
    " CREATE TABLE campaign_details(`cpd_id` INTEGER PRIMARY KEY AUTOINCREMENT,`product_prod_id` INTEGER UNSIGNED "
    "NOT NULL,`cpd_date` DATETIME NULL,`campaign_camp_id` INTEGER UNSIGNED NOT NULL,`cpd_status` TINYINT UNSIGNED "
    "NULL DEFAULT 0,`cpd_attempt` TINYINT UNSIGNED NULL DEFAULT 0,`last_updated` DATETIME NULL,`cpd_max_time` "
    "DATETIME DEFAULT '0000-00-00 00:00:00')";

// Tells a null QString from an empty one: null is stored as SQL NULL, while "" stays an empty
// text.
QVariant textOrNull(const QString &text)
{
    return text.isNull() ? QVariant(QVariant::String) : QVariant(text);
}

} // namespace

StatsDbGenerator::StatsDbGenerator(const QString &path) : m_path(path) {}

StatsDbGenerator &StatsDbGenerator::setLayout(Layout layout)
{
    m_layout = layout;
    return *this;
}

// Without the column, write() drops the direction of each measure, and the units marker row
// carries no marker value.
StatsDbGenerator &StatsDbGenerator::setDirectionColumn(bool present)
{
    m_direction = present;
    return *this;
}

StatsDbGenerator &StatsDbGenerator::setUnitsMarker(int marker)
{
    m_units = marker;
    return *this;
}

// When the tables are left out, campaigns and details already added are not written, and this
// raises no error.
StatsDbGenerator &StatsDbGenerator::setCampaignTables(bool present)
{
    m_campaignTables = present;
    return *this;
}

StatsDbGenerator &StatsDbGenerator::setIndexDate(bool present)
{
    m_indexDate = present;
    return *this;
}

// Measures are neither sorted nor checked: they get their meas_id in the order of the calls, so a
// test can store times out of order or twice.
StatsDbGenerator &StatsDbGenerator::addMeasure(qint64 time, int speed, int direction)
{
    m_measures.append({time, speed, direction});
    return *this;
}

StatsDbGenerator &StatsDbGenerator::addMeasure(const QDateTime &local, int speed, int direction)
{
    return addMeasure(local.toSecsSinceEpoch(), speed, direction);
}

// The same seed and arguments give the same vehicles with a given standard library. The random
// draws come in a fixed order (one for the hour's count, then time, speed and direction for each
// vehicle), so adding or moving a draw changes all the data after it. Hour 0 of the profile begins
// at `start`, whatever its time of day.
StatsDbGenerator &StatsDbGenerator::addBusyRoad(const QDateTime &start, int days, int vehiclesPerDay,
                                                int speedMean, quint32 seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> speed(speedMean, speedMean / 5.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double profileSum = 0;
    for (double share : hourProfile)
        profileSum += share;
    // An hour's count goes at most a tenth above its expected share, hence the 11/10. The product
    // is taken in 64 bits so that many days of heavy traffic do not overflow before the division.
    m_measures.reserve(m_measures.size() + int(qint64(days) * vehiclesPerDay * 11 / 10));
    const qint64 origin = start.toSecsSinceEpoch();
    for (int day = 0; day < days; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const double expected = vehiclesPerDay * hourProfile[hour] / profileSum;
            // The shares add up to 96, so 9600 vehicles a day give the 8 o'clock hour 9600 * 8.0 /
            // 96 = 800 expected and about 720 to 880 counted. The fraction is cut off: with 96 a
            // day, the hour at 2 expects 0.2 and stays empty.
            const int count = int(expected * (0.9 + 0.2 * unit(random)));
            if (count <= 0)
                continue;
            // Days are a fixed 86400 seconds, so after a daylight saving change the profile sits
            // an hour off in local time.
            const qint64 hourStart = origin + qint64(day) * 86400 + hour * 3600;
            // Evenly spread with a jitter: times stay ascending, some share a second.
            const double step = 3600.0 / count;
            for (int i = 0; i < count; ++i) {
                // The jitter is less than half a step, so a vehicle never passes the next one or
                // leaves its hour. With 720 vehicles the step is 5 s, and vehicle 3 falls 15 to 17
                // s after the hour.
                const qint64 time = hourStart + qint64((i + unit(random) * 0.5) * step);
                // The spread is a fifth of the mean: for 50 km/h the standard deviation is 10. The
                // bounds cut the tails of the normal distribution, which could otherwise give
                // negative speeds.
                const int kmh = qBound(5, int(std::lround(speed(random))), 180);
                m_measures.append({time, kmh, unit(random) < 0.5 ? 0 : 1});
            }
        }
    }
    return *this;
}

// Returns the camp_id the campaign will have in the file: write() inserts campaigns in this order
// into a new table whose AUTOINCREMENT ids begin at 1. Inserting them in another order would break
// details that refer to the returned id.
int StatsDbGenerator::addCampaign(const Campaign &campaign)
{
    m_campaigns.append(campaign);
    return m_campaigns.size();
}

// The campaign id is stored as given; no foreign key in either layout ties it to an existing
// campaign.
StatsDbGenerator &StatsDbGenerator::addDetail(const Detail &detail)
{
    m_details.append(detail);
    return *this;
}

QString StatsDbGenerator::measureTableSql() const
{
    if (m_layout == Layout::CreatorA) {
        return QStringLiteral("CREATE TABLE `measure` (`meas_id` INTEGER PRIMARY KEY AUTOINCREMENT,`meas_date` "
                              "INTEGER,`meas_speed` TINYINT,%1`meas_category` TINYINT NOT NULL DEFAULT 1);")
            .arg(m_direction ? "`meas_direction` TINYINT," : "");
    }
    // DATETIME has numeric affinity in SQLite, so the Unix seconds bound by write() are stored as
    // integers here too, despite the text default.
    return QStringLiteral("CREATE TABLE measure( `meas_id` INTEGER PRIMARY KEY AUTOINCREMENT, `meas_date` DATETIME "
                          "NOT NULL DEFAULT '1970-01-01 00:00:00', `meas_speed` TINYINT NOT NULL DEFAULT 0,%1 "
                          "`meas_category` TINYINT NOT NULL DEFAULT 1);")
        .arg(m_direction ? " `meas_direction` TINYINT NOT NULL DEFAULT 0," : "");
}

bool StatsDbGenerator::write()
{
    // The CREATE statements have no IF NOT EXISTS, so tables left from an earlier file would make
    // them fail.
    QFile::remove(m_path);
    // A name of its own keeps this connection apart from the default one and from those of other
    // generators.
    const QString name = QStringLiteral("statsdbgen-") + QUuid::createUuid().toString();
    bool ok = true;
    {
        // The inner block destroys the database handle and the queries before removeDatabase()
        // below, which Qt requires to be called with none of them left.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(m_path);
        if (!db.open()) {
            m_error = db.lastError().text();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
        QSqlQuery query(db);
        // Does nothing once a step has failed, so m_error keeps the first failure, with the
        // statement that caused it.
        auto run = [&](const QString &sql) {
            if (ok && !query.exec(sql)) {
                m_error = sql + ": " + query.lastError().text();
                ok = false;
            }
        };
        run("PRAGMA journal_mode=OFF");
        run("PRAGMA synchronous=OFF");
        run("BEGIN");
        // The layouts also differ in the order their tables are created, which sqlite_master
        // shows.
        if (m_layout == Layout::CreatorA) {
            if (m_campaignTables) {
                run(creatorACampaign);
                for (const char *sql : creatorADetails)
                    run(sql);
            }
            run(measureTableSql());
        } else {
            run(measureTableSql());
            if (m_campaignTables) {
                run(creatorBCampaign);
                run(creatorBDetails);
            }
        }
        if (m_indexDate)
            run("CREATE INDEX idx_date ON measure(meas_date);");

        // The marker is a row of its own, inserted before the measures so that it gets meas_id 1.
        // Its date, speed and category are 0, while measures take the default category 1; the
        // direction column holds the marker value.
        if (ok && m_units != NoMarker) {
            if (m_direction) {
                query.prepare("INSERT INTO measure (meas_date, meas_speed, meas_direction, meas_category) "
                              "VALUES (0, 0, ?, 0)");
                query.addBindValue(m_units);
            } else {
                query.prepare("INSERT INTO measure (meas_date, meas_speed, meas_category) VALUES (0, 0, 0)");
            }
            if (!query.exec()) {
                m_error = query.lastError().text();
                ok = false;
            }
        }

        // Many rows per statement: the per-statement cost dominates a year of measures.
        const int columns = m_direction ? 3 : 2;
        // With three columns this binds 600 values a statement, under SQLite's traditional limit
        // of 999. A larger batch must stay within that limit.
        const int perStatement = 200;
        auto insertSql = [&](int rows) {
            QString sql = m_direction ? "INSERT INTO measure (meas_date, meas_speed, meas_direction) VALUES "
                                      : "INSERT INTO measure (meas_date, meas_speed) VALUES ";
            const QString tuple = m_direction ? "(?,?,?)" : "(?,?)";
            for (int i = 0; i < rows; ++i)
                sql += (i ? "," : "") + tuple;
            return sql;
        };
        QSqlQuery bulk(db);
        if (ok && m_measures.size() >= perStatement)
            ok = bulk.prepare(insertSql(perStatement));
        int index = 0;
        // Full batches only: 450 measures make two runs of 200 and leave index at 400 for the
        // remaining 50. Values are bound by position, row after row, in the column order of
        // insertSql().
        while (ok && m_measures.size() - index >= perStatement) {
            int position = 0;
            for (int i = 0; i < perStatement; ++i) {
                const Measure &m = m_measures.at(index + i);
                bulk.bindValue(position++, m.time);
                bulk.bindValue(position++, m.speed);
                if (columns == 3)
                    bulk.bindValue(position++, m.direction);
            }
            if (!bulk.exec()) {
                m_error = bulk.lastError().text();
                ok = false;
            }
            index += perStatement;
        }
        // The remainder needs a statement of its own, because the number of placeholders must
        // match the number of rows.
        if (ok && index < m_measures.size()) {
            QSqlQuery rest(db);
            ok = rest.prepare(insertSql(m_measures.size() - index));
            int position = 0;
            for (; ok && index < m_measures.size(); ++index) {
                const Measure &m = m_measures.at(index);
                rest.bindValue(position++, m.time);
                rest.bindValue(position++, m.speed);
                if (columns == 3)
                    rest.bindValue(position++, m.direction);
            }
            if (ok && !rest.exec()) {
                m_error = rest.lastError().text();
                ok = false;
            }
        }

        if (ok && m_campaignTables) {
            QSqlQuery campaign(db);
            campaign.prepare("INSERT INTO campaign (product_prod_id, camp_date_begin, camp_date_end, date_created, "
                             "camp_store_mode, camp_title, camp_comment) VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (const Campaign &c : qAsConst(m_campaigns)) {
                campaign.addBindValue(c.productId);
                campaign.addBindValue(textOrNull(c.begin));
                campaign.addBindValue(textOrNull(c.end));
                campaign.addBindValue(textOrNull(c.created));
                campaign.addBindValue(c.storeMode);
                // The title and comment columns are NOT NULL, so a null string becomes an empty
                // text instead of going through textOrNull().
                campaign.addBindValue(c.title.isNull() ? QString("") : c.title);
                campaign.addBindValue(c.comment.isNull() ? QString("") : c.comment);
                if (ok && !campaign.exec()) {
                    m_error = campaign.lastError().text();
                    ok = false;
                }
            }
            QSqlQuery detail(db);
            QSqlQuery detailDefault(db);
            detail.prepare("INSERT INTO campaign_details (product_prod_id, cpd_date, campaign_camp_id, cpd_status, "
                           "cpd_attempt, last_updated, cpd_max_time) VALUES (?, ?, ?, ?, ?, ?, ?)");
            detailDefault.prepare("INSERT INTO campaign_details (product_prod_id, cpd_date, campaign_camp_id, "
                                  "cpd_status, cpd_attempt, last_updated) VALUES (?, ?, ?, ?, ?, ?)");
            for (const Detail &d : qAsConst(m_details)) {
                // A null maxTime takes the statement that omits cpd_max_time, so the column
                // default '0000-00-00 00:00:00' applies; binding NULL would store NULL instead.
                // The first six columns come in the same order in both statements, which lets them
                // share the binds below.
                QSqlQuery &q = d.maxTime.isNull() ? detailDefault : detail;
                q.addBindValue(d.productId);
                q.addBindValue(d.day);
                q.addBindValue(d.campaignId);
                q.addBindValue(d.status);
                q.addBindValue(d.attempt);
                q.addBindValue(textOrNull(d.lastUpdated));
                if (!d.maxTime.isNull())
                    q.addBindValue(d.maxTime);
                if (ok && !q.exec()) {
                    m_error = q.lastError().text();
                    ok = false;
                }
            }
        }
        run(ok ? "COMMIT" : "ROLLBACK");
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
