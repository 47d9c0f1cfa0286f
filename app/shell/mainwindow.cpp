#include "mainwindow.h"

#include "analogclock.h"
#include "apppaths.h"
#include "audit.h"
#include "authenticationstore.h"
#include "console.h"
#include "clock.h"
#include "modeflags.h"
#include "qorvcontroller.h"
#include "qtsingleapplication.h"
#include "serialportlister.h"
#include "vyrcomresources.h"
#include "vyrxxdaolayer.h"
#include "vyrcloudtask.h"
#include "welcome.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QMessageBox>
#include <QProgressBar>
#include <QSerialPort>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

#include <future>
#include <iterator>

namespace {

// How long a later start may take to answer whether it still waits for this instance to
// end: it answers at its next poll, a tenth of a second.
const int kStopAnswerMs = 5000;

// The calendar page's header holds its picture in a label the form gives a placeholder text,
// which each translation of the form puts back.
void showCalendarHeaderPicture(QLabel *label)
{
    label->setPixmap(QPixmap(QStringLiteral(":/images/64x64/view-calendar-month-2.png")));
}

} // namespace

MainWindow::MainWindow(QString szLanguage, QTranslator *pTranslator, customSplashScreen *pSplash)
    : QMainWindow(nullptr), pSplash(pSplash), pTranslator(pTranslator)
{
    ensureVyrcomResources();
    // The system lists its serial ports by walking the device tree, which takes a while: the
    // listing runs beside the building of the form. Without a thread to spare it runs when
    // the lists are filled.
    std::future<QList<SerialPortDescription>> serialPorts =
        std::async(std::launch::async | std::launch::deferred, &systemSerialPorts);

    // A database that cannot be opened is logged by the facade; its users find it invalid.
    pDaoLayer = new VyrxxDaoLayer(QORV_DATABASEFILE(), QStringLiteral("QSQLITE"), QString(), QString());

    setupUi(this);
    initUi();
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.png")));
    createStatusBar();
    fillPortSettingsLists(serialPorts.get());
    loadWindowSettings();
    createConsole();
    connectTerminalPage();
    connectDetection();

    gb2_toolButton_4->hide();
    lblInternet->hide();

    this->szLanguage = szLanguage;
    installSystemTranslator(this->szLanguage);

    startCommunication();
    createClock();
    populateTimeZones();
    gb3_comboBox->hide();
    connect(pClockTimer, SIGNAL(timeout()), this, SLOT(updateRadarClock()));
    // The menu marks the new page before anything the page change does (a box) is shown.
    connect(stackedWidget, &QStackedWidget::currentChanged, this, &MainWindow::markShownPage);
    connect(stackedWidget, SIGNAL(currentChanged(int)), this, SLOT(checkValues()));
    createShortcuts();
    connectDialogOpeners();
    currentFrame.init();
    createVerticalMenu();
    pController = new qorvController(nullptr, nullptr);
    pController->setStatsRoot(QORV_STATSDIR());
    initDatabaseManager();
    createPageToolButtons();
    showCalendarHeaderPicture(gb100_label_15);
    refreshSummary();
    connectSummaryAndDiagnostics();
    connect(gb53_toolButton_3, SIGNAL(clicked()), this, SLOT(commReport()));
    connect(gb53_toolButton_4, &QToolButton::clicked, this, &MainWindow::pushReport);
    connect(gb45_toolButton_2, SIGNAL(clicked()), this, SLOT(reload()));
    connect(gb52_toolButton_2, SIGNAL(clicked()), this, SLOT(reload()));
    connect(gb53_toolButton_5, SIGNAL(clicked()), this, SLOT(transmitData()));
    setDiagnosticButtonIcons();
    resetFactory();
    tab2_comboBox_position->setCurrentIndex(GetIhmKnurl(currentFrame.getMode()));
    checkSettings(false);
    connectPageBehaviour();
    connect(gb23_pushButton_send, SIGNAL(clicked(bool)), this, SLOT(transmitData()));
    connect(gb35_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(checkTestMsg()));
    connect(gb26_comboBox_2, SIGNAL(currentIndexChanged(int)), this, SLOT(matrixResolutionCheck(int)));
    connect(gb61_toolButton_2, SIGNAL(clicked(bool)), this, SLOT(bluetoothSheet()));
    new QShortcut(QKeySequence(QStringLiteral("Alt+B")), this, SLOT(bluetoothSheet()));
    connectStatistics();
    connectStatsImport();

    if (QORV_DEBUGMODE()) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Mode debug activé au démarrage\n\nVous ne devriez pas diffuser cette version.\n\n"),
                             QMessageBox::Ok);
    }
    // "-D" gives record mode only once the unlock succeeds.
    if (QORV_RECORDMODE()) {
        QORV_RECORDMODE() = false;
        recordMode();
    }

    initMessagePage();
    pAudit = new Audit;
    pAudit->setDebugMode(QORV_DEBUGMODE());
    synchronizeStatsDirectories();
    serverStart();
    checkFunctionalities();

    stackedWidget->setCurrentIndex(0);
    gb43_label_1->hide();
    gb43_spinBox->hide();
    gb43_label_2->hide();
    // Tests that build only a window have no single-instance component.
    if (QtSingleApplication *instance = QtSingleApplication::instance())
        connect(instance, SIGNAL(messageReceived(QString)), this, SLOT(closeRequest(QString)));
    speedConstraintMode(true);
    pTaskTimer = new QTimer(this);
    pTaskTimer->setSingleShot(true);
    connect(pTaskTimer, SIGNAL(timeout()), this, SLOT(taskProgressRefresh()));
    qDebug() << "Fin initialisation";
    initCloudPage();
}

