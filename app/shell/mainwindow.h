#pragma once

#include "gtext.h"
#include "gtextscript.h"
#include "mainwindowform.h"
#include "outstandinganswers.h"
#include "portinfo.h"
#include "qorvframe.h"
#include "platform/model/platformfailure.h"
#include "statistics/model/campaignrec.h"
#include "statistics/model/memoryemptied.h"
#include "statistics/model/pendingerase.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

class AnalogClock;
class Audit;
class AuthenticationStore;
class CommunicationLayer;
class Console;
class Diagnostic;
class HttpRequestParams;
class HttpRequestWorker;
class MeasureDao;
class PortManager;
class PortSelect;
class ProgressTasks;
class QDialogCRC;
class Qt_progress;
class QEventLoop;
class QProgressDialog;
class QTemporaryDir;
class QTcpServer;
class QueryRequestFramer;
class QTcpSocket;
class customSplashScreen;
class DatabaseManager;
class SignStatsFile;
class StatsDaoLayer;
struct StatsDayWalk;
struct StatsImportOutcome;
struct SerialPortDescription;
class VyrxxDaoLayer;
class Welcome;
class OVERALL_SETTINGS;
class qorvController;
class QAction;
class QCloseEvent;
class QEvent;
class QIcon;
class DisabledRowHint;
class QLabel;
class QKeySequence;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;
class QTranslator;
class QLedMatrix;
class QTableWidgetItem;
class TestMsg;
class QShortcut;
class Configurator;
class Dynamic;
class FlashSettings;
class Luminosity;
class AdvLuminosity;
class MaxSpeed;
class RadarSettingsBasic;
class Statistics;
class Campaign;
class QDialogSCHEDULER;
class VyrCloudTask;
namespace SentParameters {
struct Row;
}

// vyrcom's central controller and only top-level window. It owns the model of the connected
// sign, the application database facade, the page menu, the menus and tool bars, the status
// bar and the clock of the parameters page. Features of other folders add their MainWindow
// methods to this class from their own source files.
class MainWindow : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT
    // Window tests reach the private state through this one door.
    friend struct MainWindowTestAccess;

public:
    MainWindow(QString szLanguage, QTranslator *pTranslator, customSplashScreen *pSplash);
    ~MainWindow() override;

    // Page menu rows are found by their current translated text, never by a fixed number,
    // so the same calls work after a language change. Hiding a row keeps the row numbers.
    int menuRow(const QString &text) const;
    bool isMenuItemVisible(const QString &text) const;
    void setMenuRowHidden(int row, bool hidden);
    void showMenuRow(int row, bool show);
    void hideMenuRow(int row, bool hide);
    void setMenuItemEnabled(const QString &text, bool enabled);

    // Device link. One command and its answer, decoded into the window's own device model;
    // `source` builds the request. One exchange at a time: a nested call is refused.
    bool exchangeFrame(QorvFrame::FunctionCode code, QorvFrame *source, QProgressDialog *progress = nullptr,
                       bool flag = false);
    // The statistics erase (STATS-CLEAR) of the current sign. NotConfirmed: the request went
    // out but no answer confirmed it (silence, a dropped line, a bare "OK"), so the sign may
    // have erased; Failed: the sign did not erase (never sent, or refused in its own words).
    // `beforeRequest` runs once, right before the request is first written (the line
    // settled): the erase's note is written ahead there, and false keeps the request from
    // going out (Failed).
    enum class EraseAnswer { Confirmed, NotConfirmed, Failed };
    EraseAnswer exchangeStatsClear(const std::function<bool()> &beforeRequest = {});
    // The sign's answer to an erase that exchangeStatsClear() reported NotConfirmed, come
    // later (logged, never taken for another request's): Confirmed in the erase's own words,
    // Failed for the sign's refusal "NO", NotConfirmed for a bare "OK" or words that tell
    // nothing. Given once: false when none came since the last erase request was written.
    // lateEraseAnswerArrived() tells the same as it comes.
    bool takeLateEraseAnswer(EraseAnswer *answer);
    QorvFrame *currentFrameAddress() { return &currentFrame; }
    // The line to the sign as the running operation sees it: lost from the port's report of
    // a dropped line until the next open. An exchange on a lost line fails at once, without
    // retries. A sequence of exchanges (held by a LinkSequence) that meets a lost line ends
    // without a failure message of its own: the outermost one tells the user, once.
    bool isLineLost() const { return fLineLost; }
    class LinkSequence
    {
    public:
        explicit LinkSequence(MainWindow &window) : m_window(window) { ++m_window.iLinkSequences; }
        ~LinkSequence() { m_window.endLinkSequence(); }
        LinkSequence(const LinkSequence &) = delete;
        LinkSequence &operator=(const LinkSequence &) = delete;

    private:
        MainWindow &m_window;
    };
    // An operation that fills the pages from the model and tells its outcome: a read (and the
    // read-back of a send), a parameters file or profile, a reset, a dialog's changes, a unit
    // switch, a language change. Once its own messages are shown, the outermost one tells the
    // user, once, that the sign is in spy mode; a page change, or a fill ended by a lost line,
    // tells nothing.
    class PageFill
    {
    public:
        explicit PageFill(MainWindow &window) : m_window(window) { m_window.beginPageFill(); }
        ~PageFill() { m_window.endPageFill(); }
        PageFill(const PageFill &) = delete;
        PageFill &operator=(const PageFill &) = delete;

    private:
        MainWindow &m_window;
    };
    bool isGprsDiagnosticExchange() const { return fGprsDiagnosticExchange; }
    void setGprsDiagnosticExchange(bool on) { fGprsDiagnosticExchange = on; }
    QString storedText() const { return szStoredText; }
    void setStoredText(const QString &text) { szStoredText = text; }
    // The port manager on the port thread; null before the start and once the layer is off.
    PortManager *portManager() const;
    Console *console() const { return pConsole; }

    // Statistics recording (statistics/window/mainwindow_statsrecord.cpp). Recent firmware: the
    // download of the listed days into the database at dbName, one day loaded from a file
    // through the import's layer (compared with what the sign held at the file's capture
    // time, when given), and the campaign and day rows of an imported range.
    bool recordStatsV5(QString dbName, int campaignId);
    bool saveStatsV5(QorvFrame *pCFrame, int prodId, QTime *pMaxTime, const QDateTime &captured = QDateTime(),
                     bool completeDay = false);
    CampaignRec prepareCampaign(int prodId, QDate start, QDate end, int storeMode);
    // Older firmware: the day loaded into pCFrame, adding what the day lacks of it, compared
    // with what was stored in the period the capture (a file's; the running one when invalid)
    // belongs to, or, for a complete day's file, the period from the capture on that holds
    // most of it. *added, when given, receives the vehicles added.
    bool recordStatsV4(DatabaseManager *pstatsDB, QorvFrame *pCFrame, bool fFullStats = true,
                       const QDateTime &captured = QDateTime(), int *added = nullptr);
    // Whether the last statistics download stored every day the sign holds: the erase of the
    // sign's memory, and a change of its recording mode, wait for it.
    bool isStatsDownloadComplete() const { return fStatsDownloadComplete; }
    // The warning that not every day was stored, with the days not stored whole (one a line,
    // when known), followed by what is kept or left unchanged.
    void warnIncompleteTransfer(const QString &consequence, const QString &days = QString());

