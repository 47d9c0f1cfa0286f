/*
 * Builds the flash dialog and tells the user's changes of speed from the opener's: a change counts
 * only after showEvent has run.
 */
#include "flashsettings.h"

#include "dialogresources.h"
#include "moderec.h"
#include "qorvframe.h"

namespace {
constexpr ushort kUnitMph = 1;
}

// The delegated constructor builds the form first, so the label exists here; frame must not be
// null.
FlashSettings::FlashSettings(QWidget *parent, QorvFrame *frame)
    : FlashSettings(parent)
{
    m_frame = frame;
    gb63_label_3->setText(m_frame->modeRecord()->getUnit() == kUnitMph ? tr("Mph") : tr("Km/h"));
}

FlashSettings::FlashSettings(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // setValue emits valueChanged too, hence the test.
    connect(gb63_spinBox_1, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        if (m_shown)
            m_speedEdited = true;
    });
}

bool FlashSettings::hasFlashType() const
{
    return gb63_comboBox_2->currentIndex() >= 0;
}

void FlashSettings::showEvent(QShowEvent *event)
{
    // Changes from here on are the user's: the opener fills the widgets before it runs the dialog.
    m_shown = true;
    QDialog::showEvent(event);
}
