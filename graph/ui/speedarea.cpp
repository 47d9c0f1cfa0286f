/*
 * Keeps the named speed areas in m_areas, fills them from built-in tables or a binary file, and
 * mirrors their names in the dialog's chooser. A new object starts with the built-in areas; load()
 * then sets the path and replaces them if the file is good. The units decide which built-in table
 * serves as the fallback, so setUnits() belongs before load(). The map and the widgets are
 * separate: after a change to the map, refreshAreaList() and refreshTable() bring the screen up to
 * date.
 */
#include "speedarea.h"

#include "graphclock.h"
#include "speedareadefaults.h"
#include "ui_SpeedArea.h"
#include "savefile.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QSaveFile>

namespace vyrgraph {

namespace {

// The framework's 4.0 stream layout, which fixes how the date-time and texts are written.
const int streamVersion = QDataStream::Qt_4_0;

} // namespace

SpeedArea::SpeedArea(QWidget *parent) : QDialog(parent), ui(new Ui::SpeedArea)
{
    ui->setupUi(this);
    // No path is set yet, so this loads the built-in areas for the initial units code 0.
    loadAreas(false, QString());
    ui->gb4_tableWidget->horizontalHeader()->setStretchLastSection(false);
    refreshAreaList();
    refreshTable();

    const struct {
        QToolButton *button;
        const char *icon;
    } icons[] = {
        {ui->gb4_toolButton_1, ":/images/22x22/actions/list-add-5.png"},
        {ui->gb4_toolButton_2, ":/images/22x22/actions/list-remove-5.png"},
        {ui->gb4_toolButton_3, ":/images/22x22/actions/insert-table-row.png"},
        {ui->gb4_toolButton_4, ":/images/22x22/actions/table-row-delete.png"},
        {ui->gb4_toolButton_5, ":/images/22x22/actions/insert-spreadsheet.png"},
    };
    for (const auto &entry : icons) {
        entry.button->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        entry.button->setIconSize(QSize(22, 22));
    }
    ui->gb4_toolButton_5->hide();
    connect(ui->gb4_toolButton_1, &QToolButton::clicked, this, &SpeedArea::addArea);
    connect(ui->gb4_toolButton_2, &QToolButton::clicked, this, &SpeedArea::delArea);
    connect(ui->gb4_toolButton_3, &QToolButton::clicked, this, &SpeedArea::addRow);
    connect(ui->gb4_toolButton_4, &QToolButton::clicked, this, &SpeedArea::delRow);
    connect(ui->gb4_toolButton_5, &QToolButton::clicked, this, &SpeedArea::import);
    connect(ui->gb4_pushButton_1, &QPushButton::clicked, this, &SpeedArea::save);
    connect(ui->gb4_pushButton_2, &QPushButton::clicked, this, &SpeedArea::reset);
    connect(ui->gb4_pushButton_3, &QPushButton::clicked, this, &QDialog::close);
}

SpeedArea::~SpeedArea()
{
    m_areas.clear();
    delete ui;
}

// A change of units discards the whole set, including areas read from a file or edited, and puts
// the built-in ones in its place. Setting the same units again keeps the set.
void SpeedArea::setUnits(int units)
{
    if (units == m_units)
        return;
    m_units = units;
    qDebug() << "Units changed, loading new default values for" << units;
    m_areas.clear();
    loadUnitDefaults(QString());
}

void SpeedArea::setSpeedLimits(double lowest, double highest)
{
    m_lowest = lowest;
    m_highest = highest;
}

QStringList SpeedArea::areaNames() const
{
    return m_areas.keys();
}

// Replaces an area of the same name as a whole. Only the map changes; the chooser shows the new
// name after refreshAreaList().
void SpeedArea::setArea(const QString &name, const SpeedZone &zone)
{
    m_areas.insert(name, zone);
}

int SpeedArea::removeArea(const QString &name)
{
    return m_areas.remove(name);
}

void SpeedArea::clearAreas()
{
    m_areas.clear();
}

// An unknown name gives an empty zone and a warning, so callers test isEmpty() instead of handling
// an error.
SpeedZone SpeedArea::getIntervals(const QString &name) const
{
    const auto found = m_areas.constFind(name);
    if (found == m_areas.constEnd()) {
        qWarning() << "Missing data for speed area name" << name << "returning empty array";
        return SpeedZone();
    }
    return found.value();
}

SpeedBandMap SpeedArea::getArea(const QString &name, int) const
{
    if (name.isEmpty()) {
        qWarning() << "Incorrect speed area name [" << name << "]";
        return SpeedBandMap();
    }
    const SpeedZone zone = getIntervals(name);
    if (zone.isEmpty()) {
        qWarning() << "Empty speed area name [" << name << "]";
        return SpeedBandMap();
    }
    return zone.value(0);
}

// A name that is not in the chooser leaves the selection alone. A real change of index emits the
// chooser's signal and so runs changeArea() while it is connected.
void SpeedArea::setCurrentArea(const QString &name)
{
    const int index = ui->gb4_comboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->gb4_comboBox->setCurrentIndex(index);
}

// Zones are assembled in a local map first and then inserted whole, so a built-in zone replaces
// one of the same name instead of mixing its bands with the old ones. An empty name takes every
// zone; a name that matches none adds nothing.
void SpeedArea::loadDefaults(int unitsCode, const QString &name, const char *logLine)
{
    const BuiltInAreas table = builtInAreas(unitsCode);
    QMap<QString, SpeedZone> zones;
    QStringList order;
    for (int i = 0; i < table.count; ++i) {
        // The filter compares translated names, because those are the keys of m_areas and the
        // texts in the chooser.
        const QString zoneName = QCoreApplication::translate("SpeedArea", table.bands[i].zone);
        if (!name.isEmpty() && name != zoneName)
            continue;
        SpeedBandMap &bands = zones[zoneName][0];
        // The current size serves as the next key, so the bands of a zone are numbered 0, 1, 2 in
        // table order.
        bands.insert(bands.size(), speedBand(table.bands[i].low, table.bands[i].high));
    }
    for (auto it = zones.constBegin(); it != zones.constEnd(); ++it)
        m_areas.insert(it.key(), it.value());
    qDebug() << logLine;
}

void SpeedArea::loadKmhDefaults(const QString &name)
{
    loadDefaults(0, name, "SpeedArea default km/h values loaded");
}

void SpeedArea::loadMphDefaults(const QString &name)
{
    loadDefaults(1, name, "SpeedArea default mph values loaded");
}

void SpeedArea::loadUnitDefaults(const QString &name)
{
    // Only the mph code has areas of its own; knots and unknown codes get the km/h ones.
    if (m_units == 1)
        loadMphDefaults(name);
    else
        loadKmhDefaults(name);
}

// An empty name drops the whole set, any other only that area. With forceDefaults the file is
// ignored, which lets reset() restore one area and keep the others; without it, a readable file
// replaces the whole set whatever the name.
void SpeedArea::loadAreas(bool forceDefaults, const QString &name)
{
    if (name.isEmpty())
        m_areas.clear();
    else
        m_areas.remove(name);
    iCurrentArea = 0;
    if (!forceDefaults && !m_path.isEmpty() && QFile::exists(m_path)) {
        if (loadFile(m_path))
            return;
        qWarning() << "Loading file" << m_path << "[Failed]. using default values";
    }
    loadUnitDefaults(name);
}

void SpeedArea::load(const QString &path)
{
    // The path is kept even when the file is missing, so that a later save() can create it there.
    // In that case the areas already held stay in place.
    m_path = path;
    if (!QFile::exists(path)) {
        qWarning() << "File" << path << "missing ?";
        return;
    }
    if (!loadFile(path)) {
        qWarning() << "Loading file" << path << "[Failed]. using default values";
        // The failed loadFile() has emptied the set, so the defaults are needed to have areas at
        // all.
        loadUnitDefaults(QString());
    }
}

// Writes the header, the time, the zone count, the chooser's text and then each zone with its
// bands. The stream carries no field names, so loadFile() must read the same types in the same
// order.
bool SpeedArea::saveFile(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << QCoreApplication::translate("QObject", "File open error") << file.errorString();
        return false;
    }
    QDataStream out(&file);
    out << fileMagic << fileRevision;
    // The version is set after the two header integers, at the same point as in loadFile(); their
    // encoding does not depend on it.
    out.setVersion(streamVersion);
    out << GraphClock::now();
    const QStringList names = areaNames();
    out << qint16(names.size());
    out << ui->gb4_comboBox->currentText();
    for (const QString &name : names) {
        // Only group 0 of a zone is written, and the limits are stored as 16-bit whole numbers, so
        // a fraction does not survive a save.
        const SpeedBandMap bands = m_areas.value(name).value(0);
        out << name << qint16(bands.size());
        for (const SpeedInterval &interval : bands)
            out << qint16(0) << qint16(interval.low) << qint16(interval.high);
    }
    // A failed write shows up in the stream status, not at the operator that caused it. Returning
    // without a commit makes QSaveFile discard what was written.
    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        qWarning() << "Speed area file" << path << "not written:" << file.errorString() << "[Failed]";
        return false;
    }
    close();
    return true;
}

