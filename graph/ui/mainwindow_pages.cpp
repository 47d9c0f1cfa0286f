// The pages of the tab widget that are built when first needed: the distribution, percentile
// and measure-table pages. Their widgets, style sheets and rich texts cost every start of the
// program, and most starts never show them: the main form gives them an empty page, which
// gets its own form the first time it is opened or a command puts something into it.

#include "mainwindow.h"

#include <QIcon>

namespace vyrgraph {

void MainWindow::buildPage(QWidget *page)
{
    if (!page || page->layout())
        return;
    // The page being opened is shown already: its widgets are made while it is hidden, so
    // that they come out with it at once, as the other pages' did at the window's first show.
    const bool shown = page->isVisible();
    if (shown)
        page->hide();
    if (page == page_3) {
        Ui::MainWindowDistributionPage::setupUi(page_3);
    } else if (page == page_percentile) {
        Ui::MainWindowPercentilePage::setupUi(page_percentile);
        connect(tab5_button_1, SIGNAL(clicked()), this, SLOT(explainPercentile()));
        tab5_button_1->setIcon(QIcon(QStringLiteral(":/images/help-3.png")));
    } else if (page == page_4) {
        Ui::MainWindowMeasurePage::setupUi(page_4);
    }
    if (shown)
        page->show();
}

QTableWidget *MainWindow::measureTable()
{
    buildPage(page_4);
    return page_4_view;
}

} // namespace vyrgraph