MainWindow::~MainWindow()
{
    qDebug() << Q_FUNC_INFO << "Halting embedded server...";
    serverStop();
    qDebug() << Q_FUNC_INFO << "Halting communication layer...";
    stopCommunication();
    qDebug() << "End of application";
    delete pWelcome;
    // The window owns both translators, the one the entry handed over included; a deleted
    // translator leaves the application by itself.
    delete pTranslator;
    delete pQtTranslator;
    delete pClockTimer;
    // The task windows are top-level windows of their own.
    qDeleteAll(taskWindows);
    delete pAudit;
    delete pController;
    delete pAuthStore;
    delete pDaoLayer;
}

void MainWindow::initDatabaseManager()
{
    qDebug() << "vyrxxManager initialization";
}

void MainWindow::createStatusBar()
{
    const QString spare(18, QLatin1Char(' '));
    lblSpare1 = new QLabel(spare);
    lblSpare1->setIndent(10);
    lblSpare2 = new QLabel(spare);
    lblSpare2->setIndent(10);
    lblPortStatus = new QLabel(QStringLiteral("   "));
    lblPortStatus->setPixmap(QPixmap(QStringLiteral(":/images/disconnect.png")));
    lblPort = new QLabel(QString(10, QLatin1Char(' ')));
    lblServerStatus = new QLabel(QStringLiteral("   "));
    lblServerStatus->setPixmap(QPixmap(QStringLiteral(":/images/network-offline-2.png")));
    lblDebug = new QLabel;
    lblDebug->setPixmap(QPixmap(QStringLiteral(":/images/bug.png")));
    lblRecord = new QLabel;
    lblRecord->setPixmap(QPixmap(QStringLiteral(":/images/drive-harddisk-7.png")));
    lblInternet = new QLabel;
    lblInternet->setTextFormat(Qt::RichText);
    lblInternet->setText(QStringLiteral("<img src=\":/images/22x22/webpres.png\">&nbsp;Internet"));
    pTimeoutBar = new QProgressBar;
    pTimeoutBar->setTextVisible(false);

    lblDebug->setVisible(QORV_DEBUGMODE());
    lblRecord->hide();

    const QList<QWidget *> leftToRight = {lblPort,         lblSpare1, lblSpare2, lblPortStatus, lblServerStatus,
                                          lblDebug,        lblRecord, lblInternet, pTimeoutBar};
    for (QWidget *widget : leftToRight)
        statusBar()->addWidget(widget);

    lblTask = new QLabel(QStringLiteral(" "));
    statusBar()->addWidget(lblTask);
}