public slots:
    // Statistics download (statistics/window/mainwindow_statsdownload.cpp): the sign's summary, the
    // day loop into the sign's database, and the erase of the sign's statistics memory.
    void getStats();
    bool downloadStats(QString fileName, bool fRemove = false);
    void dropStats(bool fAutoRemove = false, QString szQuestion = QString());
    // What the sign's statistics database holds, in the statistics page's labels, and the
    // title and description of the campaign covering endDate (statistics/window/mainwindow_statscheck.cpp).
    void checkDatabase();
    // The block "Statistiques disponibles sur cet ordinateur" read from a database open on
    // the sign's file (the download's, while it holds the file).
    void showStoredStatistics(DatabaseManager *db);
    QString dateTimeText(QDateTime dateTime, QString format);
    bool describeCampaign(DatabaseManager *pstatsDB, QDate startDate, QDate endDate);
    // Developer checks that nothing in the interface reaches.
    void checkStats(QString fileName);
    QString searchPath(QString szPattern);
    void newDirectory(QString szPath);
    // Statistics folders and the statistics summary (statistics/window/mainwindow_statssummary.cpp),
    // the power-monitoring statistics of the share folder (statistics/window/mainwindow_energystats.cpp).
    void synchronizeStatsDirectories();
    void summaryRefresh();
    void recordEnergyStats();

public:
    // The import's files: (UNID, base name "yyyyMMddhhmmss") to (cache copy, (UNID, kind)).
    using ImportEntry = QPair<QString, QPair<QString, QorvFrame::FunctionCode>>;
    using ImportMap = QMap<QPair<QString, QString>, ImportEntry>;

public slots:
    // Statistics import (statistics/window/mainwindow_statsimport.cpp): the day files of a folder
    // or of an archive, each recorded into the database of the sign that wrote it.
    void importStats();
    ImportMap listImportStats(QString pathImport, QMap<QString, QString> *prgDevice, QStringList *prgRejected = nullptr);
    // An empty result when the archive could not be unpacked; *tooLarge tells whether it held
    // more than a statistics folder can. `progress`, when given, shows the unpack entry by entry.
    QString decompressFile(QString szFileName, QString szIdentification, bool *tooLarge = nullptr,
                           QProgressDialog *progress = nullptr);
    bool clearStatsCache(QString pathCache);

public slots:
    bool openPort(QString szPort, bool fKeepAlive, int profile = 0);
    void closePort();
    bool deviceConnected(bool quiet = false);
    void commReport();

    // Session login of a Bluetooth sign known by its advertised name `szDevice` at the
    // address `szPort`: the session time-out and keep-alive, then the stored password or
    // the sign's code typed by the user (three tries). False when none was given.
    bool authentication(QString szDevice, QString szPort);
    // Writes the connected sign's Bluetooth code sheet as a PDF and opens it.
    void bluetoothSheet();

    // Device detection (link/window/mainwindow_detection.cpp): the sign chosen in the scanner,
    // the serial ports without a dialog, or one port chosen by hand; each port opened with
    // the high-speed profile, then the default one, until a sign answers.
    void hardwareDetection(bool fullDownload = true);
    void automaticHardwareDetection(bool fullDownload = true);
    void manualHardwareDetection(bool fullDownload = true);
    void detectPort(QStringList rgPort, PortInfo::portType type, bool basic = false, bool needAuth = false);
    bool detectHardwareType(QProgressDialog *progress, bool needAuth);
    void setHardware(int hardware);
    int getHardware() const { return iHardware; }
    bool hardwareV4() const { return iHardware == 4; }
    bool firmwareCompatibility() const { return fFirmwareCompatible; }
    void setDetectionRunning(bool running) { fDetecting = running; }
    bool isDetectionRunning() const { return fDetecting; }
    // Resets the sign, checks its display delays once it has restarted and detects again
    // (link/window/mainwindow_reset.cpp).
    void resetHardware();
    // Hands the sign's port over to the firmware programming dialog; the port stays closed
    // afterwards (service/window/mainwindow_firmwareupdate.cpp).
    void updateRadar();
    // Asks once per run for the record-mode unlock, then switches record mode.
    void recordMode();

    // Web platform (platform/window/mainwindow_internet.cpp): the internet check, which shows the
    // status-bar indicator and returns the internet flag (no argument: a manual check with
    // a busy window), the completion of the window's own requests, the audit report upload
    // and the platform site in the browser.
    bool pingServer(bool fManual);
    bool pingServer() { return pingServer(true); }
    bool getInternet() const { return fInternet; }
    // A stop request of a later start came while this window was still starting (not yet
    // shown): the start-up ends at its next step, or the event loop as soon as it runs.
    bool stopRequested() const { return fStopRequested; }
    // Before the kept request is carried out: true when its later start still waits, and now
    // knows that this instance ends; otherwise the request is dropped and the window goes on.
    bool confirmKeptStop();
    void handle_result(HttpRequestWorker *worker);
    void pushReport();
    void vOpenBrowser();
    // Software update at start-up (platform/window/mainwindow_softwareupdate.cpp): true exactly
    // when the verified installer was started, and the program must then end.
    bool softwareUpdate();

public:
    void showChangelog(QString homepage);
    void setInternet(bool on);
    bool isRequestPending() const { return fRequestPending; }
    void setRequestPending(bool pending) { fRequestPending = pending; }
    bool isRequestSucceeded() const { return fRequestSucceeded; }
    void setRequestSucceeded(bool succeeded) { fRequestSucceeded = succeeded; }
    // Restricted: the file menu, when next built, leaves out open, save, reset and settings.
    bool isMenuRestricted() const { return fMenuRestricted; }
    void setMenuRestricted(bool restricted) { fMenuRestricted = restricted; }
    // Read by the functionality check.
    bool isOptionsUnlocked() const { return fOptionsUnlocked; }
    void setOptionsUnlocked(bool unlocked) { fOptionsUnlocked = unlocked; }

    // Locale name of the user interface ("fr_FR", "de_DE").
    QString locale() const;
    void setLocale(const QString &name);

    // The languages of the interface as (display name, two-letter code) pairs; the names
    // are translated once, when the list is built.
    void buildLanguageList();
    QStringList languageNames() const;
    QString languageCode(const QString &name) const;

    // Replaces the application translator by "<file>.qm" of the installation's language
    // directory (an empty name installs an empty translator), together with the framework's
    // own one.
    void installTranslator(QString file);
    // Framework translation "qt_<code>" for the code after the first "_" of the name.
    void installSystemTranslator(QString name);
    // The box of a failed language change: which active file could not be replaced and why.
    // The text is translated here, when the box shows, and `reason` is worded then too, so
    // that the box reads in the language the window has then, even when a translator was
    // installed since the failure.
    void reportLanguageFailure(const QString &file, const QString &reason);

