#pragma once

#include "intervalrecord.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class QTableWidgetItem;

namespace vyrgraph {

class ImportArea;

namespace Ui {
class SpeedArea;
}

// The named speed areas of one unit (zone name -> bands), their file, and the dialog in
// which the user edits them. Short-lived: made, loaded, used and deleted by each command.
// The table shows group 0 of the zone chosen; every cell change is stored at once.
class SpeedArea : public QDialog
{
    Q_OBJECT
public:
    static const qint32 fileMagic = qint32(0xA0B0C0D1);
    static const qint32 fileRevision = 1;

    explicit SpeedArea(QWidget *parent = nullptr);
    ~SpeedArea() override;

    void setUnits(int units);
    int units() const { return m_units; }
    void setSpeedLimits(double lowest, double highest);
    double lowestSpeed() const { return m_lowest; }
    double highestSpeed() const { return m_highest; }

    QStringList areaNames() const;
    void setArea(const QString &name, const SpeedZone &zone);
    int removeArea(const QString &name);
    void clearAreas();
    SpeedZone getIntervals(const QString &name) const;
    // Group-0 bands of the zone, the same for both directions.
    SpeedBandMap getArea(const QString &name, int direction) const;
    void setCurrentArea(const QString &name);

    void loadKmhDefaults(const QString &name);
    void loadMphDefaults(const QString &name);
    void loadAreas(bool forceDefaults, const QString &name);
    void load(const QString &path);
    QString filePath() const { return m_path; }

    // Atomic write of the whole set; false when the file could not be written (the old
    // file stays). Closes the dialog on success.
    bool saveFile(const QString &path);
    // Replaces the set by the file's; a file that is not complete is refused (false) and
    // leaves the set empty.
    bool loadFile(const QString &path);

    void refreshAreaList();
    void updateButtons();

    // The interval table of the zone on screen.
    void refreshTable();
    // Each band must start one unit above the end of the band before it (whole parts).
    bool checkTable();
    void computeRow(int row);
    void updateArea();

    Ui::SpeedArea *form() const { return ui; }

    // No row limit when set.
    bool fDebug = false;

public slots:
    void changeArea(int index);
    void tableUpdated(QTableWidgetItem *item);
    void checkCellValues(int row, int column);
    void import();

private slots:
    void save();
    void reset();
    void addRow();
    void delRow();
    void addArea();
    void delArea();
    void columnOptimize();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadDefaults(int unitsCode, const QString &name, const char *logLine);
    // The built-in areas of the current units (all of them for an empty name).
    void loadUnitDefaults(const QString &name);
    void connectTable();
    void disconnectTable();
    void connectChooser();
    void disconnectChooser();

    Ui::SpeedArea *ui;
    ImportArea *dlgImport = nullptr;
    QMap<QString, SpeedZone> m_areas;
    int m_units = 0;
    QString m_path;
    double m_lowest = 0.0;
    double m_highest = 0.0;
    int iCurrentArea = 0;
};

} // namespace vyrgraph
