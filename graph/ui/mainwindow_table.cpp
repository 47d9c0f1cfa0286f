// The measure table of a build.

#include "mainwindow.h"
#include "measuretable.h"

#include <QDebug>

namespace vyrgraph {

void MainWindow::createMeasureTable()
{
    fillMeasureTable(measureTable(), m_statistics.intervalSamples(), tr("Entrant"), tr("Sortant"));
    qDebug() << "Speed table creation achieved";
}

} // namespace vyrgraph
