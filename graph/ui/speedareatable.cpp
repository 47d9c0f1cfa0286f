// The interval table of SpeedArea: group 0 of the zone on screen, one row per band.
#include "speedarea.h"

#include "questionbox.h"
#include "speedareadefaults.h"
#include "tablewidgetitems.h"
#include "ui_SpeedArea.h"

#include <QDebug>

namespace vyrgraph {

namespace {

const char warningIcon[] = ":/images/16x16/status/dialog-warning-3.png";
const char cleanIcon[] = ":/images/16x16/status/dialog-clean.png";
const int maximumRows = 15;

// Cells hold decimal numbers: fractional bounds show and are stored as they are.
double speedOf(const QTableWidgetItem *cell)
{
    bool ok = false;
    const double value = cell->text().toDouble(&ok);
    return ok ? value : 0.0;
}

QString speedText(double speed)
{
    return QStringLiteral("%1").arg(speed);
}

QTableWidgetItem *speedCell(double speed)
{
    auto *cell = new QTableWidgetItemSpeed;
    cell->setText(speedText(speed));
    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return cell;
}

void mark(QTableWidgetItem *cell, const char *icon)
{
    // A new icon counts as an item change, so the caller must have the handlers disconnected, or
    // each mark would store the zone again.
    cell->setData(Qt::DecorationRole, QIcon(QString::fromLatin1(icon)));
}

} // namespace

// The table sorts an edited row into place only after its change signals: storing again
// once the rows moved keeps the zone's band order that of the screen.
void SpeedArea::connectTable()
{
    connect(ui->gb4_tableWidget, &QTableWidget::itemChanged, this, &SpeedArea::tableUpdated);
    connect(ui->gb4_tableWidget, &QTableWidget::cellChanged, this, &SpeedArea::checkCellValues);
    connect(ui->gb4_tableWidget->model(), &QAbstractItemModel::layoutChanged, this, &SpeedArea::updateArea);
}

void SpeedArea::disconnectTable()
{
    // A null receiver cuts every listener of these two signals. On the model only this slot is
    // cut, because the view itself relies on layoutChanged. With nothing connected yet the calls
    // do nothing, so refreshTable may run first.
    disconnect(ui->gb4_tableWidget, &QTableWidget::itemChanged, nullptr, nullptr);
    disconnect(ui->gb4_tableWidget, &QTableWidget::cellChanged, nullptr, nullptr);
    disconnect(ui->gb4_tableWidget->model(), &QAbstractItemModel::layoutChanged, this, &SpeedArea::updateArea);
}

void SpeedArea::refreshTable()
{
    ui->gb4_label_3->clear();
    ui->gb4_label_2->hide();
    ui->gb4_label_3->hide();
    QTableWidget *table = ui->gb4_tableWidget;
    // Handlers go first, or filling would store a half-built table over the zone. Sorting goes
    // next, because a sorted table could move a row as soon as its low cell is set, and the high
    // cell would land in another row.
    disconnectTable();
    table->setSortingEnabled(false);
    table->setRowCount(0);
    const SpeedBandMap bands = getIntervals(ui->gb4_comboBox->currentText()).value(0);
    for (const SpeedInterval &band : bands) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, speedCell(band.low));
        table->setItem(row, 1, speedCell(band.high));
    }
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(true);
    // Sorting can emit layoutChanged, so the handlers are connected only after it: showing a zone
    // must not store it.
    table->sortItems(0, Qt::AscendingOrder);
    connectTable();
}

// Compares each row with the next and puts the icon on the upper one. For 30-40, 41-50 and 55-60,
// row 0 gets the clean icon, row 1 the warning, since 55 is not 51, and the last row the clean
// one; the answer is false. A single row passes unmarked, an empty table fails.
bool SpeedArea::checkTable()
{
    ui->gb4_label_2->hide();
    ui->gb4_label_3->hide();
    QTableWidget *table = ui->gb4_tableWidget;
    if (table->rowCount() == 0) {
        ui->gb4_label_2->setPixmap(QPixmap(QString::fromLatin1(warningIcon)));
        ui->gb4_label_3->setText(tr("Veuillez compléter la table"));
        ui->gb4_label_2->show();
        ui->gb4_label_3->show();
        return false;
    }
    disconnectTable();
    bool result = true;
    for (int row = 0; row + 1 < table->rowCount(); ++row) {
        QTableWidgetItem *min = table->item(row, 0);
        QTableWidgetItem *max = table->item(row, 1);
        QTableWidgetItem *nextMin = table->item(row + 1, 0);
        QTableWidgetItem *nextMax = table->item(row + 1, 1);
        if (!min || !max || !nextMin || !nextMax)
            continue;
        // Whole parts: a band of 30.5 to 40.7 is followed by one starting at 41.
        if (qint64(speedOf(nextMin)) == qint64(speedOf(max)) + 1) {
            mark(min, cleanIcon);
        } else {
            mark(min, warningIcon);
            result = false;
        }
        // Provisional except on the last row: the next pass marks this cell again by its own
        // successor.
        mark(nextMin, cleanIcon);
    }
    if (!result) {
        ui->gb4_label_2->setPixmap(QPixmap(QString::fromLatin1(warningIcon)));
        ui->gb4_label_3->setText(tr("Les vitesses doivent être contiguës"));
        ui->gb4_label_2->show();
        ui->gb4_label_3->show();
    }
    connectTable();
    return result;
}

