/*
 * Shows campaigns as tickable rows and works on the ticked ones. addCampaign puts each row in both
 * the form's layout and rgCampaign, and the two must keep the same order: dropRow takes a layout
 * position and a map iterator that have to mean the same row. The ticks live in the row widgets;
 * checkStoreMode and checkContiguity change them, and getSelectedPeriod reads them to query the
 * database. setDatabase has to come before periods and removal, which give up without a database.
 */
#include "lstcampaign.h"

#include "campaignsynopsis.h"
#include "databasemanager.h"
#include "graphlog.h"
#include "qorvcampaign.h"
#include "questionbox.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace vyrgraph {

LstCampaign::LstCampaign(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    QPushButton *erase = buttonBox->addButton(tr("Effacer"), QDialogButtonBox::DestructiveRole);
    pSelectAllButton = buttonBox->addButton(tr("Tout sélectionner"), QDialogButtonBox::ApplyRole);
    QPushButton *reverse = buttonBox->addButton(tr("Inverser la sélection"), QDialogButtonBox::ApplyRole);
    connect(erase, &QPushButton::clicked, this, &LstCampaign::removeCampaign);
    connect(pSelectAllButton, &QPushButton::clicked, this, &LstCampaign::selectUnselectAll);
    connect(reverse, &QPushButton::clicked, this, &LstCampaign::reverseSelect);
}

LstCampaign::~LstCampaign()
{
    // Drops the pointers only; Qt deletes the row widgets along with the dialog that contains
    // them.
    rgCampaign.clear();
}

void LstCampaign::addCampaign(int id, int storeMode, const QString &caption, const QString &title,
                              const QString &comment, const QString &beginText, const QString &endText)
{
    // Counted before the row joins the layout, so it is the row's own position there; the first
    // row gets 0 and starts ticked.
    const int n = gb1_verticalLayout->count();
    auto *row = new CampaignSynopsis;
    row->setId(id);
    row->setCaption(caption);
    row->setPeriod(beginText, endText);
    row->setTitle(title);
    row->setComment(comment);
    row->setVersion(storeMode);
    gb1_verticalLayout->addWidget(row, 0);
    widenToRows(row);
    if (n == 0) {
        qDebug() << "Select first item";
        row->setChecked(true);
        pSelectAllButton->setText(tr("Tout désélectionner"));
    } else {
        pSelectAllButton->setText(tr("Tout sélectionner"));
    }
    rgCampaign.insert(n, row);
}

// Map keys keep gaps after a removal, so positions are counted afresh: keys 0 and 2 give positions
// 0 and 1.
QMap<int, int> LstCampaign::getRows() const
{
    QMap<int, int> rows;
    int position = 0;
    for (const CampaignSynopsis *row : rgCampaign)
        rows.insert(position++, row->id());
    return rows;
}

// The first ticked row sets the mode, and later ticked rows of another mode are unticked: modes 1,
// 2, 1 keep the first and third, return 1 and set changed to true. The pointer may be null.
int LstCampaign::checkStoreMode(bool *changed)
{
    qDebug() << "Check campaign statistics store mode ..." << rgCampaign.size();
    bool anyChange = false;
    int reference = -1;
    for (auto it = rgCampaign.begin(); it != rgCampaign.end(); ++it) {
        qDebug() << "checking item" << it.key();
        CampaignSynopsis *row = it.value();
        if (!row->isChecked())
            continue;
        if (reference == -1 || reference == row->version()) {
            reference = row->version();
        } else {
            row->setChecked(false);
            anyChange = true;
            qDebug() << "Campaign homogeneity" << row->id() << "inconsistant - ignored";
        }
    }
    if (changed)
        *changed = anyChange;
    return reference;
}

// Finds the outermost ticked rows from each end and fills the space between: ticks at 1 and 4 add
// 2 and 3. No tick, a single one or two neighbours add nothing and give false. Store modes are not
// compared here.
bool LstCampaign::checkContiguity()
{
    qDebug() << "Check campaign contiguity...";
    const QList<CampaignSynopsis *> ordered = rgCampaign.values();
    int first = -1;
    for (int i = 0; i < ordered.size() && first < 0; ++i) {
        if (ordered.at(i)->isChecked())
            first = i;
    }
    if (first < 0)
        return false;
    int last = -1;
    for (int i = ordered.size() - 1; i >= 0 && last < 0; --i) {
        if (ordered.at(i)->isChecked())
            last = i;
    }
    if (last == first)
        return false;
    bool added = false;
    for (int i = last; i > first; --i) {
        CampaignSynopsis *row = ordered.at(i);
        if (!row->isChecked()) {
            row->setChecked(true);
            qDebug() << "\tAdditional checking for" << row->id();
            added = true;
        }
    }
    return added;
}

// A ticked campaign whose dates cannot be read is left out; false means that no valid period was
// found. Either pointer may be null, and neither target is written on false.
bool LstCampaign::getSelectedPeriod(QDateTime *begin, QDateTime *end)
{
    if (!pStatsDB)
        return false;
    QorvCampaign campaigns;
    QDateTime earliest;
    QDateTime latest;
    for (const CampaignSynopsis *row : qAsConst(rgCampaign)) {
        if (!row->isChecked())
            continue;
        QDateTime b;
        QDateTime e;
        if (!campaigns.getCampaignDates(pStatsDB, row->id(), b, e))
            continue;
        if (!earliest.isValid() || b < earliest)
            earliest = b;
        if (!latest.isValid() || e > latest)
            latest = e;
    }
    if (!earliest.isValid() || !latest.isValid())
        return false;
    if (begin)
        *begin = earliest;
    if (end)
        *end = latest;
    return true;
}

