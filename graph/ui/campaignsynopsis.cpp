/*
 * Writes campaign data into the labels of a generated form and reports a change of its tick box
 * through campaignSelected(). The caption, title and period live in their labels alone.
 */
#include "campaignsynopsis.h"

namespace vyrgraph {

CampaignSynopsis::CampaignSynopsis(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // Needs setupUi() first, since it writes to a label created there.
    setVersion(0);
    connect(gb2_checkBox, &QCheckBox::stateChanged, this, &CampaignSynopsis::information);
}

CampaignSynopsis::~CampaignSynopsis() = default;

void CampaignSynopsis::setVersion(int storeMode)
{
    m_version = storeMode;
    gb2_label_4->setText(tr("Version %1").arg(storeMode));
}

void CampaignSynopsis::setCaption(const QString &caption)
{
    gb2_label_1->setText(caption);
}

void CampaignSynopsis::setTitle(const QString &title)
{
    gb2_label_3->setText(title.toHtmlEscaped());
}

void CampaignSynopsis::setPeriod(const QString &begin, const QString &end)
{
    gb2_label_2->setText(tr("(Du %1 au %2)").arg(begin, end));
}

void CampaignSynopsis::setComment(const QString &)
{
}

bool CampaignSynopsis::isChecked() const
{
    return gb2_checkBox->isChecked();
}

void CampaignSynopsis::setChecked(bool checked)
{
    gb2_checkBox->setChecked(checked);
}

// Also runs when setChecked() changes the state from code. The signal carries no state, so
// receivers ask isChecked().
void CampaignSynopsis::information(int)
{
    emit campaignSelected();
}

} // namespace vyrgraph