void MainWindow::fillPortSettingsLists(const QList<SerialPortDescription> &serialPorts)
{
    // Ports by the name the port manager gives an open serial port, so that the current
    // port's entry is found by its text.
    for (const SerialPortDescription &port : serialPorts)
        comboBox_port->addItem(port.portName);

    static const int baudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    for (int rate : baudRates)
        comboBox_baudrate->addItem(QStringLiteral("BAUD%1").arg(rate), rate);
    if (QORV_HIGHSPEEDMODE())
        comboBox_baudrate->addItem(QStringLiteral("BAUD460800"), 460800);

    comboBox_parity->addItem(QStringLiteral("PAR_NONE"), int(QSerialPort::NoParity));
    comboBox_parity->addItem(QStringLiteral("PAR_ODD"), int(QSerialPort::OddParity));
    comboBox_parity->addItem(QStringLiteral("PAR_EVEN"), int(QSerialPort::EvenParity));
    comboBox_parity->addItem(QStringLiteral("PAR_SPACE"), int(QSerialPort::SpaceParity));

    comboBox_flcntrl->addItem(QStringLiteral("FLOW_OFF"), int(QSerialPort::NoFlowControl));
    comboBox_flcntrl->addItem(QStringLiteral("FLOW_HARDWARE"), int(QSerialPort::HardwareControl));
    comboBox_flcntrl->addItem(QStringLiteral("FLOW_XONXOFF"), int(QSerialPort::SoftwareControl));
}

void MainWindow::createClock()
{
    pClock = new AnalogClock(gb3_frameClock);
    pClock->resize(pClock->sizeHint());
    pClock->setTime(VyrClock::now().time());
    pClock->show();

    pClockTimer = new QTimer;
    pClockTimer->start(1000);
    connect(gb3_timeEdit, SIGNAL(timeChanged(QTime)), pClock, SLOT(setValue(QTime)));
}

void MainWindow::createShortcuts()
{
    struct WindowShortcut {
        const char *keys;
        const char *slot;
    };
    static const WindowShortcut shortcuts[] = {
        {"Ctrl+F1", SLOT(debugMode())},
        {"Ctrl+F2", SLOT(recordMode())},
        {"Ctrl+F8", SLOT(showHideDiagnostic())},
        {"Ctrl+F9", SLOT(showHideReseller())},
        {"Ctrl+F10", SLOT(showHideTechnical())},
        {"Ctrl+F11", SLOT(autoShutDown())},
        {"F5", SLOT(reload())},
    };
    for (const WindowShortcut &shortcut : shortcuts)
        new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this, shortcut.slot);
}

void MainWindow::setDiagnosticButtonIcons()
{
    static const ButtonIcon icons[] = {
        {&Ui::MainWindow::gb53_toolButton_1, ":/images/48x48/actions/dialog-ok-apply-5.png", 48},
        {&Ui::MainWindow::gb53_toolButton_2, ":/images/48x48/actions/call-start.png", 48},
        {&Ui::MainWindow::gb53_toolButton_3, ":/images/48x48/actions/edit-paste-4.png", 48},
        {&Ui::MainWindow::gb53_toolButton_4, ":/images/48x48/cloud_arrow_up.png", 48},
        {&Ui::MainWindow::gb53_toolButton_5, ":/images/48x48/actions/go-down-4.png", 48},
    };
    setButtonIcons(std::begin(icons), std::end(icons));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "Closing main window";
    saveWindowSettings();
    event->accept();
}

