#pragma once

#include "vyrpacket.h"

#include <QMap>

// Stored messages of the text display, read back one at a time with GAFTM. A message is a
// matrix of 256 hexadecimal digits (64 groups of 4). SAFTM itself is built by the device
// model from its outgoing message queue; setRequest() only mirrors the get layout.
class AftmRec : public VyrPacket
{
public:
    static constexpr ushort kMaxMessageNumber = 50;
    static constexpr int kMatrixLength = 256;

    AftmRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getMessageNumber() const { return wMessageNumber; }
    // Refuses a number above 50 (code 7).
    bool setMessageNumber(ushort number);
    ushort getDisplay() const { return wDisplay; }
    void setDisplay(ushort display) { wDisplay = display; }
    ushort getOption() const { return wOption; }
    void setOption(ushort option) { wOption = option; }

    // Empty for a number above 50 or without entry.
    QString getMessageText(int number) const;
    bool setMessageText(ushort number, const QString &text);
    QMap<int, QString> getMessageTable() const { return rgMessages; }

    static bool isMatrixContentValid(const QString &text);
    void initMessageTable();

private:
    QString request(const QString &word);

    ushort wMessageNumber = 0;
    ushort wDisplay = 1;
    ushort wOption = 0;
    QMap<int, QString> rgMessages;
};

// Text-area description (64 hexadecimal digits) of each text source, read with GAFTS.
class AftsRec : public VyrPacket
{
public:
    static constexpr ushort kSourceCount = 2;
    static constexpr int kTextAreaLength = 64;

    AftsRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    ushort getSource() const { return wSource; }
    // An invalid source stores 0.
    void setSource(ushort source);
    static bool isSourceValid(ushort source);
    // Empty for an invalid source.
    QString getTextArea(ushort source) const;

    static bool isTextAreaValid(const QString &text);
    void initTextAreas();

private:
    ushort wSource = 0;
    QMap<ushort, QString> rgTextAreas;
};
