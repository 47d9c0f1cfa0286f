/*
 * Ties the visibility of a notice to one gain digit.
 */
#include "radarsettings.h"

#include "dialogresources.h"

RadarSettings::RadarSettings(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Setting the value already shown emits nothing, so the label then needs a direct powerEnergy
    // call.
    connect(gb38_spinBox_1, SIGNAL(valueChanged(int)), this, SLOT(powerEnergy(int)));
}

void RadarSettings::powerEnergy(int powerSaving)
{
    gb38_label_6->setVisible(powerSaving == 0);
}