void LstCampaign::selectAll()
{
    for (CampaignSynopsis *row : qAsConst(rgCampaign))
        row->setChecked(true);
}

void LstCampaign::unSelectAll()
{
    for (CampaignSynopsis *row : qAsConst(rgCampaign))
        row->setChecked(false);
}

void LstCampaign::reverseSelect()
{
    for (CampaignSynopsis *row : qAsConst(rgCampaign))
        row->setChecked(!row->isChecked());
}

// Goes by the ticks, not by the button's caption: with 2 of 3 rows ticked it ticks all, with 3 of
// 3 it clears them.
void LstCampaign::selectUnselectAll()
{
    int checked = 0;
    for (const CampaignSynopsis *row : qAsConst(rgCampaign))
        checked += row->isChecked() ? 1 : 0;
    if (checked == rgCampaign.size()) {
        unSelectAll();
        pSelectAllButton->setText(tr("Tout sélectionner"));
    } else {
        selectAll();
        pSelectAllButton->setText(tr("Tout désélectionner"));
    }
}

void LstCampaign::widenToRows(CampaignSynopsis *added)
{
    // The rows wrap their period but not their caption: the dialog grows to the widest caption
    // instead of cutting it, with room kept for the scroll bar that a long list brings. The
    // row takes its text's minimum once its layout runs; the contents' hints wait for the
    // next layout pass.
    added->layout()->activate();
    scrollAreaWidgetContents->layout()->invalidate();
    const int rows = scrollAreaWidgetContents->minimumSizeHint().width();
    // Uses the scroll bar's size hint because the bar may not be showing yet; the frame counts for
    // both sides.
    scrollArea->setMinimumWidth(rows + scrollArea->verticalScrollBar()->sizeHint().width() +
                                2 * scrollArea->frameWidth());
}

bool LstCampaign::confirmRemoval(int campId)
{
    QorvCampaign campaigns;
    // The title comes from the database: escaped so that it shows as written.
    const QString title = campaigns.getTitle(pStatsDB, campId).toHtmlEscaped();
    return askYesNo(this, "LstCampaign", tr("Maintenance des données"),
                    tr("Vous allez effacer la campagne :<br/><br/><b>%1</b><br/><br/>Ces données ne seront pas "
                       "<u>récupérables</u>.<br/><br/>Désirez-vous continuer ?<br/><br/>")
                        .arg(title));
}

void LstCampaign::reportFailedRemoval(int campId)
{
    logFailure(
        QStringLiteral("Error while removing campaign %1 from \"%2\" [Failed]").arg(campId).arg(pStatsDB->path()));
    QorvCampaign campaigns;
    const QString title = campaigns.getTitle(pStatsDB, campId).toHtmlEscaped();
    // Title and path go into one arg call, so a %2 inside the title stays as written instead of
    // taking the path.
    QMessageBox::warning(this, tr("Maintenance des données"),
                         tr("La campagne <b>%1</b> n'a pas pu être effacée de la base de données %2 : rien n'a "
                            "été effacé.")
                             .arg(title, pStatsDB->path().toHtmlEscaped()),
                         QMessageBox::Ok);
}

// takeAt hands over only the layout item, so the widget needs its own delete; the map entry goes
// last because the widget pointer is read from it.
void LstCampaign::dropRow(int position, QMap<int, CampaignSynopsis *>::iterator row)
{
    qDebug() << "Removing child from layout";
    delete gb1_verticalLayout->takeAt(position);
    qDebug() << "Deleting object";
    delete row.value();
    qDebug() << "Clearing map";
    rgCampaign.erase(row);
}

void LstCampaign::removeCampaign()
{
    if (!pStatsDB)
        return;
    // Advances with the iterator, as the map keys no longer match layout positions once a row
    // above is gone.
    int position = 0;
    auto it = rgCampaign.begin();
    while (it != rgCampaign.end()) {
        CampaignSynopsis *row = it.value();
        qDebug() << "Layout #" << gb1_verticalLayout->count() << "rgCampaign #" << rgCampaign.size() << "pCurr"
                 << it.key();
        qDebug() << row->id() << "is checked" << (row->isChecked() ? "true" : "false");
        if (!row->isChecked() || !confirmRemoval(row->id())) {
            ++it;
            ++position;
            continue;
        }
        qDebug() << "Removing campaign" << row->id();
        QorvCampaign campaigns;
        // The row goes only after the database has removed the campaign; on failure it stays,
        // still ticked.
        if (!campaigns.clearCampaign(pStatsDB, row->id())) {
            reportFailedRemoval(row->id());
            ++it;
            ++position;
            continue;
        }
        dropRow(position, it);
        // dropRow erased the entry behind the iterator, so the scan starts again from the top,
        // with one row fewer each time.
        it = rgCampaign.begin();
        position = 0;
    }
}

} // namespace vyrgraph