bool SpeedArea::loadFile(const QString &path)
{
    m_areas.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << QCoreApplication::translate("QObject", "File open error") << file.errorString();
        return false;
    }
    QDataStream in(&file);
    qint32 magic = 0;
    in >> magic;
    // A file too short for the number leaves magic at 0, so it is refused here as well.
    if (magic != fileMagic) {
        qDebug() << QCoreApplication::translate("QObject", "SpeedArea bad file format");
        return false;
    }
    qint32 revision = 0;
    in >> revision;
    // The status test catches a file that ends right after the magic number. Revision 1 and higher
    // numbers are accepted.
    if (in.status() != QDataStream::Ok || revision < 1) {
        qWarning() << "Speed area definition revision not supported" << revision;
        qCritical() << QCoreApplication::translate("QObject", "SpeedArea bad serialization key");
        return false;
    }
    in.setVersion(streamVersion);
    QDateTime saved;
    quint16 zoneCount = 0;
    QString current;
    in >> saved >> zoneCount >> current;

    // Read into a copy: a file that ends early or is corrupt changes nothing.
    QMap<QString, SpeedZone> areas;
    // Testing the status in both loops stops a damaged count from driving thousands of reads past
    // the end of the file.
    for (quint16 z = 0; z < zoneCount && in.status() == QDataStream::Ok; ++z) {
        QString name;
        quint16 bandCount = 0;
        in >> name >> bandCount;
        SpeedZone zone;
        for (quint16 k = 0; k < bandCount && in.status() == QDataStream::Ok; ++k) {
            qint16 group = 0, low = 0, high = 0;
            in >> group >> low >> high;
            // The key is the band's position in the file, which gives back the numbering 0, 1, 2
            // for the single group that saveFile() writes.
            zone[group].insert(qint64(k), speedBand(low, high));
        }
        areas.insert(name, zone);
    }
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Speed area file" << path << "truncated or corrupt [Failed]";
        return false;
    }
    m_areas = areas;
    refreshAreaList();
    refreshTable();
    return true;
}

// Clearing and filling the chooser emits index changes, which would run changeArea() against a
// half-built list, so the signal is cut meanwhile. The names come sorted from the map, and the
// first one ends up selected.
void SpeedArea::refreshAreaList()
{
    disconnectChooser();
    ui->gb4_comboBox->clear();
    ui->gb4_comboBox->addItems(areaNames());
    connectChooser();
    updateButtons();
}

// Removing a zone and editing rows need a zone to work on; adding a zone stays possible with an
// empty list.
void SpeedArea::updateButtons()
{
    const bool any = ui->gb4_comboBox->count() > 0;
    ui->gb4_toolButton_2->setEnabled(any);
    ui->gb4_toolButton_3->setEnabled(any);
    ui->gb4_toolButton_4->setEnabled(any);
}

} // namespace vyrgraph