public slots:
    // Language choice from the menu's list of names.
    void checkLanguage();
    // Language choice in the welcome dialog, the language of the locale preselected.
    void chooseLanguage(QString szLocale);
    // Copies the installed per-language files of the code over both programs' active files
    // in the user's language folder (French removes them) and installs the new translation.
    void languageFile(QString szISO = QStringLiteral("fr"));

    // Offers the overall settings dialog (at the first start after the language choice)
    // and applies the stored hardware model to the device model and the parameters page.
    void checkSettings(bool fManual = true);

    // Logs a message of another instance; nothing connects it.
    void handleMessage(QString message);

public:
    // Window geometry of the settings file, read at construction and written on close.
    void loadWindowSettings();
    void saveWindowSettings();

    // Last file and directory chosen per kind of file (1 parameters, 2 messages,
    // 3 statistics, 4 exchange texts, 5 images, 6 firmware, 7 exports, 8 imports, 9 drive);
    // any other kind reads empty and stores nothing.
    QString getFile(int kind) const;
    QString getPath(int kind) const;
    void setFile(const QString &file, int kind);
    void setPath(const QString &path, int kind);

    // Device parameters (mainwindow/window/). The pages are a view of a device model: the map fills
    // every widget from it, the collection copies the editable ones back.
    void mapFrameToGui(QorvFrame *pFrame);
    void collectFrameFromGui(QorvFrame *pFrame);
    // The speeds of the "Revendeur" page into the model's current mode.
    void collectShownSpeeds(QorvFrame *pFrame);
    // Selector wheel: position index of tab2_comboBox_position -> display mode (0 for an
    // unknown index), and back (6 for an unknown mode).
    int getRealKnurl(int index);
    int GetIhmKnurl(int mode);
    // "Mph" for unit 1, "Km/h" otherwise, on the unit labels of the parameter pages.
    void updateUnits(short unit);
    // Attaches (true) or detaches the speed-constraint hooks of the "Paramètres" thresholds.
    void speedConstraintMode(bool fMode);
    // Waits for the radar antenna: GDISC every 500 ms until it is reported or 45 s have
    // passed since `elapsed` started.
    void deviceDiscovery(const QElapsedTimer &elapsed, Qt_progress *progress);
    // Reads GRADR until the gain is not 0 (25 s at most, 200 ms apart): a zero gain is an
    // antenna starting. A refused or missing answer ends it, after the engine's attempts;
    // false then, and for any other code. *answered tells whether the sign's gain was read.
    bool synchronizeAntenna(QorvFrame::FunctionCode code, QorvFrame *model, QProgressDialog *cancel, bool flag,
                            bool *answered = nullptr);
    // Reads the charger state and appends it to the sign's charger-state file.
    void requestFeederStatus();

public slots:
    // Reads every parameter of the sign; the outcome is shown only with fDisplay.
    void getFrame(bool fDisplay = true);
    void reload();
    // One command for a dialog, answered with transmissionDone (nothing on a failed exchange).
    void frameRequest(QorvFrame::FunctionCode frameId);
    void transmitData();
    void transmitFrame();
    // Asks, then resets to the level of the page on show.
    void reset();
    void resetCustomer();
    void resetReseller();
    void resetFactory();
    // The speed-constraint hooks; they change no value.
    void speedConstraint(int value);
    void speedConstraintF();

public slots:
    // Parameter dialogs (mainwindow/window/mainwindow_*openers.cpp): each opens its dialog on the
    // device model, runs it modally and copies the values back when it is accepted.
    // The hardware configuration word; GCFGW and SCFGW go through frameRequest while the
    // dialog is open, and a rejected dialog writes the word it opened with back to the sign.
    void configurator();
    // Brings the dynamic-display row and the widgets it locks in line with the pages.
    void checkDynamicDisplay();
    void DynamicDisplay(bool fMode = false);
    // Flash row and indicators; a click on "Oui" or "Non" of either page also switches the flash.
    void checkFlashDisplay(bool fMode = false);
    void flashDisplay(bool fMode = false);
    void luminosity();
    void AdvancedLuminosity();
    // Display trigger of the alternative display.
    void checkMaxSpeed();
    void checkSmileDisplayDuration();
    // Radar model, range and power saving; the gain-extension record is read and written
    // through frameRequest while the dialog is open.
    void checkRadarSettingsBasic();
    // The three gain digits of the maker's own radar.
    void checkRadarSettings();
    void speedOffset();
    // Statistics recording mode, read from and sent to the sign at once.
    void statistics();

    // Display by time slots: display mode 5, the weekly ranges and the scheduling flags
    // (mainwindow/window/mainwindow_scheduler.cpp).
    void Scheduler();

    // Parameter files and offline profiles (mainwindow/window/mainwindow_parameterfiles.cpp).
    void saveFrame();
    void loadParameters();
    // Whether the radar antenna described by pNewFrame suits the connected sign.
    bool checkAntennaCompatibility(QorvFrame *pNewFrame);
    void createFrame();
    // Keeps the edits of the mode shown on the "Revendeur" page, then shows the mode selected.
    void newProfil();
    // The firmware revision typed in debug mode without a port.
    void manualRevision();

public:
    void showDynamicDisplayRow(bool visible);
    void showFlashWidgets(bool present);
public:
    // Picture of a GPRS row of the diagnostics page.
    enum diagStepStatus { StepUnknown = 0, StepRunning = 1, StepOk = 2, StepFailed = 3 };

public slots:
    // Summary page (mainwindow/window/mainwindow_summary.cpp): the header and the tiles from the
    // device model, one short exchange per tile button, the clock synchronisation.
    void refreshSummary();
    bool testBattery();
    bool testTemperature();
    bool testModem();
    bool testLuminosity();
    bool testInternet();
    void synchronizeClock();
    void updateRadarClock();

    // Diagnostics page (mainwindow/window/mainwindow_diagnostics.cpp): component and GPRS rows
    // from the model, the fault words read again, the sign's step-by-step GPRS test.
    void selectDiagnostic();
    void setHardwareDiagnostic(ushort sDefaul, QLabel *pLabel);
    void displayGprsDiagnostic(diagStepStatus status, QLabel *pLabel, QString szExplain, QLabel *pExplain);
    void initDisplayGprsDiagnostic(diagStepStatus status);
    void globalDiagnostic();
    void globalDiagnosticGprs();
    void testHardware();
    void gprsDiagnostic();

    // Parameter page behaviour (mainwindow/window/mainwindow_pagebehaviour.cpp).
    void checkLuminosityAuto(int state);
    void triColor(int state);
    void testMode();
    void checkLuminosity();
    void autoShutDown();
    void synchronizeReferenceValues(int value);
    void adjustMsgDisplay();
    void statisticsDirection();
    void switchUnits();
    void amberMode(bool fMode);
    void populateTimeZones();
    void checkValues();
    void timeZoneChanged(int tzIndex);

    // Enables, hides and corrects the window for the sign in the device model
    // (mainwindow/window/mainwindow_functionalities.cpp).
    void checkFunctionalities();
    // The items that follow the port, a loaded parameters file and the debug mode.
    void enableOfferedItems();

