#pragma once

#include "mainwindowform.h"
#include "qorvframe.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QStringList>

class AnalogClock;
class Audit;
class customSplashScreen;
class VyrxxDaoLayer;
class Welcome;
class QAction;
class QCloseEvent;
class QEvent;
class QIcon;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;
class QTranslator;

// vyrcom's central controller and only top-level window. It owns the model of the connected
// sign, the application database facade, the page menu, the menus and tool bars, the status
// bar and the clock of the parameters page. Features of other folders add their MainWindow
// methods to this class from their own source files.
class MainWindow : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT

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

    // Locale name of the user interface ("fr_FR", "de_DE").
    QString locale() const;
    void setLocale(const QString &name);

    // The languages of the interface as (display name, two-letter code) pairs; the names
    // are translated once, when the list is built.
    void buildLanguageList();
    QStringList languageNames() const;
    QString languageCode(const QString &name) const;

    // Replaces the application translator by "<file>.qm" of the language directory (an
    // empty name installs an empty translator), together with the framework's own one.
    void installTranslator(QString file);
    // Framework translation "qt_<code>" for the code after the first "_" of the name.
    void installSystemTranslator(QString name);

public slots:
    // Language choice from the menu's list of names.
    void checkLanguage();
    // Language choice in the welcome dialog, the language of the locale preselected.
    void chooseLanguage(QString szLocale);
    // Copies the per-language files of the code over both programs' active files (French
    // removes them) and installs the new translation.
    void languageFile(QString szISO = QStringLiteral("fr"));

signals:
    // Answer to a dialog that asked for one command: 0 done, -1 no device port open.
    void transmissionDone(QorvFrame::FunctionCode frameId, int status);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void showHideReseller(bool fManual = true);
    void showHideTechnical(bool fManual = true);
    void showHideDiagnostic(bool fManual = true);
    void showHideModem(bool fModem = false);

    void about();
    void debugMode();
    void testUnitaires();

private:
    void initDatabaseManager();
    void createStatusBar();
    void fillPortSettingsLists();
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
    // Shows or hides one row from its remembered manual state, or toggles it when fManual.
    void applyRowToggle(const QString &text, bool fManual, bool &fShown);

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
    bool fFirmwareCompatible = true;
    int iHardware = 3;
    bool fDetecting = false;

    VyrxxDaoLayer *pDaoLayer = nullptr;

};
