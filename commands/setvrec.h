#pragma once

#include "vyrpacket.h"

// Speed thresholds and display durations per mode (1..8): ADMIN$SETV / SETV / GETV, and the
// SETVI / GETVI forms of V5 firmware. The record stores the values the user edits; the request
// folds the middle speed, the dynamic display and the flash delay into the wire fields, and
// the answer undoes what the sign echoes back.
class SetvRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    enum Column {
        SpeedThreshold,
        MinDisplaySpeed,
        MidDisplaySpeed,
        MaxDisplaySpeed,
        BlinkingDisplaySpeed,
        MessageSpeed1,
        MessageSpeed5 = MessageSpeed1 + 4,
        RelaySpeedThreshold,
        RelayEnableDuration,
        SpeedDisplayDuration,
        SmileDisplayDuration,
        MessageDisplayDuration,
        BlinkingDisplayDuration,
        ColumnCount
    };

    static constexpr int kModeCount = 8;
    static constexpr ushort kSpeedFallback = 255;
    static constexpr ushort kDurationFallback = 100;

    // Not stored: the device model asks one mode after the other.
    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    bool isModeSupported(int mode) const;
    // Saves the current mode and, for mode >= 0, selects `mode`.
    bool pushMode(int mode);
    bool popMode();

    ushort getSpeedThreshold(int mode) const { return value(mode, SpeedThreshold); }
    ushort getMinDisplaySpeed(int mode) const { return value(mode, MinDisplaySpeed); }
    ushort getMidDisplaySpeed(int mode) const { return value(mode, MidDisplaySpeed); }
    ushort getMaxDisplaySpeed(int mode) const { return value(mode, MaxDisplaySpeed); }
    ushort getBlinkingDisplaySpeed(int mode) const { return value(mode, BlinkingDisplaySpeed); }
    ushort getRelaySpeedThreshold(int mode) const { return value(mode, RelaySpeedThreshold); }
    ushort getRelayEnableDuration(int mode) const { return value(mode, RelayEnableDuration); }
    ushort getSpeedDisplayDuration(int mode) const { return value(mode, SpeedDisplayDuration); }
    ushort getSmileDisplayDuration(int mode) const { return value(mode, SmileDisplayDuration); }
    ushort getMessageDisplayDuration(int mode) const { return value(mode, MessageDisplayDuration); }
    ushort getBlinkingDisplayDuration(int mode) const { return value(mode, BlinkingDisplayDuration); }

    // Setters work on the current mode; false when the mode or the value is refused.
    bool setSpeedThreshold(ushort speed) { return storeSpeed(SpeedThreshold, speed); }
    bool setMinDisplaySpeed(ushort speed) { return storeSpeed(MinDisplaySpeed, speed); }
    bool setMidDisplaySpeed(ushort speed) { return storeSpeed(MidDisplaySpeed, speed); }
    bool setMaxDisplaySpeed(ushort speed) { return storeSpeed(MaxDisplaySpeed, speed); }
    bool setBlinkingDisplaySpeed(ushort speed) { return storeSpeed(BlinkingDisplaySpeed, speed); }
    bool setRelaySpeedThreshold(ushort speed) { return storeSpeed(RelaySpeedThreshold, speed); }
    bool setRelayEnableDuration(ushort duration) { return storeDuration(RelayEnableDuration, duration); }
    bool setSpeedDisplayDuration(ushort duration);
    bool setSmileDisplayDuration(ushort duration) { return storeDuration(SmileDisplayDuration, duration); }
    bool setMessageDisplayDuration(ushort duration) { return storeDuration(MessageDisplayDuration, duration); }
    bool setBlinkingDisplayDuration(ushort duration) { return storeDuration(BlinkingDisplayDuration, duration); }

    // Message speeds 1..5 of the current mode.
    ushort getMsgDisplaySpeed(ushort index) const;
    bool setMsgDisplaySpeed(ushort index, ushort speed);

    bool isSmileDisplayEnabled(int mode) const;
    void setSmileDisplayEnabled(int mode, bool enabled);

    void setTriColorMode(bool tricolor) { m_tricolor = tricolor; }
    void setDynamicMode(bool dynamic) { m_dynamic = dynamic; }
    void setFlashEnabled(bool enabled) { m_flashEnabled = enabled; }
    void setAbove399(bool above) { m_above399 = above; }
    void setAbove499(bool above) { m_above499 = above; }
    void setFirmwareRevision(const QString &revision);
    bool isAbove209() const { return m_above209; }

    bool checkSpeed(ushort speed) const;
    bool checkDuration(ushort duration) const;
    ushort parseSpeed(const QString &field);
    ushort parseDuration(const QString &field);

private:
    static bool isValidMode(int mode) { return mode >= 1 && mode <= kModeCount; }
    static bool isSpeedColumn(int column) { return column <= RelaySpeedThreshold; }
    ushort value(int mode, int column) const;
    bool storeSpeed(int column, ushort speed);
    bool storeDuration(int column, ushort duration);
    // A computed wire field never goes below zero: 0 is sent with a code-6 warning.
    QString computedField(int value, const char *name);
    void parseFields(const QVariantList &rgData, int first, int mode);
    bool hasFlashDelay(int mode) const { return m_flashEnabled && (mode == 4 || mode == 5); }
    bool smileDurationAlwaysSent() const { return m_above399 || m_above499; }

    int m_mode = 4;
    int m_backMode = 4;
    bool m_tricolor = false;
    bool m_dynamic = false;
    bool m_flashEnabled = false;
    bool m_above209 = false;
    bool m_above399 = false;
    bool m_above499 = false;
    ushort m_table[kModeCount][ColumnCount] = {};
    bool m_smileEnabled[kModeCount] = {};
};
