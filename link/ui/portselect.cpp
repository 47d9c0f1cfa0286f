/*
 * Calls ensureVyrcomResources, then builds the port dialog from its form.
 */
#include "portselect.h"

#include "vyrcomresources.h"

PortSelect::PortSelect(QWidget *parent) : QDialog(parent)
{
    ensureVyrcomResources();
    setupUi(this);
}