signals:
    // Answer to a dialog that asked for one command: 0 done, -1 no device port open.
    void transmissionDone(QorvFrame::FunctionCode frameId, int status);
    // A late answer to the statistics erase (takeLateEraseAnswer) has come. Emitted as its
    // bytes are read, also during another exchange's wait: a slot starts no exchange.
    void lateEraseAnswerArrived(MainWindow::EraseAnswer answer);

protected slots:
    void sendFrameManual();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Closes the window on "STOP_REQUEST" from a later start of the program, unless a modal
    // step of this window is open: that request is then dropped. While the window is still
    // starting (not yet shown) the request is kept (stopRequested()).
    void closeRequest(QString szRequest);

    void showHideReseller(bool fManual = true);
    void showHideTechnical(bool fManual = true);
    void showHideDiagnostic(bool fManual = true);
    void showHideModem(bool fModem = false);

    void about();
    void debugMode();
    void testUnitaires();

    void startCommunication();
    void stopCommunication();
    void error();
    void communicationOff();
    void receiveData();
    void updateProgressBar();
    void setTimeoutTimer(bool state);

    void open();
    void save();
    void SetCurComboBState();
    void enabledPortBt();
    void applyPortOptions();
    // "OPEN" of the terminal page: the detection on the port chosen in its list.
    void openChosenPort();
    void setPortProfile(int profile = 0);
    void calcCRC();
    void setTextCopy(QString &str);
    void transmitMsg();

    void serverStart();
    void serverStop();
    void serverConnection();
    void serverRequest();
    void serverRequestEnd();

