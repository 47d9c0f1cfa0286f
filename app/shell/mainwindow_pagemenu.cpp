/*
 * Builds the vertical list that picks the page of stackedWidget, and changes which of its rows are
 * shown, enabled or current. Row numbers double as page numbers, while the toggles find a row by
 * its displayed text, held in the szMenu strings. createVerticalMenu fills those strings and the
 * rows from one table, so it has to run before the toggles, and again after a language change. New
 * rows start enabled, and visible unless the table hides them; the reseller and technical toggles,
 * called with fManual false, then put back the state kept in the file-level flags.
 */
#include "mainwindow.h"

#include "disabledlook.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStatusBar>

namespace {

// Whether each row was last switched on by its manual toggle; kept for the whole process so
// that a rebuilt menu gets the rows back as the user left them.
bool fResellerShown = false;
bool fFactoryShown = false;
bool fTransmissionShown = false;

} // namespace

void MainWindow::createVerticalMenu()
{
    // The text field is a pointer to a member, so one loop can store each translation in the
    // window's own string, and later loops can look the row up by it.
    struct PageMenuEntry {
        QString MainWindow::*text;
        const char *source;
        const char *disambiguation;
        const char *icon;
        bool hiddenByBuild;
    };
    // Row n shows page n of the stack.
    static const PageMenuEntry entries[] = {
        {&MainWindow::szMenuStatistics, QT_TRANSLATE_NOOP("QObject", "Statistiques"), nullptr,
         ":/images/64x64/office-chart-pie.png", false},
        {&MainWindow::szMenuParameters, QT_TRANSLATE_NOOP("QObject", "Paramètres"), nullptr,
         ":/images/64x64/preferences-desktop-2.png", false},
        {&MainWindow::szMenuReseller, QT_TRANSLATE_NOOP("QObject", "Revendeur"), nullptr,
         ":/images/64x64/system-settings-2.png", false},
        {&MainWindow::szMenuFactory, QT_TRANSLATE_NOOP("QObject", "Usine"), nullptr,
         ":/images/64x64/preferences-other-2.png", false},
        {&MainWindow::szMenuTransmission, QT_TRANSLATE_NOOP("QObject", "Transmission"), nullptr,
         ":/images/64x64/network-wired-3.png", false},
        {&MainWindow::szMenuProgramming, QT_TRANSLATE_NOOP("QObject", "Programmation"), nullptr,
         ":/images/settings.png", true},
        {&MainWindow::szMenuMessages, QT_TRANSLATE_NOOP("QObject", "Messages"), nullptr,
         ":/images/64x64/format-text-bold-2.png", false},
        {&MainWindow::szMenuSummary, QT_TRANSLATE_NOOP("QObject", "Synthèse"), nullptr,
         ":/images/64x64/system-2.png", false},
        {&MainWindow::szMenuDiagnostic, QT_TRANSLATE_NOOP("QObject", "Diagnostic"), nullptr,
         ":/images/64x64/system-search-2.png", true},
        {&MainWindow::szMenuWeb, QT_TRANSLATE_NOOP("QObject", "VyrWeb"), nullptr,
         ":/images/64x64/cloud_arrow_up.png", true},
        {&MainWindow::szMenuCalendar, QT_TRANSLATE_NOOP("QObject", "Calendrier"),
         "Vertical menu choice", ":/images/64x64/view-calendar-month-2.png", true},
    };

    for (const PageMenuEntry &entry : entries)
        this->*entry.text = QCoreApplication::translate("QObject", entry.source, entry.disambiguation);

    // The row is kept by number, since the texts may have just changed language. clear() deletes
    // the items, and their hidden and disabled states go with them.
    int selectedRow = 0;
    if (listWidget->count() > 0) {
        selectedRow = listWidget->currentRow();
        listWidget->clear();
    }
    for (const PageMenuEntry &entry : entries)
        addMenuItem(this->*entry.text, iconWithDimmedDisabledLook(QString::fromLatin1(entry.icon)));
    // The rows that need a sign are disabled without one (checkFunctionalities).
    if (!pDisabledRowHint)
        pDisabledRowHint = new DisabledRowHint(listWidget, statusBar());
    pDisabledRowHint->setText(tr("Détectez d'abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à "
                                 "cette page"));
    // A rebuild comes through here again: the unique connection keeps one row change from reaching
    // the stack twice.
    connect(listWidget, SIGNAL(currentRowChanged(int)), stackedWidget, SLOT(setCurrentIndex(int)),
            Qt::UniqueConnection);

    for (const PageMenuEntry &entry : entries) {
        if (!entry.hiddenByBuild)
            continue;
        const int row = menuRow(this->*entry.text);
        if (row >= 0)
            setMenuRowHidden(row, true);
    }
    listWidget->setCurrentRow(selectedRow);
}

