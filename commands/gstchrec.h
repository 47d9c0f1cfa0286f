#pragma once

#include "vyrpacket.h"

// Live state of the charger and power supply of V5 signs: GSTCH. The sign separates the
// fields with ";", which the device model turns into "-" before the record sees them. The
// temperature travels with an offset of 50 (no "-" can travel). A bad answer leaves the
// cleared state ("N/A" as state text). writeFeederState() appends the state as a labelled
// block to the charger-state file.
class GstchRec : public VyrPacket
{
public:
    static constexpr int kTemperatureOffset = 50;

    GstchRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    void reset();
    // Appends one block (LF line ends) to the file; false for an empty path or a file that
    // cannot be opened or written.
    bool writeFeederState(const QString &path) const;

    quint8 getSolarSource() const { return solarSource; }
    void setSolarSource(quint8 v) { solarSource = v; }
    quint8 getBatteryPresent() const { return batteryPresent; }
    void setBatteryPresent(quint8 v) { batteryPresent = v; }
    float getTargetCurrent() const { return targetCurrent; }
    void setTargetCurrent(float v) { targetCurrent = v; }
    quint8 getSwitchState() const { return switchState; }
    void setSwitchState(quint8 v) { switchState = v; }
    quint8 getUvloState() const { return uvloState; }
    void setUvloState(quint8 v) { uvloState = v; }
    quint8 getOvpState() const { return ovpState; }
    void setOvpState(quint8 v) { ovpState = v; }
    float getBatteryVoltage() const { return batteryVoltage; }
    void setBatteryVoltage(float v) { batteryVoltage = v; }
    float getExternalPeakVoltage() const { return externalPeakVoltage; }
    void setExternalPeakVoltage(float v) { externalPeakVoltage = v; }
    float getBoardCurrent() const { return boardCurrent; }
    void setBoardCurrent(float v) { boardCurrent = v; }
    float getChargerCurrent() const { return chargerCurrent; }
    void setChargerCurrent(float v) { chargerCurrent = v; }
    float getSolarPeakCurrent() const { return solarPeakCurrent; }
    void setSolarPeakCurrent(float v) { solarPeakCurrent = v; }
    float getInstantChargeCurrent() const { return instantChargeCurrent; }
    void setInstantChargeCurrent(float v) { instantChargeCurrent = v; }
    float getFilteredChargeCurrent() const { return filteredChargeCurrent; }
    void setFilteredChargeCurrent(float v) { filteredChargeCurrent = v; }
    short getTemperature() const { return temperature; }
    void setTemperature(short v) { temperature = v; }
    quint8 getStateMachine() const { return stateMachine; }
    void setStateMachine(quint8 v) { stateMachine = v; }
    QString getStateMachineText() const { return stateMachineText; }
    void setStateMachineText(const QString &v) { stateMachineText = v; }

private:
    void readSource(const QString &text);
    void readBattery(const QString &text);
    QByteArray feederBlock() const;

    quint8 solarSource = 0;
    quint8 batteryPresent = 0;
    float targetCurrent = 0;
    quint8 switchState = 0;
    quint8 uvloState = 0;
    quint8 ovpState = 0;
    float batteryVoltage = 0;
    float externalPeakVoltage = 0;
    float boardCurrent = 0;
    float chargerCurrent = 0;
    float solarPeakCurrent = 0;
    float instantChargeCurrent = 0;
    float filteredChargeCurrent = 0;
    short temperature = 0;
    quint8 stateMachine = 0;
    QString stateMachineText;
};
