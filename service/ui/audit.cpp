/*
 * Shows a sortable table of exchanges under a status area, and turns the table into text for the
 * clipboard. addHistory() adds a row and queues its time cell, and removeOldestRow() takes the
 * front of that queue to find the oldest row wherever sorting has put it, so rows and queue
 * entries must always go together. Rows added while the window is hidden only mark the column fit
 * as pending; showEvent() or fitToColumns() does it later. The minimum sizes saved in the
 * constructor are the floor from which setStatusText() enlarges the window.
 */
#include "audit.h"

#include "clock.h"
#include "serviceresources.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QShortcut>

namespace {

// These are the table's column numbers, in display order; ColumnCount stays last because the loops
// over a row use it as their bound.
enum Column { TimeColumn, DescriptionColumn, IconColumn, RequestColumn, StatusColumn, AnswerColumn, ColumnCount };

constexpr int kMaxRows = 1000;
constexpr int kTextCut = 80;
constexpr int kRowHeight = 20;

} // namespace

Audit::Audit(QWidget *parent)
    : QDialog(parent)
{
    ensureServiceResources();
    setupUi(this);
    // Both minimums are read before any status is set, so they hold the form's own sizes and not
    // those of an earlier message.
    m_formMinimum = minimumSize();
    m_statusMinimum = gb55_label_2->minimumSize();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The status is the message of the last operation: as tall as its lines (a refused read
    // names what it could not read), in the colour of text that can be read, never greyed.
    gb55_label_2->setStyleSheet(
        QStringLiteral("color: %1;").arg(palette().color(QPalette::Active, QPalette::WindowText).name()));
    connect(gb55_pushButton_1, &QPushButton::clicked, this, &Audit::showHide);
    connect(gb55_pushButton_2, &QPushButton::clicked, this, &Audit::close);
    connect(gb55_pushButton_3, &QPushButton::clicked, this, &Audit::clearStack);
    new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_C), this, SLOT(paste()), nullptr, Qt::WindowShortcut);

    QHeaderView *rows = gb55_tableWidget->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);
    rows->hide();
    gb55_tableWidget->horizontalHeader()->setStretchLastSection(true);
    gb55_tableWidget->setSortingEnabled(true);
    setDebugMode(false);
}

Audit::~Audit()
{
    clearHistory();
}

void Audit::addHistory(int code, const QString &description, const QString &request, const QString &answer,
                       bool success)
{
    Q_UNUSED(code)
    const QString time = VyrClock::now().toString(QStringLiteral("hh:mm:ss,zzz"));
    // The test comes before the insertion: at 1000 rows nothing is removed and the table grows to
    // 1001, then each call cuts it back to 1000 and adds one.
    while (gb55_tableWidget->rowCount() > kMaxRows) {
        qDebug() << "Cleaning history" << gb55_tableWidget->rowCount();
        removeOldestRow();
    }

    // The sort stays on: the new row moves to its place when its cell of the sorted column
    // is set, where turning the sort off and on again would sort every row at each exchange.
    gb55_tableWidget->insertRow(gb55_tableWidget->rowCount());
    const int added = gb55_tableWidget->rowCount() - 1;

    auto *timeItem = new QTableWidgetItem(time);
    timeItem->setTextAlignment(Qt::AlignCenter);
    auto *statusItem = new QTableWidgetItem(success ? tr("Effectué") : tr("a échoué"));
    statusItem->setTextAlignment(Qt::AlignCenter);
    auto *iconItem = new QTableWidgetItem;
    iconItem->setIcon(QIcon(success ? QStringLiteral(":/images/dialog-accept-2.png")
                                    : QStringLiteral(":/images/dialog-close-2.png")));
    auto *descriptionItem = new QTableWidgetItem(removeLineFeeds(description));
    auto *requestItem = new QTableWidgetItem(removeLineFeeds(request).left(kTextCut));
    auto *answerItem = new QTableWidgetItem(removeLineFeeds(answer).left(kTextCut));

    // `added` is valid only up to this call. If the table is sorted by time, newest first, a row
    // appended at index 5 jumps to 0 here, and writing the other cells at 5 would overwrite
    // another exchange. The time cell therefore goes in first and is asked for its row before each
    // further cell.
    gb55_tableWidget->setItem(added, TimeColumn, timeItem);
    m_timeItemsByAge.enqueue(timeItem);
    for (const auto &cell : {qMakePair(int(StatusColumn), statusItem), qMakePair(int(IconColumn), iconItem),
                             qMakePair(int(DescriptionColumn), descriptionItem),
                             qMakePair(int(RequestColumn), requestItem), qMakePair(int(AnswerColumn), answerItem)})
        gb55_tableWidget->setItem(timeItem->row(), cell.first, cell.second);
    // Read once more because the loop may have moved the row. All six cells exist by now, so
    // item() below does not return null.
    const int row = timeItem->row();
    if (!success) {
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem *item = gb55_tableWidget->item(row, column);
            item->setBackground(QBrush(Qt::red));
            item->setForeground(QBrush(Qt::white));
        }
    }

    // Fitting the columns measures every row of a table that is not shown: a hidden table
    // is fitted once, when it shows.
    if (isVisible())
        gb55_tableWidget->resizeColumnsToContents();
    else
        m_columnsFitPending = true;
    gb55_tableWidget->scrollToBottom();
    // The new exchange becomes the current one wherever the sort has put it, which need not be the
    // bottom.
    gb55_tableWidget->setCurrentItem(descriptionItem);
}

