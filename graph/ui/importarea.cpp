/*
 * Lets the user pick speed areas from a CSV tree and collects them as named zones. The constructor
 * opens the file through the reader, which supplies the tree's model. A click passes the selected
 * items that have a parent to toggleAreasOf, which adds the zones of their children to the pool or
 * takes them out. The pool is what getPool hands out.
 */
#include "importarea.h"

#include "speedareadefaults.h"
#include "ui_ImportArea.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

namespace vyrgraph {

ImportArea::ImportArea(QWidget *parent) : QDialog(parent), ui(new Ui::ImportArea)
{
    ui->setupUi(this);
    loadCsv();
    connect(ui->gb4_pushButton_4, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->gb4_pushButton_5, &QPushButton::clicked, this, &QDialog::reject);
}

ImportArea::~ImportArea()
{
    delete ui;
}

void ImportArea::addToPool(const QString &name, const SpeedZone &zone)
{
    m_pool.remove(name);
    m_pool.insert(name, zone);
}

void ImportArea::loadCsv()
{
    m_selected = m_reader.open();
    // Without an opened file the tree gets no model, so the click handler tests for one.
    if (!m_selected)
        return;
    QTreeView *tree = ui->gb4_treeView;
    tree->setModel(m_reader.model());
    tree->header()->setStretchLastSection(false);
    tree->expandAll();
    for (int column = 0; column < 3; ++column)
        tree->resizeColumnToContents(column);
    tree->setAnimated(false);
}

void ImportArea::columnOptimize()
{
    QTreeView *tree = ui->gb4_treeView;
    const int scrollBar = tree->verticalScrollBar()->isVisible() ? tree->verticalScrollBar()->width() : 0;
    // Column 0 takes what is left: a tree 400 wide, two columns of 80 and a 15 pixel scroll bar
    // give 220.
    const int width = tree->width() - 5 - tree->columnWidth(1) - tree->columnWidth(2) - scrollBar;
    // Called from paintEvent, so it acts only on a changed width; an update on each paint could
    // keep the repaints going.
    if (width != tree->columnWidth(0)) {
        tree->setColumnWidth(0, width);
        tree->update();
    }
}

void ImportArea::paintEvent(QPaintEvent *)
{
    columnOptimize();
}

void ImportArea::on_gb4_treeView_collapsed(const QModelIndex &)
{
    ui->gb4_treeView->update();
}

void ImportArea::on_gb4_treeView_expanded(const QModelIndex &)
{
    ui->gb4_treeView->update();
}

void ImportArea::on_gb4_treeView_clicked(const QModelIndex &)
{
    QStandardItemModel *model = m_reader.model();
    if (!model || !ui->gb4_treeView->selectionModel())
        return;
    const QModelIndexList selected = ui->gb4_treeView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        const QStandardItem *item = model->itemFromIndex(index);
        // A country's children are states, not areas: it gives no zone.
        if (item && item->parent())
            toggleAreasOf(item);
    }
}

void ImportArea::toggleAreasOf(const QStandardItem *state)
{
    const QString t = state->text();
    qDebug() << "* Root *" << t << "child row count" << state->rowCount();
    for (int j = 0; j < state->rowCount(); ++j) {
        const QStandardItem *area = state->child(j, 0);
        if (!area)
            continue;
        // The state's name is part of the key, so areas of the same name in two states stay apart.
        const QString name = QStringLiteral("%1 (%2)").arg(area->text(), t);
        if (inPool(name)) {
            removeFromPool(name);
            continue;
        }
        SpeedZone zone;
        qDebug() << "Child=" << t << "comporte=" << area->rowCount();
        for (int i = 0; i < area->rowCount(); ++i) {
            const QStandardItem *number = area->child(i, 0);
            const QStandardItem *low = area->child(i, 1);
            const QStandardItem *high = area->child(i, 2);
            if (!low || !high)
                continue;
            // The key is the row's place under the area: when row 1 lacks a bound, rows 0 and 2
            // keep keys 0 and 2.
            zone[0].insert(i, speedBand(low->text().toDouble(), high->text().toDouble()));
            qDebug() << "Adding rgDistribution[" << j << "] child=" << (number ? number->text() : QString())
                     << "min" << low->text() << "max=" << high->text();
        }
        // A click on an area treats its bands as areas; they have no children, so nothing is
        // added.
        if (!zone.value(0).isEmpty()) {
            qDebug() << "Adding new element to rgPool" << t << zone.value(0).size();
            addToPool(name, zone);
        }
    }
}

} // namespace vyrgraph
