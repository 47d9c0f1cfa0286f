#pragma once

#include "vyrpacket.h"

// Display hardware: GAFTY. Before V5 the sign names the models, colours and revisions of its
// numeric and text displays (the text model selects the message matrix); V5 firmware reports
// hardware checks instead. The two fault masks are filled by the device model from GAFNE and
// GAFTE; every GAFTY parse clears them.
class AftyRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    void reset();

    // Returns true in every case; an unknown model selects no matrix (-1).
    bool setTextDeviceModel(const QString &model);
    int getResolutionIndex() const { return wResolutionIndex; }
    // Indexes above 2 are not supported and store -1.
    void setResolutionIndex(int index);
    // Rows and columns of the message matrix; the default one for an unknown index.
    void getMessageResolution(int *rows, int *columns) const;

    ushort getNumericDefaults() const { return wNumericDefaults; }
    // Returns the bit ORed into the mask (0 when fault is false).
    ushort setNumericDefaultBit(ushort bit, bool fault);
    ushort getTextDefaults() const { return wTextDefaults; }
    void setTextDefaultBit(ushort bit, bool fault);

    QString getNumericDeviceModel() const { return szNumericModel; }
    QString getNumericDeviceColor() const { return szNumericColor; }
    QString getNumericDeviceRevision() const { return szNumericRevision; }
    QString getTextDeviceModel() const { return szTextModel; }
    QString getTextDeviceResolution() const { return szTextResolution; }
    QString getTextDeviceRevision() const { return szTextRevision; }
    bool setNumericDeviceModel(const QString &model);
    bool setNumericDeviceColor(const QString &color);
    bool setNumericDeviceRevision(const QString &revision);
    bool setTextDeviceResolution(const QString &resolution);
    bool setTextDeviceRevision(const QString &revision);

    // V5 hardware checks. The setters with a range correct or ignore a bad value and only log.
    ushort getLightSensor() const { return wLightSensor; }
    void setLightSensor(ushort state);
    bool getNumericConfigRead() const { return fNumericConfigRead; }
    void setNumericConfigRead(bool read) { fNumericConfigRead = read; }
    short getNumericDriverId() const { return wNumericDriverId; }
    void setNumericDriverId(short id) { wNumericDriverId = id; }
    ushort getNumericGreenLedBin() const { return wNumericGreenLedBin; }
    void setNumericGreenLedBin(ushort bin);
    ushort getNumericRedLedBin() const { return wNumericRedLedBin; }
    void setNumericRedLedBin(ushort bin);
    bool getNumericIntegrity() const { return fNumericIntegrity; }
    void setNumericIntegrity(bool passed) { fNumericIntegrity = passed; }
    bool getTextHardwareStatus() const { return fTextHardwareStatus; }
    void setTextHardwareStatus(bool status) { fTextHardwareStatus = status; }
    QString getTextDetail1() const { return szTextDetail1; }
    void setTextDetail1(const QString &detail) { szTextDetail1 = detail; }
    ushort getTextIntegrity() const { return wTextIntegrity; }
    void setTextIntegrity(ushort integrity) { wTextIntegrity = integrity; }
    QString getTextDetail2() const { return szTextDetail2; }
    void setTextDetail2(const QString &detail) { szTextDetail2 = detail; }
    QString getTextDetail3() const { return szTextDetail3; }
    void setTextDetail3(const QString &detail) { szTextDetail3 = detail; }
    ushort getTextLightSensor1() const { return wTextLightSensor1; }
    void setTextLightSensor1(ushort type) { wTextLightSensor1 = type; }
    ushort getTextLightSensor2() const { return wTextLightSensor2; }
    void setTextLightSensor2(ushort type) { wTextLightSensor2 = type; }
    ushort getTextAmberLedBin() const { return wTextAmberLedBin; }
    void setTextAmberLedBin(ushort bin);
    ushort getTextRedLedBin() const { return wTextRedLedBin; }
    void setTextRedLedBin(ushort bin);

private:
    void parseDescription(const QVariantList &rgData);
    void parseHardwareChecks(const QVariantList &rgData);
    // Token `index` as a decimal number; a code-3 warning built from `message` otherwise.
    bool readNumber(const QVariantList &rgData, int index, const char *message, int *value);

    ushort wNumericDefaults = 0;
    QString szNumericModel = QStringLiteral("KX");
    QString szNumericColor = QStringLiteral("MO");
    QString szNumericRevision = QStringLiteral(" ");
    ushort wTextDefaults = 0;
    QString szTextModel = QStringLiteral("KX");
    QString szTextResolution = QStringLiteral("0000");
    QString szTextRevision = QStringLiteral("5");
    int wResolutionIndex = 1;

    ushort wLightSensor = 0;
    bool fNumericConfigRead = false;
    short wNumericDriverId = 0;
    ushort wNumericGreenLedBin = 0;
    ushort wNumericRedLedBin = 0;
    bool fNumericIntegrity = false;
    bool fTextHardwareStatus = false;
    QString szTextDetail1;
    ushort wTextIntegrity = 0;
    QString szTextDetail2;
    QString szTextDetail3;
    ushort wTextLightSensor1 = 0;
    ushort wTextLightSensor2 = 0;
    ushort wTextAmberLedBin = 0;
    ushort wTextRedLedBin = 0;
};
