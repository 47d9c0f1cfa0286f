#pragma once

#include "statisticsset.h"
#include "ui_MainWindow.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QShortcut;

// Vyrgraph's only top-level window: the form, its menus, tool bar and shortcuts, the
// settings of the group "Data" and the date texts of the language found at start-up.
class MainWindow : public QMainWindow, private Ui::MainWindow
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

private slots:
    void about();
    void zoomIn();
    void zoomOut();
    void debugMode();
    void explainPercentile();
    void explainMean();

private:
    void createActions();
    void createToolBars();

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
    // Measures, parameters and series of the loaded period.
    StatisticsSet m_statistics;
    QString m_language;
};
