#pragma once

#include "csvfile.h"
#include "intervalrecord.h"

#include <QDialog>
#include <QMap>
#include <QModelIndex>

namespace vyrgraph {

namespace Ui {
class ImportArea;
}

// Shows the tree of a speed-area CSV file, asked for while the dialog is constructed.
// Each click on a state puts its areas into the pool of zones to import, or takes them out.
class ImportArea : public QDialog
{
    Q_OBJECT
public:
    explicit ImportArea(QWidget *parent = nullptr);
    ~ImportArea() override;

    // Whether a file was chosen and opened.
    bool isSelected() const { return m_selected; }
    QMap<QString, SpeedZone> getPool() const { return m_pool; }
    bool inPool(const QString &name) const { return m_pool.contains(name); }
    void addToPool(const QString &name, const SpeedZone &zone);
    void removeFromPool(const QString &name) { m_pool.remove(name); }
    void loadCsv();

    Ui::ImportArea *form() const { return ui; }

public slots:
    void columnOptimize();

private slots:
    void on_gb4_treeView_clicked(const QModelIndex &index);
    void on_gb4_treeView_collapsed(const QModelIndex &index);
    void on_gb4_treeView_expanded(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggleAreasOf(const class QStandardItem *state);

    Ui::ImportArea *ui;
    CsvFile m_reader;
    QMap<QString, SpeedZone> m_pool;
    bool m_selected = false;
};

} // namespace vyrgraph
