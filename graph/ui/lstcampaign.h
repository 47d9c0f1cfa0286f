#pragma once

#include "ui_LstCampaign.h"

#include <QDateTime>
#include <QDialog>
#include <QMap>

class QPushButton;

namespace vyrgraph {

class CampaignSynopsis;
class DatabaseManager;

// The campaigns of the open statistics database, one ticked or unticked row each. The
// user picks the campaigns to analyse and may delete campaigns at once from the database.
class LstCampaign : public QDialog, public Ui::LstCampaign
{
    Q_OBJECT
public:
    explicit LstCampaign(QWidget *parent = nullptr);
    ~LstCampaign() override;

    void setDatabase(DatabaseManager *db) { pStatsDB = db; }
    void addCampaign(int id, int storeMode, const QString &caption, const QString &title, const QString &comment,
                     const QString &beginText, const QString &endText);
    // Position (0, 1, ... top to bottom) to camp_id, every row.
    QMap<int, int> getRows() const;
    // Keeps the checked rows of the topmost checked row's store mode; returns that mode,
    // -1 when nothing is checked.
    int checkStoreMode(bool *changed);
    // Checks every row between the first and the last checked row; true when it checked any.
    bool checkContiguity();
    // From the earliest begin (00:00) to the latest end of the checked campaigns.
    bool getSelectedPeriod(QDateTime *begin, QDateTime *end);

    QPushButton *selectAllButton() const { return pSelectAllButton; }
    QList<CampaignSynopsis *> rows() const { return rgCampaign.values(); }

public slots:
    void removeCampaign();
    void selectAll();
    void unSelectAll();
    void reverseSelect();
    void selectUnselectAll();

private:
    void widenToRows(CampaignSynopsis *added);
    bool confirmRemoval(int campId);
    void reportFailedRemoval(int campId);
    void dropRow(int position, QMap<int, CampaignSynopsis *>::iterator row);

    QMap<int, CampaignSynopsis *> rgCampaign;
    DatabaseManager *pStatsDB = nullptr;
    QPushButton *pSelectAllButton = nullptr;
};

} // namespace vyrgraph
