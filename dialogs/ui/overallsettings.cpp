/*
 * Builds the form on the dialog and connects nothing itself.
 */
#include "overallsettings.h"

OVERALL_SETTINGS::OVERALL_SETTINGS(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
}
