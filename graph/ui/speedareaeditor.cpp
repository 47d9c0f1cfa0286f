// The editor side of SpeedArea: the zone chooser, zone creation, deletion and reset,
// saving the file and importing zones from a CSV file.
#include "speedarea.h"

#include "graphlog.h"
#include "importarea.h"
#include "questionbox.h"
#include "speedareadefaults.h"
#include "ui_SpeedArea.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollBar>

namespace vyrgraph {

// Each call adds a connection, so it is paired with a prior disconnectChooser(); otherwise
// changeArea() would run several times per change.
void SpeedArea::connectChooser()
{
    connect(ui->gb4_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SpeedArea::changeArea);
}

// The null receiver and slot drop every connection of this signal, not only the one to
// changeArea().
void SpeedArea::disconnectChooser()
{
    disconnect(ui->gb4_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
}

// When the signal arrives, the chooser already shows the new zone while the table still holds the
// one being left. iCurrentArea moves only after the check has passed, so it remains the index to
// go back to.
void SpeedArea::changeArea(int)
{
    if (!checkTable()) {
        // The zone on screen must pass first; going back re-enters once and stops there.
        ui->gb4_comboBox->setCurrentIndex(iCurrentArea);
        return;
    }
    refreshTable();
    iCurrentArea = ui->gb4_comboBox->currentIndex();
}

void SpeedArea::addArea()
{
    const int zones = ui->gb4_comboBox->count();
    // A failed check blocks the addition only while a zone exists; with an empty list there is
    // nothing to correct first.
    if (!checkTable() && zones > 0) {
        updateButtons();
        return;
    }
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Emplacement"), tr("Nom de l'emplacement:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // A name already in use is ignored, so an existing zone is not overwritten.
    if (ok && !name.isEmpty() && !m_areas.contains(name)) {
        SpeedZone zone;
        // The new zone starts as one band over the full speed range: limits of 0 and 250 give a
        // single band from 0 to 250.
        zone[0].insert(0, speedBand(m_lowest, m_highest));
        setArea(name, zone);
        refreshAreaList();
        // The rebuilt list selects its first entry, so the new zone has to be chosen afterwards.
        // If it sorts first, the index does not change and no signal comes, which is why the table
        // is refreshed explicitly.
        setCurrentArea(name);
        refreshTable();
    }
    updateButtons();
}

void SpeedArea::delArea()
{
    if (ui->gb4_comboBox->count() > 0) {
        const QString name = ui->gb4_comboBox->currentText();
        if (askYesNo(this, "SpeedArea", tr("Reset"),
                     tr("Vous allez supprimer la zone <b>%1</b><br/>Etes-vous sûr ?<br/><br/>")
                         .arg(name.toHtmlEscaped()))) {
            // Removing the entry changes the current index. With the signal connected,
            // changeArea() would check the table of the zone just deleted and could try to go back
            // to it.
            disconnectChooser();
            m_areas.remove(name);
            ui->gb4_comboBox->removeItem(ui->gb4_comboBox->currentIndex());
            refreshTable();
            connectChooser();
        }
    }
    updateButtons();
}

// Restores the chosen zone from the built-in table without touching the file. With an empty
// chooser there is no question, and the empty name makes loadAreas() bring back every built-in
// zone.
void SpeedArea::reset()
{
    const QString name = ui->gb4_comboBox->currentText();
    if (ui->gb4_comboBox->count() > 0
        && !askYesNo(this, "SpeedArea", tr("Reset"),
                     tr("La zone <b>%1</b> va être réinitialisée<br/><br/>Etes-vous sûr ?<br/><br/>")
                         .arg(name.toHtmlEscaped())))
        return;
    loadAreas(true, name);
    refreshAreaList();
    refreshTable();
    setCurrentArea(name);
}

void SpeedArea::save()
{
    if (!checkTable())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir(folder).exists()) {
        qDebug() << "Creating missing folder" << folder;
        // mkdir() creates one level only, so the parent folder must exist. A failure here surfaces
        // when saveFile() cannot open its file.
        QDir().mkdir(folder);
    }
    if (saveFile(m_path))
        return;
    logFailure(QStringLiteral("Recording speed area parameters \"%1\" [Failed]").arg(m_path));
    QMessageBox::warning(this, tr("Erreur à l'enregistrement"),
                         tr("Ecriture du fichier %1 impossible").arg(m_path.toHtmlEscaped()), QMessageBox::Ok);
}

// Zones from the import replace those of the same name and leave the others as they are. The
// dialog has no parent, so it is deleted here on every path.
void SpeedArea::import()
{
    delete dlgImport;
    dlgImport = new ImportArea;
    if (dlgImport->isSelected()) {
        dlgImport->columnOptimize();
        if (dlgImport->exec() == QDialog::Accepted) {
            qDebug() << "Prise en compte des nouveaux parametres";
            const QMap<QString, SpeedZone> pool = dlgImport->getPool();
            if (!pool.isEmpty()) {
                for (auto it = pool.constBegin(); it != pool.constEnd(); ++it) {
                    qDebug() << "Adding new area" << it.key() << "with" << it.value().size() << "element(s)";
                    removeArea(it.key());
                    setArea(it.key(), it.value());
                }
                refreshAreaList();
                refreshTable();
            }
        }
    }
    delete dlgImport;
    dlgImport = nullptr;
}

void SpeedArea::columnOptimize()
{
    QTableWidget *table = ui->gb4_tableWidget;
    const int scrollBar = table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0;
    // Shares the free width between the two columns: a table of 500 with a header of 20 and no
    // scroll bar gives (500 - 20 - 0 - 5) / 2 = 237.
    const int width = (table->width() - table->verticalHeader()->width() - scrollBar - 5) / 2;
    // This runs on every paint, so the columns are touched only when the width differs; otherwise
    // each paint would request another.
    if (table->columnWidth(0) != width) {
        table->setColumnWidth(0, width);
        table->setColumnWidth(1, width);
        table->update();
    }
}

void SpeedArea::paintEvent(QPaintEvent *)
{
    columnOptimize();
}

} // namespace vyrgraph
