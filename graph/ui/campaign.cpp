/*
 * Builds the form's widgets and adds no behaviour of its own.
 */
#include "campaign.h"

namespace vyrgraph {

Campaign::Campaign(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
}

Campaign::~Campaign() = default;

} // namespace vyrgraph
