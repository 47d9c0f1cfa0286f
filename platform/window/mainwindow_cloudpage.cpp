// The fleet page's set-up: one row per sign whose statistics this computer holds, a product
// record for each, and the platform controller's signals and the page's controls connected
// to the window's platform slots. Also the product record of the connected sign.
#include "mainwindow.h"

#include "app/shell/customsplashscreen.h"
#include "qorvcontroller.h"
#include "qtablewidgetitemstring.h"
#include "vyrxxdaolayer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString kNoSign = QStringLiteral("000000000000");

const char kHeaderStyle[] =
    "QHeaderView::section {background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,                 "
    "stop:0 #616161, stop: 0.5 #505050,                 stop: 0.6 #434343, stop:1 #656565);color: white;"
    "padding-left: 4px;border: 1px solid #6c6c6c;}";

// Fills an item and returns the same pointer, so that the call can sit inside setItem, which hands
// the item to the table. Editing is switched off because the id text in column 1 is the key by
// which deviceRow finds a row again.
QTableWidgetItem *fixedItem(QTableWidgetItem *item, const QString &text, int alignment)
{
    item->setText(text);
    item->setTextAlignment(alignment);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// Builds the rows before connecting the controller, so signals it raises during loading do not
// reach the window's slots through these connections. The scan comes first because
// populateLocalDevices reads its list of signs. Each run adds its connections anew: a second call
// would make a reply run its slot twice.
void MainWindow::initCloudPage()
{
    pController->scanLocalDevices();
    populateLocalDevices(pSplash);

    // By signature: the controller declares two taskChanged signals.
    static const char *const signalsToSlots[][2] = {
        {SIGNAL(taskChanged(QString, bool)), SLOT(taskChanged(QString, bool))},
        {SIGNAL(statListSucceed(QString)), SLOT(statListSucceed(QString))},
        {SIGNAL(statListFailed(QString, QString)), SLOT(statListFailed(QString, QString))},
        {SIGNAL(statUploadStart(QString)), SLOT(statUploadStart(QString))},
        {SIGNAL(statUploadSucceed(QString)), SLOT(statUploadSucceed(QString))},
        {SIGNAL(statUploadFailed(QString, QString)), SLOT(statUploadFailed(QString, QString))},
        {SIGNAL(statUploadConfirmed(QString)), SLOT(statUploadConfirmed(QString))},
        {SIGNAL(statUploadNotTaken(QString)), SLOT(statUploadNotTaken(QString))},
        {SIGNAL(statUploadUnconfirmed(QString)), SLOT(statUploadUnconfirmed(QString))},
        {SIGNAL(checkConnectionSucceed(QString)), SLOT(checkConnectionSucceed(QString))},
        {SIGNAL(checkConnectionFailed(QString, QString)), SLOT(checkConnectionFailed(QString, QString))},
        {SIGNAL(taskProgressChanged(QString, int)), SLOT(taskProgressChanged(QString, int))},
        {SIGNAL(taskProgressFailed(QString, QString)), SLOT(taskProgressFailed(QString, QString))},
        {SIGNAL(taskProgressTerminated(QString, int)), SLOT(taskProgressTerminated(QString, int))},
        {SIGNAL(taskProgressNone(QString)), SLOT(taskProgressNone(QString))},
        {SIGNAL(checkAccountSucceed(QString)), SLOT(checkAccountSucceed(QString))},
        {SIGNAL(checkAccountFailed(QString, QString)), SLOT(checkAccountFailed(QString, QString))},
        {SIGNAL(internetSucceed(QString)), SLOT(internetSucceed(QString))},
        {SIGNAL(internetFailed(QString, QString)), SLOT(internetFailed(QString, QString))},
        {SIGNAL(internetOngoing(float)), SLOT(internetOngoing(float))},
        {SIGNAL(sessionEstablished(QString)), SLOT(sessionEstablished(QString))},
        {SIGNAL(radarLocked(QString)), SLOT(radarLocked(QString))},
        {SIGNAL(radarReleased(QString)), SLOT(radarReleased(QString))},
    };
    // These connections are resolved by text at run time: a slot renamed or given other parameters
    // still compiles, and connect then merely logs a warning and leaves the signal without effect.
    for (const auto &pair : signalsToSlots)
        connect(pController, pair[0], this, pair[1]);

    gb73_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/48x48/actions/view-refresh-4.png")));
    gb73_toolButton_1->setIconSize(QSize(48, 48));
    gb73_toolButton_2->setIcon(QIcon(QStringLiteral(":/images/48x48/apps/applications-internet.png")));
    gb73_toolButton_2->setIconSize(QSize(48, 48));

    connect(gb73_toolButton_1, SIGNAL(clicked()), this, SLOT(checkCloud()));
    connect(gb73_toolButton_2, SIGNAL(clicked()), this, SLOT(vOpenBrowser()));
    connect(gb77_toolButton_1, SIGNAL(clicked()), this, SLOT(pushStatistics()));
    connect(gb73_comboBox_2, SIGNAL(currentIndexChanged(int)), this, SLOT(progressShowHideRows()));
    // The upload button follows the selected sign.
    connect(gb73_tableWidget, &QTableWidget::currentCellChanged, this,
            [this] { gb77_toolButton_1->setEnabled(pController->uploadOffered(currentDeviceId())); });
    // Disabled at the start even if a row is already selected: that selection was made before the
    // connection above existed. Later replies and row changes set the button through
    // uploadOffered.
    gb77_toolButton_1->setEnabled(false);
}

// Fills the table with one row per local sign; splash may be null. Product records are made first,
// and a missing database does not stop the rows from being built.
void MainWindow::populateLocalDevices(customSplashScreen *splash)
{
    qDebug() << "populateLocalDevices" << "[Start]";
    const QStringList ids = pController->localDevices();
    populateLocalProduct(ids);

    for (QLabel *label : {gb77_label_3, gb77_label_5, gb77_label_7, gb77_label_10})
        label->clear();
    gb77_label_11->hide();
    gb77_progressBar_1->hide();
    gb77_label_12->hide();

    qDebug() << "void MainWindow::populateLocalDevices(customSplashScreen*)"
             << "total rows=" << gb73_tableWidget->rowCount();
    // Sorting stays off while rows are filled. With it on, setting an item in the sorted column
    // could move the row at once, and the next setItem with the same row number would write into
    // another sign's row.
    gb73_tableWidget->setSortingEnabled(false);
    connect(gb73_tableWidget, SIGNAL(cellClicked(int, int)), this, SLOT(localDeviceSelected(int, int)));
    connect(gb73_tableWidget, SIGNAL(cellDoubleClicked(int, int)), this, SLOT(localDeviceSynchronized(int, int)));
    QElapsedTimer loadTimer;
    loadTimer.start();
    gb73_tableWidget->setStyleSheet(QLatin1String(kHeaderStyle));

    if (splash) {
        // With 3 ids the splash runs through 0, 1 and 2 out of 3, and the call after the loop puts
        // it back to 0.
        splash->setProgressMaximum(ids.size());
        if (ids.isEmpty())
            splash->setProgress(0);
    }
    const QString connected = currentFrame.getUnid();
    for (int i = 0; i < ids.size(); ++i) {
        const QString &id = ids.at(i);
        if (splash)
            splash->setProgress(i);
        // After the loop the controller's current frame is that of the last id, whichever row is
        // selected; synchronizeHelper sets it again before it reads a sign's figures.
        pController->setCurrentFrame(id);
        qDebug() << "Inserting new row" << i << "radar id" << id;
        insertFleetRow(i, id);
        // The connected sign's row is selected if it has one. With kNoSign the first row is taken
        // instead; a connected sign without local statistics selects nothing here.
        if (connected == id || (connected == kNoSign && i == 0))
            gb73_tableWidget->selectRow(i);
    }
    if (splash)
        splash->setProgress(0);

    qDebug() << "populateLocalDevices" << "Total load time=" << loadTimer.elapsed() << "ms.";
    gb73_tableWidget->setColumnWidth(3, 100);
    gb73_tableWidget->resizeColumnsToContents();
    gb73_tableWidget->horizontalHeader()->show();
    gb73_tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Turning sorting on reorders the rows at once: from here on a row number no longer matches
    // the index in ids, and rows are found by id.
    gb73_tableWidget->setSortingEnabled(true);
    qDebug() << "populateLocalDevices" << "[End]";
}

// Builds the five cells of a row: status picture, id, name, synchronisation bar and action text.
// Sorting must be off during the call, because the row number is used for all of them. The table
// takes ownership of the items and cell widgets.
void MainWindow::insertFleetRow(int row, const QString &szId)
{
    QTableWidget *table = gb73_tableWidget;
    table->insertRow(row);

    auto *statusCell = new QWidget;
    auto *statusLayout = new QVBoxLayout(statusCell);
    auto *status = new QLabel;
    // The synchronisation slots find this label by its object name, and the bar below by
    // "cloudBar": a name changed here must change there too, or the lookup gives null and the cell
    // is no longer updated.
    status->setObjectName(QStringLiteral("cloudStatus"));
    status->setPixmap(QPixmap(QStringLiteral(":/images/dialog-close-2.png")));
    statusLayout->addWidget(status, 0, Qt::AlignLeft);
    table->setCellWidget(row, 0, statusCell);

    table->setItem(row, 1, fixedItem(new QTableWidgetItem, szId, Qt::AlignCenter));
    table->setItem(row, 2, fixedItem(new QTableWidgetItemString, pController->radarNameLocal(szId),
                                     Qt::AlignLeft | Qt::AlignVCenter));

    auto *barCell = new QWidget;
    auto *barLayout = new QVBoxLayout(barCell);
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("cloudBar"));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAlignment(Qt::AlignCenter);
    bar->setMaximumSize(80, 15);
    barLayout->addWidget(bar);
    barLayout->addSpacing(1);
    table->setCellWidget(row, 3, barCell);

    // A first text only: setActionText replaces it as soon as a pass or a click refreshes the row.
    table->setItem(row, 4, fixedItem(new QTableWidgetItem, tr("Synchronisation"), Qt::AlignCenter));
}

