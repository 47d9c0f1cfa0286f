#include "maxspeed.h"

#include "dialogresources.h"

MaxSpeed::MaxSpeed(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The form's size was made for a narrower font than a Linux desktop's: grow to the texts.
    resize(size().expandedTo(sizeHint()));
}