private:
    void initDatabaseManager();
    void createStatusBar();
    void fillPortSettingsLists(const QList<SerialPortDescription> &serialPorts);
    void createClock();
    void createShortcuts();

    struct ButtonIcon {
        QToolButton *Ui::MainWindow::*button;
        const char *icon;
        int iconSize; // 0 keeps the form's size
    };
    void setButtonIcons(const ButtonIcon *first, const ButtonIcon *last);
    void setDiagnosticButtonIcons();

    void createVerticalMenu();
    void addMenuItem(const QString &text, const QIcon &icon);
    DisabledRowHint *pDisabledRowHint = nullptr; // owned by the page list
    // Shows or hides one row from its remembered manual state, or toggles it when fManual.
    void applyRowToggle(const QString &text, bool fManual, bool &fShown);
    // Highlights the row of the page the stack shows, however the page was changed.
    void markShownPage(int page);

    void initUi();
    void createActions();
    void createToolBars();
    void createPageToolButtons();

    Audit *pAudit = nullptr;
    customSplashScreen *pSplash;

    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *quitAct = nullptr;
    QAction *openAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *resetAct = nullptr;
    QAction *eraseAct = nullptr;
    QAction *settingsAct = nullptr;
    QAction *languageAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *openToolAct = nullptr;
    QAction *detectToolAct = nullptr;
    QAction *transmitToolAct = nullptr;
    QAction *saveToolAct = nullptr;
    QAction *statisticsToolAct = nullptr;
    QAction *testToolAct = nullptr;

    QLabel *lblSpare1 = nullptr;
    QLabel *lblSpare2 = nullptr;
    QLabel *lblPortStatus = nullptr;
    QLabel *lblPort = nullptr;
    QLabel *lblServerStatus = nullptr;
    QLabel *lblDebug = nullptr;
    QLabel *lblInternet = nullptr;
    QLabel *lblRecord = nullptr;
    QLabel *lblTask = nullptr;

    QProgressBar *pTimeoutBar = nullptr;

    QTranslator *pTranslator;
    QTranslator *pQtTranslator = nullptr;
    QString szLanguage;
    QList<QPair<QString, QString>> rgLanguages;
    Welcome *pWelcome = nullptr;
    OVERALL_SETTINGS *pOverallSettings = nullptr;

    QorvFrame currentFrame;

    AnalogClock *pClock = nullptr;
    QTimer *pClockTimer = nullptr;

    QString szMenuStatistics;
    QString szMenuParameters;
    QString szMenuReseller;
    QString szMenuFactory;
    QString szMenuTransmission;
    QString szMenuProgramming;
    QString szMenuMessages;
    QString szMenuSummary;
    QString szMenuDiagnostic;
    QString szMenuWeb;
    QString szMenuCalendar;

    bool fOfflineProfile = false;
    // The display mode the "Revendeur" speed and duration fields were last filled for: the
    // collection writes them into that mode only.
    int iShownFieldsMode = 1;
    bool fFirmwareCompatible = true;
    int iHardware = 3;
    bool fDetecting = false;

    VyrxxDaoLayer *pDaoLayer = nullptr;
    // The web platform client of the fleet: no parent, no device model of its own.
    qorvController *pController = nullptr;
    // The statistics import's data-access layer; null outside an import.
    StatsDaoLayer *statsImportLayer = nullptr;

    // Device link (link/window/mainwindow_*.cpp).
    void createConsole();
    void connectTerminalPage();
    void createLinkActions();
    void enablePortCommands(bool enabled);
    void pauseWithEvents(int productionMs);
    bool writeXon();
    void echoRequest(const QByteArray &bytes);
    void serverIcon(const char *image);
    void serverAnswer(const QString &request);

    // Device parameters (mainwindow/window/).
    bool exchangeIfSupported(QorvFrame::FunctionCode code); // true when skipped
    bool exchangeEachSupported(std::initializer_list<QorvFrame::FunctionCode> codes);
    // The read of all parameters; true when every counted step succeeded.
    bool readAllParameters(bool fDisplay);
    // One record of the read, noted as read from the sign or left unread (index: the mode of
    // the speeds, the curve number).
    bool readRecord(QorvFrame::FunctionCode code, int index = 0);
    bool readIfSupported(QorvFrame::FunctionCode code); // true when skipped
    bool readEachSupported(std::initializer_list<QorvFrame::FunctionCode> codes);
    // What the records left unread hold once the pages show them, so that an edit of the
    // user is told from an unread value.
    void keepUnreadValues();
    // The unread records the user has changed since the read.
    void noteUserEdits();
    // The records a send of all parameters wrote, and the names of those it left out.
    struct SendOutcome;
    // Sends one record when its values are known; otherwise names it in the outcome.
    bool sendIfKnown(QorvFrame::FunctionCode code, int index, SendOutcome *outcome);
    bool sendKnown(QorvFrame::FunctionCode code, int index, SendOutcome *outcome); // no support test
    bool sendEachKnown(std::initializer_list<QorvFrame::FunctionCode> codes, SendOutcome *outcome);
    // A record left out of a send: unread itself, or held back by an unread one it carries.
    void noteNotSent(const SentParameters::Row &row, SendOutcome *outcome);
    // The records left out of a send, named in a box with the reason; with fStatus also in the
    // history window.
    void showNotSent(const SendOutcome &outcome, bool fStatus);
    void forEachLuminosityCurve(const std::function<bool(int kind, int level, int colour)> &exchange);
    void readAdvancedLuminosity();
    void sendAdvancedLuminosity(SendOutcome *outcome);
    void showTransmissionSuccess(const QString &text, bool box);
    void showTransmissionErrors();
    // The failure of a read of all parameters, with the number and the names of the records
    // it could not read.
    QString readErrorText() const;
    // The failure in the history window, shown, or in a box when there is none.
    void showTransmissionErrors(const QString &text);
    void resetToDefaults(unsigned short level);
    void showFlashButtons(QorvFrame &frame);
    void showFirmwareRevision(QorvFrame &frame);
    void showSpyMode(QorvFrame &frame);
    // The spy mode the pages were last filled with: 0 shows "Non", 1 and 2 show "Oui", and
    // the collection gives it back while "Oui" stays checked.
    ushort wShownSpyMode = 0;
    // Page fills (PageFill): how many are running, whether the pages were filled meanwhile,
    // and whether the line was lost already when the outermost one began.
    void beginPageFill();
    void endPageFill();
    // The information box of a sign in spy mode, when its spy mode is known.
    void tellSpyMode();
    int iPageFills = 0;
    bool fPagesFilled = false;
    bool fLineLostBeforeFill = false;
    // A record of the read named for the user: the name its send carries, else the read's.
    QString recordName(const ParameterSources::Record &record) const;
    void showAlternativeDisplayKind(QorvFrame &frame);
    void showServers();

    CommunicationLayer *pCommunication = nullptr;
    AuthenticationStore *pAuthStore = nullptr; // session passwords, set up at the first login (sessionPasswords)
    bool fRecordUnlocked = false;              // the record-mode unlock of this run
    QAction *recordAct = nullptr;              // the tool-bar action while record mode is on
    Console *pConsole = nullptr;
    QDialogCRC *pCrcDialog = nullptr;
    // The multi-command progress dialog; set only while a sequence of exchanges runs.
    Qt_progress *pQtProgress = nullptr;
    QAction *calcTimeoutAct = nullptr;
    QAction *calcCrcAct = nullptr;
    QTcpServer *pServer = nullptr;
    QTcpSocket *pServerClient = nullptr;
    // The accepted client's bytes not yet ended by a carriage return.
    QueryRequestFramer *pServerRequests = nullptr;
    QEventLoop *pExchangeWait = nullptr; // woken by received data while an exchange waits
    // One read of the port at a time, in arrival order (receiveData).
    bool fReceiving = false;
    bool fReceivePending = false;
    void appendReceived(QByteArray chunk);
    bool fShowReceived = true;
    bool fGprsDiagnosticExchange = false;
    bool fExchangeRunning = false;
    // The line to the sign (link/mainwindow_exchange.cpp, link/mainwindow_communication.cpp).
    void lineDropped();
    void endLinkSequence();
    // The one message of a lost line; `failure` names the operation it ended, in front;
    // `outcome` tells what that operation kept, after.
    void reportLineLost(const QString &failure = QString(), const QString &outcome = QString());
    // A port opened or closed: no answer is owed any more, the line is not lost.
    void resetLineState();
    // Before a request goes out, the answers still owed to earlier requests or attempts are
    // read and thrown away, the sign released where it waits at a pause point; false when
    // the line was lost or the caller cancelled.
    bool settleLine(QProgressDialog *progress);
    // The running attempt's wait: ends on its answer, once it is overdue, or on a cancel or
    // a lost line; returns the XONs sent. A statistics transfer's answer is waited for as
    // long as it keeps arriving.
    int waitForAnswer(QProgressDialog *progress, QorvFrame::FunctionCode code);
    // One attempt's request written and owed its answer; false when it could not be written.
    bool sendAttempt(const QByteArray &bytes, int attempt, bool diagnostic, qint64 windowMs,
                     const OutstandingAnswers::AnswerKind &kind);
    // The exchange behind exchangeFrame and exchangeStatsClear: Confirmed when an attempt's
    // answer was decoded; NotConfirmed only for a request written once (the erase) that no
    // answer confirmed nor refused.
    EraseAnswer runExchange(QorvFrame::FunctionCode code, QorvFrame *source, QProgressDialog *progress,
                            const std::function<bool()> &beforeWrite = {});
    EraseAnswer runAttempts(QorvFrame::FunctionCode code, QorvFrame *source, QProgressDialog *progress,
                            const QByteArray &bytes, const std::function<bool()> &beforeWrite);
    // Before a request whose answer names nothing, while answers that name nothing are still
    // owed to earlier ones: the sign's clock is read, so that its answer, which names itself,
    // shows the sign past them.
    void askWhereTheSignIs(QProgressDialog *progress);
    // Whose answer a piece begins: false when it is held until more bytes tell, or thrown
    // away as the answer of no owed attempt.
    bool placeAnswerHead(const QByteArray &piece);
    // Bytes of an owed answer that no wait takes: read and thrown away, a late erase answer noted.
    void discardOwedAnswer(const QByteArray &piece);
    void noteLateEraseAnswer(const QByteArray &head);
    // A statistics answer that reaches the size its header announces with this piece ends
    // there, the piece taken up to it; `rest` gets the bytes after it.
    bool endAtAnnouncedSize(const QByteArray &piece, QByteArray *rest);
    QorvFrame::FunctionCode runningCode = QorvFrame::GIDEN;
    QByteArray heldAnswerHead;      // the first bytes of an answer, until they tell whose it is
    bool fUnowedAnswer = false;     // the rest of an answer no owed attempt may get is arriving
    bool fLineEndMayFollow = false; // an answer ended at its announced size: its line end is its own
    bool fLateEraseAnswer = false;
    EraseAnswer lateEraseAnswer = EraseAnswer::NotConfirmed;
    // The attempt's answer, if whole, logged and decoded; true when the model took it.
    bool decodeAttempt(QorvFrame::FunctionCode code, QorvFrame *source, int attempt, int xonCount);
    // One answer's worth of a received chunk, given to the attempt it belongs to.
    void takeAnswerPiece(const QByteArray &piece);
    void appendAnswerBytes(QByteArray piece);
    // How long an attempt's answer may take, in scaled milliseconds of line silence.
    qint64 answerWindowMs(int timeoutSeconds) const;
    qint64 lineNow();
    bool fLineLost = false;
    bool fLineLostReported = false;
    int iLinkSequences = 0;
    OutstandingAnswers outstandingAnswers;
    QElapsedTimer lineClock;
    bool fTakingAnswer = false;   // the running attempt waits for its answer
    QByteArray lateAnswerHead;    // the first bytes of the late answer, for the log
    qint64 iLateAnswerSize = 0;
    quint64 iLateAnswers = 0;     // answers that came, whole or in part, after their wait ended
    void discardLateBytes(const QByteArray &chunk);
    bool fPortOpen = false;       // opened by openPort, until closePort
    int iSessionKeepAlive = 0;    // seconds, from the last session login; 0 before any
    bool fSignAnswered = false;   // a whole answer came since the port opened (for the detection)
    quint64 iReceivedBytes = 0;   // every byte received, to tell a wait that data arrived
    // Seconds; the port detection fills them from the settings before use.
    ushort wOpenTimeout = 10;
    ushort wDiscoveryTimeout = 5;
    // Device detection.
    void connectDetection();
    void loadDetectionTimeouts();
    bool waitReconnectionGuard(qint64 remainingMs);
    bool confirmFirmware();
    PortSelect *pPortSelect = nullptr;     // only while a manual detection asks for its port
    // A detection runs from its start (the inventory waits for the port thread, the window
    // stays usable) to its end: a second start meanwhile is ignored.
    bool fDetectionStarted = false;
    enum class DetectOutcome { Found, NotFound, Cancelled, LineLost };
    // The port loop of detectPort, without its closing message and read. `slowPorts`, when
    // given, receives the ports where a sign answered, but too late for its wait.
    DetectOutcome detectOnPorts(const QStringList &rgPort, PortInfo::portType type, bool needAuth,
                                QStringList *slowPorts = nullptr);
    // A Bluetooth sign: the session login, the port loop, the password kept; false when no
    // sign was found (told with the warning when reportNone).
    bool detectSessionSign(PortInfo::portType kind, const QString &name, const QString &address,
                           const QStringList &ports, bool fullDownload, bool reportNone);
    void detectSerialPorts(bool fullDownload, const QString &first);
    // The sign the last detection found, which the detection after a reset tries first:
    // its kind, its port (serial port name or Bluetooth address) and its advertised name.
    struct FoundSign
    {
        bool valid = false;
        PortInfo::portType kind = PortInfo::SerialType;
        QString port;
        QString name;
    };
    FoundSign lastFoundSign;
    void detectAfterReset(const FoundSign &sign);
    // An unsupported firmware asked the program to end: the quit is scheduled; true then.
    bool takeQuitRequest();
    bool fQuitRequested = false;           // an unsupported firmware asks the running program to end
    QString szStoredText;

    // Summary, diagnostics and page behaviour (mainwindow/window/).
    struct GprsRow;
    static const GprsRow *gprsRows();
    void showGprsRow(int row, diagStepStatus status, const QString &explain = QString());
    void showGprsStep(int step, bool ok);
    bool runSummaryTest(QorvFrame::FunctionCode code, bool portCheck);
    // Whether the model's value of a reading (battery, temperature, fault word ...) was given
    // by the sign since the model was last initialised; nothing else makes it known.
    bool isReadFromSign(QorvFrame::FunctionCode code) const;
    // Whether what the verdict of the page headers stands on was read from the sign.
    bool isVerdictRead();
    // One exchange of a reading; the reading is known from the sign once it answered.
    bool exchangeReading(QorvFrame::FunctionCode code);
    // The parts of refreshSummary(): the pages' headers, then a tile each.
    void refreshSummaryHeaders(Diagnostic &diagnostic);
    void refreshBatteryTile(Diagnostic &diagnostic);
    void refreshTemperatureTile(Diagnostic &diagnostic);
    void refreshClockTile(Diagnostic &diagnostic);
    void refreshGprsTile(Diagnostic &diagnostic);
    void refreshLuminosityTile(Diagnostic &diagnostic);
    void showUnknownTile(QWidget *tile, QToolButton *button, QLabel *value);
    void showUnknownRow(QLabel *picture);
    void convertSpeeds(short unit);
    void applyAmberMode(bool fMode);
    void leaveAmberMode();
    void connectSummaryAndDiagnostics();
    void connectPageBehaviour();

    // Web platform (platform/window/mainwindow_*.cpp); the busy window serves the reset too.
    void replaceBusyWindow(QWidget *parent, const QString &text);
    void closeBusyWindow();
    // What became of one own request, read from its own worker: a request that runs inside
    // another's wait (a ping during the report's upload) leaves the other's outcome alone.
    struct OwnRequestOutcome
    {
        bool succeeded = false;
        bool answered = false; // false: its limit ended it first
        PlatformFailure::Kind failure = PlatformFailure::Kind::None;
        QString why;
        QString reply;
    };
    OwnRequestOutcome runOwnRequest(HttpRequestParams &params, int limitMs, const QString &busyText = QString());
    bool startInstaller(const QString &file);

    // The open busy window of a long operation; null while none is open.
    ProgressTasks *pBusyWindow = nullptr;
    bool fInternet = false;
    bool fStopRequested = false;
    QMetaObject::Connection stopOnceRunning; // the kept stop request, waiting for the event loop
    QPointer<QObject> stopRequester;         // the later start behind it, null when unknown
    // The later start behind a stop request learns that this instance ends, or that it gave up.
    bool confirmStop(QObject *requester);
    bool fRequestPending = false;
    bool fRequestSucceeded = false;
    // Why the last own ping failed, empty once a ping reached the platform.
    QString szPingFailure;
    bool fMenuRestricted = false;
    bool fOptionsUnlocked = false;

    // Message page (messages/window/mainwindow_messagepage.cpp, messages/window/mainwindow_messagesets.cpp):
    // the message in the editor, shown on the preview, and the window's message list, whose
    // numbers 1 to 5 are the table rows, 6 the start-up test message and 7 to 9 the flash
    // images.
