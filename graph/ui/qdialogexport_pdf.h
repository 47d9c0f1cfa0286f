#pragma once

#include "ui_DialogEXPORT_PDF.h"

#include <QDialog>

namespace vyrgraph {

// The choice of the PDF report's sections: six public check boxes, none checked by the
// form; OK accepts, Cancel and Escape reject. The caller presets and reads the boxes.
class QDialogEXPORT_PDF : public QDialog, public Ui::DialogEXPORT_PDF
{
    Q_OBJECT

public:
    explicit QDialogEXPORT_PDF(QWidget *parent = nullptr);
};

} // namespace vyrgraph
