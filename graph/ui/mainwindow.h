#pragma once

#include "mainlooprelease.h"
#include "statisticsset.h"
#include "ui_MainWindow.h"
#include "ui_MainWindowDistributionPage.h"
#include "ui_MainWindowMeasurePage.h"
#include "ui_MainWindowPercentilePage.h"

#include <QDateTime>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QFont;
class QListWidgetItem;
class QMenu;
class QShortcut;
class QWidget;

namespace vyrgraph {

class Campaign;
class DatabaseManager;
class DynaPlot;
class LstCampaign;
struct ReportPages;
class QDialogEXPORT_PDF;
class SpeedArea;
class pieChart;
class qorvGraph;

// Vyrgraph's only top-level window. Its methods live by what they do for the user:
// mainwindow.cpp the frame, mainwindow_pages.cpp the pages built when first needed,
// mainwindow_settings.cpp the settings and date texts, mainwindow_opening.cpp opening a
// database and its campaigns, mainwindow_parameters.cpp the analysis parameters and the
// build, mainwindow_charts.cpp the charts and zoom legends, mainwindow_table.cpp the measure
// table, mainwindow_export.cpp the exports and the report.
//
// The distribution, percentile and measure-table pages hold nothing until they are first
// opened or a command fills them (buildPage): the members of their forms are null until then.
class MainWindow : public QMainWindow,
                   private Ui::MainWindow,
                   private Ui::MainWindowDistributionPage,
                   private Ui::MainWindowPercentilePage,
                   private Ui::MainWindowMeasurePage
{
    Q_OBJECT

public:
    MainWindow();

    void setLanguage(const QString &language);
    QString windowLanguage() const;

    // The remembered directory and file of a settings kind (1 to 7) of the group "Data" in
    // QORV_SETTINGSFILE(); "" when absent. Another kind reads "" and stores nothing.
    QString getPath(int kind) const;
    QString getFile(int kind) const;
    void setPath(const QString &path, int kind);
    // Stores the file, then the absolute path of its directory.
    void setFile(const QString &fileName, int kind);

    // Long date, one blank, short time, in the locale of windowLanguage().
    QString localeDateTime(const QDateTime &dateTime) const;

    // Enables the commands that need drawn charts (export, range, filter, speed area).
    void enableActions(bool enable);
    // Empties the campaign detail and hides the measure-count row for good.
    void clearResults();

    // True when both names hold a number and the first name's first number is the smaller;
    // a name without a digit is neither less nor greater than any other.
    static bool lessByNumber(QString first, QString second);
    // Sorts speed-area names with lessByNumber, safely for a comparison that is not total.
    static void sortAreaNames(QStringList &names);

    // Chart handles, null until a build finds an interval (for tests and the report).
    qorvGraph *meanGraph() const { return m_meanGraph; }
    qorvGraph *maxGraph() const { return m_maxGraph; }
    qorvGraph *vehicleGraph() const { return m_vehicleGraph; }
    DynaPlot *percentileIn() const { return m_percentileIn; }
    DynaPlot *percentileOut() const { return m_percentileOut; }
    pieChart *pieIn() const { return m_pieIn; }
    pieChart *pieOut() const { return m_pieOut; }
    StatisticsSet &statistics() { return m_statistics; }
    QString databaseFile() const { return m_szDatabaseFile; }
    // The chart shown on a tab page, null when that page holds none.
    QWidget *chartOfPage(QWidget *page) const;
    // Pages of the PDF report for the boxes 1 to 6 and a table of `rows` rows.
    static int reportPageCount(const bool boxes[6], int rows);

private slots:
    void about();
    void dataLoad();
    void exportPdf();
    void exportCsv();
    void exportAll();
    void print();
    void setRange();
    void setMinSpeedDefault();
    void setMinSpeed(unsigned short speed);
    unsigned short getMinSpeed();
    void setFilter();
    void createGraph();
    void checkSpeedArea();
    void checkParameters();
    void checkDateChanged(QDateTime when);
    void reload();
    void zoomIn();
    void zoomOut();
    void debugMode();
    void meantime(QDateTime begin, QDateTime end);
    void xmSpeed(QDateTime begin, QDateTime end);
    void vehicleNumber(QDateTime begin, QDateTime end);
    void manageSpeedArea();
    void minSpeedChanged(double speed);
    void explainPercentile();
    void explainMean();
    void setDivider();
    bool selectCampaign(QString file, QDateTime *start, QDateTime *end, int *storeMode);
    void setStartDate(QDateTime when);
    void setEndDate(QDateTime when);
    QDateTime startDate();
    QDateTime endDate();
    void updateCampaign(QListWidgetItem *item = nullptr);
    void describeCampaign(QListWidgetItem *item = nullptr);
    void on_gb1_dateTimeEdit_1_dateTimeChanged(QDateTime when);
    void on_gb1_dateTimeEdit_2_dateTimeChanged(QDateTime when);

private:
    // Builds the content of a page of the tab widget that has none yet (a page without a
    // layout); nothing for a page that has one.
    void buildPage(QWidget *page);
    // The measure table, its page built first.
    QTableWidget *measureTable();
    void createActions();
    void createToolBars();
    void connectCampaignList(bool connect);
    // A file found damaged once shown: it is closed, with the refusal message, from the main
    // event loop only (see m_release). Not a slot: reached only through its connection to
    // DamagedDatabases and the end of a load.
    void closeDamagedDatabase(QString path);
    void closeWhenDamaged(const QString &path);
    // Closes the database on display, whose refusal has been told: nothing of it stays shown.
    void closeShownDatabase();
    bool editCampaign(DatabaseManager *db, int campaignId);
    void fillSpeedAreaList();
    void refreshSpeedArea();
    QString speedAreaFile() const;
    void createPercentileGraphs();
    void createPieCharts(int divider, const int vehicles[2]);
    void createMeasureTable();
    void writeIntervalFile(const QString &fileName);
    QString askExportFile();
    // The stored export folder, or else the user's documents folder.
    QString exportFolder() const;
    // A report name without a pdf or ps suffix gets ".pdf".
    static QString withReportSuffix(const QString &fileName);
    // Whether statistics are shown; else says so in a box of that title.
    bool statisticsShown(const QString &title);
    // The warning of an export that could not write its file.
    void showExportError(const QString &fileName);
    void writeReport(const QString &fileName, const bool boxes[6]);
    // The report's parts, in the order of its pages.
    QString reportHeaderHtml() const;
    QString reportFooterHtml(const QString &fileName) const;
    QString reportCampaignHtml(const QFont &documentFont) const;
    QString reportPercentileHtml(int direction);
    void paintReportCover(ReportPages &report);
    void paintReportCharts(ReportPages &report, const bool boxes[6]);
    void paintReportTable(ReportPages &report, const QTableWidget *table);
    // Every chart of the pages, taken out and deleted.
    void freeCharts();
    // Takes the chart out of its layout and deletes it.
    template <typename T> static void freeChart(T *&chart, QLayout *layout)
    {
        if (!chart)
            return;
        layout->removeWidget(chart);
        delete chart;
        chart = nullptr;
    }

    QMenu *m_menuFile = nullptr;
    QMenu *m_menuTools = nullptr;
    QMenu *m_menuAbout = nullptr;
    QAction *m_actOpen = nullptr;
    QAction *m_actExport = nullptr;
    QAction *m_actExit = nullptr;
    QAction *m_actRange = nullptr;
    QAction *m_actFilter = nullptr;
    QAction *m_actAbout = nullptr;
    QShortcut *m_exportAllShortcut = nullptr;
    // The tool bar's debug button while debug mode is on. Kept per window so that it
    // never outlives the tool bar that holds it.
    QPointer<QAction> m_debugAction;
    qorvGraph *m_meanGraph = nullptr;
    qorvGraph *m_vehicleGraph = nullptr;
    qorvGraph *m_maxGraph = nullptr;
    DynaPlot *m_percentileIn = nullptr;
    DynaPlot *m_percentileOut = nullptr;
    pieChart *m_pieIn = nullptr;
    pieChart *m_pieOut = nullptr;
    QDialogEXPORT_PDF *m_dlgExportPdf = nullptr;
    Campaign *m_campaignDialog = nullptr;
    LstCampaign *m_lstCampaign = nullptr;
    SpeedArea *m_speedArea = nullptr;
    // Measures, parameters and series of the loaded period.
    StatisticsSet m_statistics;
    QString m_language;
    QString m_szDatabaseFile;
    QDateTime m_startDate;
    QDateTime m_endDate;
    QMap<int, int> m_campaignRows;
    // Holds the release of the shown file while a command uses it.
    MainLoopRelease m_release;
};

} // namespace vyrgraph
