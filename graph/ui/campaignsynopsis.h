#pragma once

#include "ui_CampaignSynopsis.h"

#include <QDialog>

namespace vyrgraph {

// One campaign of the campaign list: a tick box, its caption, store-mode version, title
// and period. Placed in the list's layout, never shown as a window of its own.
class CampaignSynopsis : public QDialog, public Ui::CampaignSynopsis
{
    Q_OBJECT
public:
    explicit CampaignSynopsis(QWidget *parent = nullptr);
    ~CampaignSynopsis() override;

    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    void setVersion(int storeMode);
    int version() const { return m_version; }
    void setCaption(const QString &caption);
    // The title is plain text from the database: shown as written, markup included.
    void setTitle(const QString &title);
    void setPeriod(const QString &begin, const QString &end);
    // The row shows no comment.
    void setComment(const QString &comment);
    bool isChecked() const;
    void setChecked(bool checked);

signals:
    void campaignSelected();

private slots:
    void information(int state);

private:
    int m_id = -1;
    int m_version = 0;
};

} // namespace vyrgraph
