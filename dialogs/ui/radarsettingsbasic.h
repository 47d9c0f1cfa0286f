#pragma once

#include "qorvframe.h"
#include "ui_RadarSettingsBasic.h"

#include <QDialog>

// Radar model, detection range and power saving of the sign, and in debug mode the raw
// fields of the extended radar detection settings (RDEX). The dialog never talks to a port:
// it asks for one exchange with sendRadarSettings (103 read, 102 write) and the main window
// answers through transmissionStatus, both connected directly, so an emission returns after
// the whole exchange. "Reset", "Rafraichir" and "Envoyer" change the device model at once;
// the opener reads the model, range and power-saving widgets after exec().
class RadarSettingsBasic : public QDialog, public Ui::RadarSettingsBasic
{
    Q_OBJECT

public:
    RadarSettingsBasic(QWidget *parent, QorvFrame *frame);
    explicit RadarSettingsBasic(QWidget *parent = nullptr);

    // Shows the raw RDEX group in debug mode only.
    void setDebugMode(bool on);

signals:
    void sendRadarSettings(QorvFrame::FunctionCode frameId);

public slots:
    void transmissionStatus(QorvFrame::FunctionCode frameId, int status);
    void refresh();
    void on_gb70_pushButton_1_clicked();
    void on_gb70_pushButton_2_clicked();
    void on_gb70_pushButton_3_clicked();

private:
    QorvFrame *m_frame = nullptr;
    // The RDEX answer word ("RDEX"), set by each refresh; empty until the first.
    QString m_answerWord;
};
