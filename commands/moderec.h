#pragma once

#include "vyrpacket.h"

// Display mode setting: SMODE / GMODE. Every value travels as a keyword: speed reference,
// display mode (the kind of alternative display), flash behaviour and speed unit. V5 firmware
// has no "PTS" display mode.
class ModeRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getSpeedReference() const { return m_speedReference; }
    void setSpeedReference(ushort reference) { m_speedReference = reference; }
    ushort getDisplayMode() const { return m_displayMode; }
    void setDisplayMode(ushort mode) { m_displayMode = mode; }
    bool getFlashEnabled() const { return m_flashEnabled; }
    void setFlashEnabled(bool enabled) { m_flashEnabled = enabled; }
    bool getFlashScheduled() const { return m_flashScheduled; }
    void setFlashScheduled(bool scheduled) { m_flashScheduled = scheduled; }
    void setFlashBlinking(bool blinking) { m_flashBlinking = blinking; }
    ushort getUnit() const { return m_unit; }
    void setUnit(ushort unit) { m_unit = unit; }

    QString speedReferenceCode() const;
    QString displayModeCode() const;
    QString flashCode() const;
    QString unitCode() const;

private:
    void parseSpeedReference(const QString &text);
    void parseDisplayMode(const QString &text);
    void parseFlash(const QString &text);
    void parseUnit(const QString &text);
    void addIncorrectField(const QString &text);

    ushort m_speedReference = 0;
    ushort m_displayMode = 0;
    bool m_flashEnabled = false;
    bool m_flashScheduled = false;
    bool m_flashBlinking = false;
    ushort m_unit = 0;
};