void MainWindow::markShownPage(int page)
{
    // A click makes the row current before the list selects it, and the window changes the
    // page itself at times (a closed port, the diagnostics): the selection follows the page.
    if (page < 0 || page >= listWidget->count())
        return;
    // Without the blocker, currentRowChanged would send the page number back to stackedWidget.
    const QSignalBlocker rowSignals(listWidget);
    listWidget->setCurrentRow(page, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::addMenuItem(const QString &text, const QIcon &icon)
{
    auto *item = new QListWidgetItem(icon, text);
    listWidget->setIconSize(QSize(32, 32));
    listWidget->addItem(item);
}

// Compares with the text on display, so the argument must be the current translation. Two pages
// with equal texts would both give the lower row.
int MainWindow::menuRow(const QString &text) const
{
    for (int row = 0; row < listWidget->count(); ++row) {
        if (listWidget->item(row)->text() == text)
            return row;
    }
    return -1;
}

// A text with no row counts as visible; a manual applyRowToggle then records false for it.
bool MainWindow::isMenuItemVisible(const QString &text) const
{
    const int row = menuRow(text);
    return row < 0 || !listWidget->item(row)->isHidden();
}

void MainWindow::setMenuRowHidden(int row, bool hidden)
{
    listWidget->setRowHidden(row, hidden);
}

// Takes menuRow's result as it is: -1 is ignored here, as setMenuRowHidden has no check of its
// own.
void MainWindow::showMenuRow(int row, bool show)
{
    if (row >= 0)
        setMenuRowHidden(row, !show);
}

void MainWindow::hideMenuRow(int row, bool hide)
{
    if (row >= 0)
        setMenuRowHidden(row, hide);
}

void MainWindow::setMenuItemEnabled(const QString &text, bool enabled)
{
    const int row = menuRow(text);
    if (row < 0)
        return;
    QListWidgetItem *item = listWidget->item(row);
    // Touches the enabled bit alone; the other item flags stay as they were.
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

// A manual call flips what is on screen, not what fShown says, then records the result: a visible
// row is hidden and fShown becomes false. Otherwise fShown is applied to the row and stays
// unchanged.
void MainWindow::applyRowToggle(const QString &text, bool fManual, bool &fShown)
{
    const int row = menuRow(text);
    if (fManual) {
        const bool shownNow = !isMenuItemVisible(text);
        if (row >= 0)
            showMenuRow(row, shownNow);
        fShown = shownNow;
    } else {
        showMenuRow(row, fShown);
    }
}

void MainWindow::showHideReseller(bool fManual)
{
    qDebug() << "showHideReseller" << fManual;
    applyRowToggle(szMenuReseller, fManual, fResellerShown);
}

void MainWindow::showHideTechnical(bool fManual)
{
    // Each row flips from its own state: if one is shown and the other hidden, a manual call swaps
    // them.
    applyRowToggle(szMenuFactory, fManual, fFactoryShown);
    applyRowToggle(szMenuTransmission, fManual, fTransmissionShown);
}

void MainWindow::showHideDiagnostic(bool fManual)
{
    // The row flips on every call, whatever fManual is. No flag remembers it, so a rebuilt menu
    // hides the row again.
    Q_UNUSED(fManual)
    const int row = menuRow(szMenuDiagnostic);
    showMenuRow(row, !isMenuItemVisible(szMenuDiagnostic));
}

void MainWindow::showHideModem(bool fModem)
{
    if (!fModem)
        qDebug() << "Modem unavailable : hidding option";
    groupBox_49->setVisible(fModem);
}