void Audit::removeOldestRow()
{
    // The queued cell gives its present row. Removing a row deletes its cells, so the entry must
    // leave the queue at the same time or a later lookup would use a dangling pointer.
    const int row = m_timeItemsByAge.isEmpty() ? 0 : gb55_tableWidget->row(m_timeItemsByAge.dequeue());
    if (row >= 0)
        gb55_tableWidget->removeRow(row);
}

void Audit::setStatusText(const QString &text)
{
    gb55_label_2->setText(text);
    // The form's sizes are minimums: a longer status makes the window taller, never cut.
    gb55_label_2->ensurePolished();
    // The label's minimum is computed from the form's value each time, so a short status after a
    // long one lowers it again. It must be set before the layout is asked for its own minimum.
    gb55_label_2->setMinimumSize(m_statusMinimum.expandedTo(gb55_label_2->sizeHint()));
    setMinimumSize(m_formMinimum.expandedTo(layout()->minimumSize()));
    // The window only grows: at 500x250 with a minimum of 400x300 it becomes 500x300.
    resize(size().expandedTo(minimumSize()));
}

void Audit::setStatusIcon(int level)
{
    QString path;
    switch (level) {
    case 1:
        path = QStringLiteral(":/images/48x48/emblem-default.png");
        break;
    case 4:
        path = QStringLiteral(":/images/48x48/emblem-notice.png");
        break;
    case 8:
        path = QStringLiteral(":/images/48x48/emblem-important-red.png");
        break;
    default:
        path = QStringLiteral(":/images/48x48/emblem-question.png");
        break;
    }
    gb55_label_1->setPixmap(QPixmap(path));
}

void Audit::setDebugMode(bool on)
{
    m_debugMode = on;
    // The columns are hidden, not emptied: addHistory() fills them in either mode, so switching
    // the mode on also reveals the details of earlier exchanges.
    for (int column : {RequestColumn, StatusColumn, AnswerColumn})
        gb55_tableWidget->setColumnHidden(column, !on);
}

void Audit::clearHistory()
{
    while (gb55_tableWidget->rowCount() > 0)
        gb55_tableWidget->removeRow(0);
    // The cells the queue points to were deleted with their rows.
    m_timeItemsByAge.clear();
}

void Audit::fitPendingColumns()
{
    if (!m_columnsFitPending)
        return;
    m_columnsFitPending = false;
    gb55_tableWidget->resizeColumnsToContents();
}

void Audit::showEvent(QShowEvent *event)
{
    fitPendingColumns();
    QDialog::showEvent(event);
}

void Audit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts follow the language; the status the window set stays, since the
        // form's own status label and icon are empty.
        const QPixmap icon = gb55_label_1->pixmap(Qt::ReturnByValue);
        const QString status = gb55_label_2->text();
        retranslateUi(this);
        gb55_label_1->setPixmap(icon);
        gb55_label_2->setText(status);
    }
    QDialog::changeEvent(event);
}

void Audit::fitToColumns()
{
    // A pending fit has to come first, or the sum would use outdated widths.
    fitPendingColumns();
    int width = 0;
    for (int column = 0; column < gb55_tableWidget->columnCount(); ++column) {
        if (!gb55_tableWidget->isColumnHidden(column))
            width += gb55_tableWidget->columnWidth(column);
    }
    // Visible columns of 90, 200 and 30 pixels give a width of 340.
    resize(width + 20, height());
}

QStringList Audit::historyLines() const
{
    QStringList lines;
    for (int row = 0; row < gb55_tableWidget->rowCount(); ++row) {
        QString line;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem *item = gb55_tableWidget->item(row, column);
            // A cell holding "ok" becomes a quote, a space, "ok", a quote, a semicolon and a
            // space. A missing cell still yields its empty field, so the fields of every line stay
            // aligned.
            line += QStringLiteral("\" ") + (item ? item->text() : QString()) + QStringLiteral("\"; ");
        }
        lines << line + '\n';
    }
    return lines;
}

QString Audit::removeLineFeeds(const QString &text)
{
    QString result = text;
    // Nothing replaces the line feed, so "a\nb" becomes "ab"; a carriage return is kept.
    return result.remove(QLatin1Char('\n'));
}

void Audit::showHide()
{
    // isVisibleTo() tells whether the table would show with the dialog, so the toggle also works
    // while the dialog itself is hidden.
    const bool show = !gb55_tableWidget->isVisibleTo(this);
    gb55_tableWidget->setVisible(show);
    gb55_pushButton_3->setVisible(show);
    fitToColumns();
}

void Audit::paste()
{
    // Each line already carries its line feed, so the join adds no separator.
    QApplication::clipboard()->setText(historyLines().join(QString()));
}

void Audit::clearStack()
{
    clearHistory();
}