private slots:
    void matrixReset();
    void matrixFontUp();
    void matrixFontDown();
    void matrixAlignLeft();
    void matrixAlignHCenter();
    void matrixAlignRight();
    void matrixAlignTop();
    void matrixAlignVCenter();
    void matrixAlignBottom();
    void matrixFontSelect();
    void matrixImageSelect();
    void matrixTextUpdated(QString szText);
    void matrixSymbolUpdated(int indice);
    void loadImageSymbols(QString szLocale);
    void removeImageItem();
    void insertImageItem();

    // Row of the table holding message `id`, -1 when none.
    int matrixTableSearch(ushort id);
    void matrixTableCreate();
    void matrixTableInsert();
    void matrixTableEdit(QTableWidgetItem *item);
    void matrixTableEdit();
    void matrixTableClear();
    void matrixTableDelete();
    // Stores the message in the editor into the list and its table row.
    void matrixTableUpdate();
    // Flash image `number` (7 to 9); true when the display can show it (16 x 64).
    bool setFlashImage(int number = 1);

    void vInitMatrixDefaultFactory();
    void matrixResolutionCheck(int wRes);
    void loadMatrices();
    void saveMatrices();
    void translateMatrices();
    void checkTestMsg();
    // The lowest message index (1 to 5) shown from `speed` on in display mode 4 or 5, 6 for
    // none; the lowest speed of message `iMessage` in those modes, 999 for none.
    int messageSpeed(int speed, QorvFrame *pCFrame);
    int speedMessage(int iMessage, QorvFrame *pCFrame);

