#pragma once

#include "ui_FlashSettings.h"

#include <QDialog>

class QorvFrame;

// The flash module: the speed from which the flash message shows and which of the three
// flash messages (7 Simple, 8 Double, 9 Triple) it is. The opener fills the speed spin box
// and the type selector, and reads them back on Accepted.
class FlashSettings : public QDialog, public Ui::FlashSettings
{
    Q_OBJECT

public:
    // With a device model the unit label follows the sign's speed unit.
    FlashSettings(QWidget *parent, QorvFrame *frame);
    explicit FlashSettings(QWidget *parent = nullptr);

    // Whether a flash type is selected, so that an opener keeps a stored message it cannot show.
    bool hasFlashType() const;
    // Whether the user changed the speed once the dialog was shown (the opener fills it before),
    // so that an opener keeps a stored speed the spin box cannot show.
    bool isSpeedEdited() const { return m_speedEdited; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QorvFrame *m_frame = nullptr;
    bool m_shown = false;
    bool m_speedEdited = false;
};
