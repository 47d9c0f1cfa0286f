#pragma once

#include "ui_Audit.h"

#include <QDialog>
#include <QQueue>
#include <QStringList>

// The command history window: one row per exchange with the sign (time, description,
// result icon and, in debug mode, request, status word and answer), a status area about
// the last whole operation, Ctrl+C copying and clearing. The history lives in the table
// only; its text form is the "Audit" section of the audit report.
class Audit : public QDialog, public Ui::Audit
{
    Q_OBJECT

public:
    explicit Audit(QWidget *parent = nullptr);
    ~Audit() override;

    // `code` is not used; request and answer are cut to 80 characters once line feeds are
    // removed. Past 1000 rows the oldest exchange goes, whatever the table's sort order.
    void addHistory(int code, const QString &description, const QString &request, const QString &answer,
                    bool success);
    void setStatusText(const QString &text);
    // 1 success, 4 notice, 8 failure, any other level a question mark.
    void setStatusIcon(int level);
    // Columns 3 to 5 (request, status, answer) are shown in debug mode only.
    void setDebugMode(bool on);
    bool isDebugMode() const { return m_debugMode; }
    void clearHistory();
    // The columns fitted to their contents, then the width of the visible ones plus 20
    // pixels; the height stays. The columns are fitted as rows come only while the window
    // is shown, else when it shows.
    void fitToColumns();
    // One line per row, top to bottom, every column (hidden ones too), each ending in "\n".
    QStringList historyLines() const;
    static QString removeLineFeeds(const QString &text);

private slots:
    void showHide();
    void paste();
    void clearStack();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void removeOldestRow();
    void fitPendingColumns();

    bool m_debugMode = false;
    QSize m_formMinimum;
    QSize m_statusMinimum;
    bool m_columnsFitPending = false;
    // The time cell of each row, oldest first: sorting moves rows around, and finding the
    // oldest one by a look at every row would make each exchange cost more as the history
    // fills.
    QQueue<QTableWidgetItem *> m_timeItemsByAge;
};
