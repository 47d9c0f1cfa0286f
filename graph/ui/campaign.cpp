#include "campaign.h"

Campaign::Campaign(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
}

Campaign::~Campaign() = default;
