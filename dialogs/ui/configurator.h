#pragma once

#include "hardwareprofilefile.h"
#include "qorvframe.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;

namespace Ui {
class Configurator;
}

// One entry of a hardware selector: the value of one field of the configuration word.
struct IdentityItem
{
    short code;
    QString name;
};

// The sign's hardware configuration word, edited field by field through selectors and radio
// buttons or as raw hexadecimal and binary text, with named profiles kept in a file. The word
// lives in the device model: every edit changes it at once, and the selected profile follows
// it. The dialog never talks to a port: it asks for GCFGW (99) or SCFGW (100) with
// sendHardwareConfiguration and learns the outcome through transmissionStatus (both connected
// directly); after a successful SCFGW it asks for a reset with sendHardwareReset.
class Configurator : public QDialog
{
    Q_OBJECT

public:
    Configurator(QWidget *parent, QorvFrame *frame);
    ~Configurator() override;

    // The device model's current word.
    uint confWord() const;
    // Where the profiles are kept: "vyr_profil.bin" in the data directory.
    static QString profilesPath();

signals:
    void sendHardwareConfiguration(QorvFrame::FunctionCode frameId);
    void sendHardwareReset();

public slots:
    void toBin(QString szWord);
    void populateTextDevice(QList<QString> rgItems, int curr);
    void populateNumDevice(QList<QString> rgItems, int curr);
    void populateAntennaDevice(QList<QString> rgItems, int curr);
    void populateModemDevice(QList<QString> rgItems, int curr);
    void setConfWord(uint confWord);
    QString getWord();
    void refresh();
    void identity(bool fClear = false);

private slots:
    bool load();
    bool save();
    void add();
    void remove();
    void wordFromGUi();
    void on_gb64_comboBox_0_currentIndexChanged(int index);
    void on_gb64_comboBox_1_currentIndexChanged(int index);
    void on_gb65_comboBox_1_currentIndexChanged(int index);
    void on_gb66_comboBox_1_currentIndexChanged(int index);
    void on_gb67_comboBox_1_currentIndexChanged(int index);
    void on_gb64_toolButton_6_clicked();
    void on_gb64_toolButton_8_clicked();
    void on_gb69_lineEdit_1_editingFinished();
    void on_gb69_lineEdit_2_editingFinished();
    void on_gb69_lineEdit_3_editingFinished();
    void on_gb69_lineEdit_4_editingFinished();
    void on_gb69_lineEdit_5_editingFinished();
    void transmissionStatus(QorvFrame::FunctionCode frameId, int status);

private:
    using FieldSetter = void (QorvFrame::*)(short);

    void initialize(QorvFrame *frame);
    void wordFromBinary();
    // Writes the code of the selected entry into the word's field, when an entry is selected.
    bool writeSelection(const QComboBox *selector, const QList<IdentityItem> &items, FieldSetter setter);
    void selectorChanged(const QComboBox *selector, const QList<IdentityItem> &items, FieldSetter setter,
                         const char *unknown, int index);

    Ui::Configurator *ui;
    QorvFrame *m_frame = nullptr;
    QList<IdentityItem> m_textMakers;
    QList<IdentityItem> m_numericMakers;
    QList<IdentityItem> m_radarModules;
    QList<IdentityItem> m_modems;
    // Parallel to the profile selector: entry i is item i.
    HardwareProfileList m_profiles;
    // The profiles file did not read whole: the next save keeps it beside the new one.
    bool m_profilesDamaged = false;
};