public slots:
    // Message sending (messages/window/mainwindow_messagesend.cpp): the whole list by the sign's
    // firmware, to the outside display board (revision 214 and below, every message, then
    // its clock and brightness) or to the sign's own message display (the messages
    // numbered start to end).
    void matrixSend();
    void matrixSendQorv(int start = 0, int end = 6);
    void matrixSendRevuvig();
    // Font export (messages/window/mainwindow_fontexport.cpp): the preview and every glyph of the
    // character table as text files in the log folder; a developer tool without control.
    void exportFonts();
    bool exportFont(QString szFileName, int rowMax, int colMax, QChar sepIn, QChar sepOut, bool fComment = false);

private:
    // One command carrying a queued directive; a failed exchange leaves nothing queued.
    bool exchangeDirective(QorvFrame::FunctionCode code, const QString &directive, int timeoutSeconds);
    // The closing box of a sending, or the warning that names what the sign refused.
    void showSendingOutcome(const QStringList &refused, bool information, const QString &doneText);
    // Set while matrixSend runs: its exchanges process events, where a second click arrives.
    bool fSendingMessages = false;

private:
    void initMessagePage();
    void createMessageToolBar();
    void setMatrixResolution();
    // The default list: five blank rows, the test message and the flash images.
    bool insertTestMessage();
    // The test message and the flash images of the default list, after its rows.
    bool insertTestAndFlashMessages();
    // Puts the messages 1 to 5 of a list just read into their rows, then shows message 6 and
    // the brightness; after a file load or, `translating`, the language rebuild.
    void showLoadedMessages(bool translating);
    bool askMessageQuestion(const QString &text, bool yesByDefault);
    void showMessageError(const QString &text);

    QLedMatrix *ledMatrix = nullptr;
    GText curMessage;
    quint16 wNextNumber = 1;
    GTextScript messageScript;
    TestMsg *testMsgDialog = nullptr;
    // Parameter dialogs: the connections of their openers, and each dialog while it is open.
    void connectDialogOpeners();
    void showFlashIndicators();
    Configurator *pConfigurator = nullptr;
    Dynamic *pDynamic = nullptr;
    FlashSettings *pFlashSettings = nullptr;
    Luminosity *pLuminosity = nullptr;
    AdvLuminosity *pAdvLuminosity = nullptr;
    MaxSpeed *pMaxSpeed = nullptr;
    RadarSettingsBasic *pRadarSettingsBasic = nullptr;
    Statistics *pStatistics = nullptr;
    QDialogSCHEDULER *pScheduler = nullptr;
    // Window shortcuts; luminosity and speed offset are locked while the dynamic display is on.
    QShortcut *scAdvancedLuminosity = nullptr;
    QShortcut *scLuminosity = nullptr;
    QShortcut *scStatistics = nullptr;
    QShortcut *scSpeedOffset = nullptr;
    // Statistics download.
    void connectStatistics();
    bool statisticsAntennaFault();
    // The V5 recorder of one listed day: read unless complete, then stored. With a walk,
    // its progress and what the day lacks go into it. False only when a store failed.
    bool recordStatsV5Day(StatsDaoLayer *layer, const QDate &day, int blocks, int campaignId, StatsDayWalk *walk);
    // The walk over the sign's days (the listed ones, or an older sign's range): every day
    // that is not complete is read and handed to its recorder. Without a progress dialog
    // nothing is shown and nothing cancels.
    void walkStatsDays(DatabaseManager *db, const QString &fileName, QProgressDialog *progress, StatsDayWalk *walk);
    // The sign's clock, its recording mode, its summary and (V5) its day list, asked afresh;
    // false, with the user's text in `failure` (empty once the line is lost), when one could
    // not be read.
    bool readSignStatistics(QString *failure);
    // An erase request that no answer confirmed (mainwindow_statssettle.cpp): its note,
    // written ahead with what the sign held when it went out (signHoldingsText), waits in the
    // sign's database. At the next contact, from the summary and day list just read, it
    // is recorded as an erase at its own moment or dropped, and the user told which; false,
    // with the user's text, while it cannot be settled: nothing may then be compared.
    QString signHoldingsText();
    // Where the sign's memory cannot tell, the user settles it by name when `mayAsk`.
    bool settleUnconfirmedErase(QString *failure, bool mayAsk = true);
    // MemoryEmptied's verdict, with the sign's days it asks for read and parsed in turn.
    MemoryEmptied::Verdict judgeSignEmptied(MemoryEmptied::Facts *facts, MeasureDao *measures);
    MemoryEmptied::DayRead readDayToCompare(const QDate &day, MeasureDao *measures);
    // Which day could not be compared, and why, in the user's words.
    QString undecidedText(const MemoryEmptied::Verdict &verdict);
    // The question that settles by name what the sign's memory cannot tell: the stored days
    // and what each answer does with them.
    enum class SettleChoice { Emptied, Kept, Left };
    SettleChoice askSettleByName(const QString &what, const MemoryEmptied::Verdict &verdict, const QList<QDate> &stored,
                                 const QString &emptiedButton, const QString &keptButton, const QString &emptiedMeans,
                                 const QString &keptMeans);
    // The user's words for a sign's statistics database that is there and does not open.
    QString statisticsFileUnavailable(const SignStatsFile &file);
    // The same at the end of the read of all parameters, the summary and list asked afresh
    // when a request waits; what could not be settled is told in a box.
    void settleEraseAfterRead();
    // The box of an erase left unconfirmed, its note kept for the next contact.
    void tellEraseUnconfirmed();
    // The sign's answer to the erase left unconfirmed on this line, come late
    // (lateEraseAnswerArrived): in the erase's own words or a refusal, it settles the note
    // at once and the user is told; the window's database work running then (another
    // connection holds the file) leaves it to applyLateEraseAnswer at the next contact.
    void settleLateEraseAnswer(MainWindow::EraseAnswer answer);
    void applyLateEraseAnswer();
    PendingErase unansweredErase;
    bool fLateEraseAnswerWaiting = false;
    PendingErase::Answer lateEraseAnswerToNote = PendingErase::Answer::Untold;
    // The gate before every erase of the sign's memory: the clock, the summary and the day
    // list again, then every listed day that is not complete read and stored. True when
    // every listed day is stored whole; otherwise `walk` names what is not and `failure`
    // says why nothing could be read.
    bool storeBeforeErase(StatsDayWalk *walk, QString *failure);
    // The sign's clock, summary and (V5) day list asked again right before the erase.
    bool readSignDaysAgain(QString *failure);
    // The gate's verdict on a walk that stored every day it went through: `failure` says
    // why not to erase, or the walk names the days not stored.
    void judgeErase(StatsDayWalk *walk, QString *failure);
    // Whatever asks for the erase: the gate, then the erase and its notes. With `mayForce`
    // (the erase button and the menu), past days that cannot be stored whole may be given
    // up once a question has named them.
    bool eraseThroughGate(bool mayForce);
    // The erase question (the plain one when empty), then the gate.
    void offerErase(const QString &question, bool mayForce);
    // After an erase: what the window knew of the sign's statistics is gone.
    void forgetSignStatistics();
    // The box saying that the gate held the erase (or the mode change) back, and why.
    void tellStatisticsKept(const StatsDayWalk &walk, const QString &failure, const QString &kept);
    // A change of the recording mode may clear the sign's memory: the gate first, right
    // before it is sent (false once the user was told why not).
    bool storeBeforeModeChange();
    // The sign's summary and (V5) day list: true when read, `holds` whether they show any
    // statistics (a recent sign's summary may leave out the running day its list names).
    bool readSignHoldsStatistics(bool *holds);
    // After an accepted change of the recording mode: the summary (and the day list) read
    // again tell whether the sign kept its memory; only a sign that emptied it starts a new
    // period of its recording. The user is told when the database could not note it.
    void settleModeChange();
    // The sign's layout, as just read with its summary and day list, against the one its
    // database last stored; a change is noted, as an erase when MemoryEmptied (or the user,
    // where it cannot tell) says the sign emptied its memory. False, logged, when it could
    // not be noted; `failure` then holds the user's text when it was left unsettled.
    // Without `mayReadDays`, a change the summary and list cannot settle is left to the next
    // contact.
    bool settleLayout(QString *failure, bool mayReadDays = true);
    bool fStatsDownloadComplete = false;
    // The campaign description dialog while describeCampaign runs.
    Campaign *campaignDialog = nullptr;

    // Fleet page (platform/window/mainwindow_cloud*.cpp): one row per sign with local statistics,
    // its product record, the platform synchronisation pass, the statistics upload of the
    // selected sign and the follow-up of the platform's tasks.