void MainWindow::populateLocalProduct(QStringList rgIds)
{
    if (!pDaoLayer || !pDaoLayer->isValid()) {
        qWarning() << "Database connection unavailable" << "void MainWindow::populateLocalProduct(QStringList)";
        return;
    }
    qInfo() << "Synchronizing local product database...";
    for (const QString &id : qAsConst(rgIds)) {
        // An id of 0 or more means that the product is on record. Skipping it keeps its name and
        // makes a repeated run add nothing twice.
        if (pDaoLayer->productDao.loadByIdentification(id).getId() >= 0)
            continue;
        ProductRec product(-1);
        product.setIdentification(id);
        // A sign with the id "A1B2" gets the name "<auto> S/N #A1B2", until updateProductRecord
        // writes the device's own name.
        product.setName(QStringLiteral("<auto> S/N #%1").arg(id));
        // A result below 1 counts as a failed insertion: it is logged and the loop goes on with
        // the next sign.
        if (pDaoLayer->productDao.insert(product) >= 1)
            qDebug() << "Product" << id << "added to local database.";
        else
            qWarning() << "Product" << id << "insertion error. [Continue]";
    }
}

bool MainWindow::updateProductRecord()
{
    if (!pDaoLayer || !pDaoLayer->isValid()) {
        qWarning() << "Database connection unavailable" << "bool MainWindow::updateProductRecord()";
        return false;
    }
    qInfo() << "Updating product database informations";
    ProductRec product = pDaoLayer->productDao.loadByIdentification(currentFrame.getUnid());
    // The id -1 marks a sign without a record: the empty record is filled and inserted. Otherwise
    // the name alone changes and the loaded record is written back, which keeps its other fields.
    if (product.getId() == -1) {
        product.setIdentification(currentFrame.getUnid());
        product.setName(currentFrame.getDeviceName());
        pDaoLayer->productDao.insert(product);
    } else {
        product.setName(currentFrame.getDeviceName());
        if (!pDaoLayer->productDao.update(product))
            qCritical() << "Product updating failed for" << product.getName();
    }
    return false;
}
