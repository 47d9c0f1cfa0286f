/*
 * Calls ensureGraphResources() before setupUi() builds the form's widgets on this dialog.
 */
#include "qdialogexport_pdf.h"

#include "graphresources.h"

namespace vyrgraph {

QDialogEXPORT_PDF::QDialogEXPORT_PDF(QWidget *parent)
    : QDialog(parent)
{
    ensureGraphResources();
    setupUi(this);
}

} // namespace vyrgraph