void SpeedArea::checkCellValues(int row, int)
{
    QTableWidget *table = ui->gb4_tableWidget;
    // Only cellChanged is cut, so the corrections below do not call this method again; itemChanged
    // still reaches tableUpdated, which stores the corrected values.
    disconnect(table, &QTableWidget::cellChanged, nullptr, nullptr);
    // Held as pointers: a changed lower speed may move the row in the sorted table.
    QTableWidgetItem *min = table->item(row, 0);
    QTableWidgetItem *max = table->item(row, 1);
    if (min && max) {
        double low = speedOf(min);
        double high = speedOf(max);
        if (low < m_lowest) {
            min->setText(speedText(m_lowest));
            low = m_lowest;
        }
        if (high > m_highest) {
            max->setText(speedText(m_highest));
            high = m_highest;
        }
        // Works on the corrected bounds and keeps a band at least 1 wide by moving its high end: a
        // low of 50 beside a high of 40 makes the high 51.
        if (high - low < 1)
            max->setText(speedText(low + 1));
    }
    connect(table, &QTableWidget::cellChanged, this, &SpeedArea::checkCellValues);
}

void SpeedArea::tableUpdated(QTableWidgetItem *)
{
    updateArea();
}

void SpeedArea::addRow()
{
    QTableWidget *table = ui->gb4_tableWidget;
    if (table->rowCount() >= maximumRows && !fDebug) {
        showRefusal(this, tr("Intervals"),
                    tr("Le nombre maximum d'interval est atteint.<br/>Vous ne pouvez plus en ajouter de nouveau."));
        return;
    }
    const int row = table->currentRow() >= 0 ? table->currentRow() + 1 : table->rowCount();
    table->insertRow(row);
    computeRow(row);
    table->selectRow(row);
}

void SpeedArea::computeRow(int row)
{
    QTableWidget *table = ui->gb4_tableWidget;
    const QTableWidgetItem *refMin = row > 0 ? table->item(row - 1, 0) : nullptr;
    const QTableWidgetItem *refMax = row > 0 ? table->item(row - 1, 1) : nullptr;
    if (!refMin || !refMax) {
        qWarning() << "No row available for automatic computing";
        return;
    }
    const double lo = speedOf(refMin);
    const double hi = speedOf(refMax);
    // The new band starts 1 above the end of the row before and keeps its width: after 30-40 comes
    // 41 to 40 + 1 + 10 = 51.
    const double newLow = hi + 1;
    const double newHigh = hi + 1 + (hi - lo);
    if (newLow <= 0 || newHigh <= 0)
        return;
    // The handlers are still connected, so filling the cells lets checkCellValues correct the row
    // and tableUpdated store it.
    QTableWidgetItem *min = speedCell(newLow);
    table->setItem(row, 0, min);
    // The sorted table may have moved the row with its lower speed.
    table->setItem(table->row(min), 1, speedCell(newHigh));
}

void SpeedArea::delRow()
{
    QTableWidget *table = ui->gb4_tableWidget;
    if (table->rowCount() == 1) {
        showRefusal(this, tr("Intervals"), tr("La table ne peut pas être vide."));
        return;
    }
    const int row = table->currentRow();
    if (row < 0)
        return;
    table->removeRow(row);
    // Removing a row emits none of the signals connected in connectTable, so the zone has to be
    // stored by hand.
    updateArea();
    const int next = row > 0 ? row - 1 : 0;
    if (next < table->rowCount())
        table->selectRow(next);
}

// Rebuilds the zone from the whole table, whichever cell changed. Bands are keyed by their row on
// screen; a row lacking either cell, as while addRow fills it, is skipped and leaves its number
// unused.
void SpeedArea::updateArea()
{
    const QString name = ui->gb4_comboBox->currentText();
    if (name.isEmpty())
        return; // no zone on screen: nothing to store a table under
    QTableWidget *table = ui->gb4_tableWidget;
    SpeedZone zone;
    SpeedBandMap &bands = zone[0];
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *min = table->item(row, 0);
        const QTableWidgetItem *max = table->item(row, 1);
        if (min && max)
            bands.insert(row, speedBand(speedOf(min), speedOf(max)));
    }
    removeArea(name);
    setArea(name, zone);
}

} // namespace vyrgraph
