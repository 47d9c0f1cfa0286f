#pragma once

#include "vyrpacket.h"

#include <array>

// Battery-charger configuration of V5 signs: GCHGC, seventeen whole numbers each with its
// own range (the table in chgcrec.cpp). A bad answer value falls back to that parameter's
// default; the good ones are kept.
class ChgcRec : public VyrPacket
{
public:
    // In request and answer order (answer tokens 2 to 18).
    enum Parameter {
        PreconditionCurrent,
        ChargeCurrent,
        EndOfChargeCurrent,
        PreconditionVoltage,
        RechargeVoltage,
        BoostVoltage,
        FloatVoltage,
        FloatTempCoefficient,
        BoostTempCoefficient,
        HotCutTemperature,
        HotResumeTemperature,
        ColdCutTemperature,
        ColdResumeTemperature,
        MaxCcTime,
        MaxCvMainsTime,
        MaxCvSolarTime,
        MaxCvDailyTime,
        ParameterCount
    };

    // The label, the accepted range, the default and the request field width of a parameter.
    struct ParameterRange
    {
        const char *label; // untranslated, context "ChgcRec"
        short minimum;
        short maximum;
        short defaultValue;
        int requestWidth;
    };
    static const ParameterRange &parameterRange(Parameter parameter);
    static QString translatedLabel(Parameter parameter);

    ChgcRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    short value(Parameter parameter) const { return m_values[parameter]; }
    // The precondition current takes any value; the others refuse one outside their range
    // (debug line, value unchanged, false).
    bool setValue(Parameter parameter, short value);
    void setDefaults();

    short getPreconditionCurrent() const { return value(PreconditionCurrent); }
    void setPreconditionCurrent(short v) { setValue(PreconditionCurrent, v); }
    short getChargeCurrent() const { return value(ChargeCurrent); }
    void setChargeCurrent(short v) { setValue(ChargeCurrent, v); }
    short getEndOfChargeCurrent() const { return value(EndOfChargeCurrent); }
    void setEndOfChargeCurrent(short v) { setValue(EndOfChargeCurrent, v); }
    short getPreconditionVoltage() const { return value(PreconditionVoltage); }
    void setPreconditionVoltage(short v) { setValue(PreconditionVoltage, v); }
    short getRechargeVoltage() const { return value(RechargeVoltage); }
    void setRechargeVoltage(short v) { setValue(RechargeVoltage, v); }
    short getBoostVoltage() const { return value(BoostVoltage); }
    void setBoostVoltage(short v) { setValue(BoostVoltage, v); }
    short getFloatVoltage() const { return value(FloatVoltage); }
    void setFloatVoltage(short v) { setValue(FloatVoltage, v); }
    short getFloatTempCoefficient() const { return value(FloatTempCoefficient); }
    void setFloatTempCoefficient(short v) { setValue(FloatTempCoefficient, v); }
    short getBoostTempCoefficient() const { return value(BoostTempCoefficient); }
    void setBoostTempCoefficient(short v) { setValue(BoostTempCoefficient, v); }
    short getHotCutTemperature() const { return value(HotCutTemperature); }
    void setHotCutTemperature(short v) { setValue(HotCutTemperature, v); }
    short getHotResumeTemperature() const { return value(HotResumeTemperature); }
    void setHotResumeTemperature(short v) { setValue(HotResumeTemperature, v); }
    // The two cold temperatures are positive magnitudes.
    short getColdCutTemperature() const { return value(ColdCutTemperature); }
    void setColdCutTemperature(short v) { setValue(ColdCutTemperature, v); }
    short getColdResumeTemperature() const { return value(ColdResumeTemperature); }
    void setColdResumeTemperature(short v) { setValue(ColdResumeTemperature, v); }
    short getMaxCcTime() const { return value(MaxCcTime); }
    void setMaxCcTime(short v) { setValue(MaxCcTime, v); }
    short getMaxCvMainsTime() const { return value(MaxCvMainsTime); }
    void setMaxCvMainsTime(short v) { setValue(MaxCvMainsTime, v); }
    short getMaxCvSolarTime() const { return value(MaxCvSolarTime); }
    void setMaxCvSolarTime(short v) { setValue(MaxCvSolarTime, v); }
    short getMaxCvDailyTime() const { return value(MaxCvDailyTime); }
    void setMaxCvDailyTime(short v) { setValue(MaxCvDailyTime, v); }

private:
    std::array<short, ParameterCount> m_values{};
};
