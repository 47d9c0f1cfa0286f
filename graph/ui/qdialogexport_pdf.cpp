#include "qdialogexport_pdf.h"

#include "graphresources.h"

QDialogEXPORT_PDF::QDialogEXPORT_PDF(QWidget *parent)
    : QDialog(parent)
{
    ensureGraphResources();
    setupUi(this);
}
