#include "statistics.h"

#include "dialogresources.h"

Statistics::Statistics(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The form's size was made for a narrower font than a Linux desktop's: grow to the texts.
    resize(size().expandedTo(sizeHint()));
}
