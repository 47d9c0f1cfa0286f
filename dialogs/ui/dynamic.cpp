/*
 * Builds the blink dialog and keeps its preset selector to the three presets or no entry.
 */
#include "dynamic.h"

#include "dialogresources.h"

#include <initializer_list>

namespace {
constexpr int kPresetCount = 3;
}

Dynamic::Dynamic(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(gb44_buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(gb44_buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
}

void Dynamic::setDebugMode(bool on)
{
    // The preset selector is not in this list and stays as it is.
    for (QWidget *widget : std::initializer_list<QWidget *>{gb44_spinBox_1, gb44_spinBox_2, gb44_label_3, gb44_label_4,
                                                            gb44_label_5, gb44_label_6})
        widget->setVisible(on);
}

void Dynamic::setBlinkSpeed(int index)
{
    // The 16-bit reading turns -1 into 65535, which selects no entry, just like 3, while 65537
    // selects preset 1.
    const ushort preset = ushort(index);
    gb44_comboBox->setCurrentIndex(preset < kPresetCount ? int(preset) : -1);
}

bool Dynamic::hasChoice() const
{
    return gb44_comboBox->currentIndex() >= 0;
}