void MainWindow::closeRequest(QString szRequest)
{
    if (szRequest == QLatin1String("STOP_REQUEST")) {
        // A modal step of this window (a box waiting for an answer, a detection's or a
        // download's progress) is never cut: closing now would end its local event loop and
        // the whole program with it. The later start then reports that this one did not stop.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            qWarning() << "Close request from another instance refused while"
                       << modal->metaObject()->className() << modal->windowTitle() << "is open [Ignore]";
            return;
        }
        QtSingleApplication *instance = QtSingleApplication::instance();
        QObject *requester = instance ? instance->messageSender() : nullptr;
        if (!isVisible()) {
            // Still starting: closing a window never shown would change nothing and the
            // start-up would go on to show it. The start-up ends at its next step; once the
            // window is shown, the event loop's first wait carries the request out (a close
            // before the loop runs would leave the program running without a window).
            qDebug() << "Receiving 'close request'' from another instance" << szRequest
                     << "kept until start-up can stop";
            fStopRequested = true;
            stopRequester = requester;
            if (!stopOnceRunning) {
                stopOnceRunning = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                          this, [this] {
                                              if (!isVisible())
                                                  return;
                                              disconnect(stopOnceRunning);
                                              QMetaObject::invokeMethod(
                                                  this,
                                                  [this] {
                                                      if (confirmKeptStop())
                                                          close();
                                                  },
                                                  Qt::QueuedConnection);
                                          });
            }
            return;
        }
        if (!confirmStop(requester))
            return;
        qDebug() << "Receiving 'close request'' from another instance" << szRequest << "proceeding ...";
        close();
    } else {
        qDebug() << "Message" << szRequest << "received from another instance";
    }
}

bool MainWindow::confirmStop(QObject *requester)
{
    QtSingleApplication *instance = QtSingleApplication::instance();
    if (!instance || instance->confirmToSender(requester, VyrClock::delay(kStopAnswerMs)))
        return true;
    qWarning() << "Close request from another instance dropped: the later start no longer waits [Ignore]";
    return false;
}

bool MainWindow::confirmKeptStop()
{
    if (!fStopRequested)
        return false;
    fStopRequested = confirmStop(stopRequester);
    if (!fStopRequested)
        disconnect(stopOnceRunning);
    return fStopRequested;
}

void MainWindow::handleMessage(QString message)
{
    qDebug() << "Reception interrogation : " << message;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        qDebug() << "Language change Event detected. identification";
        const PageFill fill(*this);
        const int matrixResolution = gb26_comboBox_2->currentIndex();
        // Only this window's own connections: the style keeps one on every widget.
        disconnect(gb26_comboBox_2, nullptr, this, nullptr);
        disconnect(tab2_comboBox_position, nullptr, this, nullptr);
        currentFrame.setMode(getRealKnurl(tab2_comboBox_position->currentIndex()));

        // The form's translation writes its own texts over those the pages set at run time.
        // The statistics counts come from the sign's database, which a download may hold:
        // they are put back as they were and refreshed below when the database can be read.
        // The name's field is copied into the model at the next page change, so it gets the
        // model's name back before the page list is rebuilt.
        QLabel *const statisticsLabels[] = {gb58_label_20, gb58_label_21, gb58_label_22, gb58_label_24,
                                            gb58_label_25, gb58_label_26, gb58_label_27, gb58_label_28};
        QStringList statisticsTexts;
        for (QLabel *label : statisticsLabels)
            statisticsTexts << label->text();
        retranslateUi(this);
        for (int index = 0; index < statisticsTexts.size(); ++index)
            statisticsLabels[index]->setText(statisticsTexts.at(index));
        gb9_lineEdit_ident->setText(currentFrame.getDeviceName());
        createActions();
        createToolBars();
        createMessageToolBar();
        createVerticalMenu();
        showHideReseller(false);
        showHideTechnical(false);
        translateMatrices();
        showCalendarHeaderPicture(gb100_label_15);

        gb26_comboBox_2->setCurrentIndex(matrixResolution);
        connect(gb26_comboBox_2, SIGNAL(currentIndexChanged(int)), this, SLOT(matrixResolutionCheck(int)));
        connect(tab2_comboBox_position, SIGNAL(currentIndexChanged(int)), this, SLOT(newProfil()));
        currentFrame.setMode(getRealKnurl(tab2_comboBox_position->currentIndex()));
        mapFrameToGui(&currentFrame);
    }
    QMainWindow::changeEvent(event);
}