public slots:
    void checkCloud();
    void internetSucceed(QString szId);
    void internetFailed(QString szId, QString szReason);
    void internetOngoing(float progress);
    void sessionEstablished(QString szId);
    void checkAccountSucceed(QString szId);
    void checkAccountFailed(QString szId, QString szReason);
    void checkConnectionSucceed(QString szId);
    void checkConnectionFailed(QString szId, QString szReason);
    void statListSucceed(QString szId);
    void statListFailed(QString szId, QString szReason);
    void radarLocked(QString szId);
    void radarReleased(QString szId);
    void localDeviceSelected(int row, int col);
    void localDeviceSynchronized(int row, int col);
    void pushStatistics();
    void statUploadStart(QString szId);
    void statUploadSucceed(QString szId);
    void statUploadFailed(QString szId, QString szReason);
    void statUploadConfirmed(QString szId);
    void statUploadNotTaken(QString szId);
    void statUploadUnconfirmed(QString szId);
    void taskChanged(QString szTask, bool completed = false);
    void progressShowHideRows();
    // Inserts or renames the connected sign's product record; always false.
    bool updateProductRecord();
    void taskProgressRefresh();
    void startTimerTask(int delay);
    void taskProgressChanged(QString szId, int value);
    void taskProgressFailed(QString szId, QString szReason);
    void taskProgressTerminated(QString szId, int value);
    void taskProgressNone(QString szId);
    // The selected sign's task window, made on the first call and raised afterwards.
    void cloudTask();
    void taskHide(QString szId);

public:
    // Row of the sign in the fleet table, -1 when it has none.
    int deviceRow(QString szId);
    // The sign of the fleet table's current row; empty without one.
    QString currentDeviceId();
    VyrCloudTask *findTaskWindow(QString szId);
    void addTaskWindow(QString szId, VyrCloudTask *window);

private:
    void initCloudPage();
    void populateLocalDevices(customSplashScreen *splash);
    void populateLocalProduct(QStringList rgIds);
    void synchronizeHelper(QString szId);
    void synchronizeProgress(QString szId, float progress);
    void showTaskActivity(QString szId);
    void progressShowHideRow(int row);
    // One fleet row's cells, as the fill makes them.
    void insertFleetRow(int row, const QString &szId);
    // The row's Action text and its tip; a lost upload the task list settled keeps telling
    // how in their place, until the sign's next upload starts.
    void setActionText(int row, const QString &text);
    void setActionTip(int row, const QString &tip);
    void showStatusBox(const QString &text);
    // Why the platform did not tell: the controller's known failure, else the last ping's,
    // else that it has not answered yet.
    QString platformFailure(const QString &known) const;
    // Re-arms the task timer for 10 s while the fleet page is shown.
    void applyTaskPolling();

    QTimer *pTaskTimer = nullptr;
    QMap<QString, VyrCloudTask *> taskWindows;
    // Statistics import.
    void connectStatsImport();
    // The import's files, each loaded into a model of its own and recorded into its sign's
    // database, for `ranges` (each sign's first and last day); the counts go into `outcome`.
    void recordImportFiles(const ImportMap &entries, const QMap<QString, QPair<QDateTime, QDateTime>> &ranges,
                           QProgressDialog *progress, StatsImportOutcome *outcome);
    // Both give in `added` the vehicles the file added to its database.
    bool recordImportedV5(QorvFrame *frame, const QString &dbName, const QString &cachePath, const QDateTime &current,
                          const QPair<QDateTime, QDateTime> &range, CampaignRec *campaign, int *added,
                          QString *refusal);
    // Both leave in *refusal why the sign's database was not written into, if it was not.
    bool recordImportedV4(QorvFrame *frame, const QString &dbName, bool complete, const QDateTime &captured, int *added,
                          QString *refusal);
    // The private folder of the archive being imported; removed with it.
    std::shared_ptr<QTemporaryDir> importFolder;
};
