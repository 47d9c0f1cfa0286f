#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QorvFrame;
class SetvRec;

// The main display settings of a device model as notifying properties, for a QML front
// end. A successful write changes the device model, remembers which set command must carry
// it to the sign (the change code) and when, and emits the property's signal; a refused
// write sets the error text and emits errorOccurred. Nothing is sent to the sign.
// Speeds and durations are read for the facade's knurl (display mode 2 to 5) and written
// at the speed record's own current mode.
class RadarInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString identification READ pget_identification WRITE pset_identification NOTIFY identificationChanged)
    Q_PROPERTY(ushort spyMode READ pget_spyMode WRITE pset_spyMode NOTIFY spyModeChanged)
    Q_PROPERTY(ushort spyFrequency READ pget_spyFrequency WRITE pset_spyFrequency NOTIFY spyFrequencyChanged)
    Q_PROPERTY(bool triColor READ pget_triColor WRITE pset_triColor NOTIFY triColorChanged)
    Q_PROPERTY(bool amber READ pget_amber WRITE pset_amber NOTIFY amberChanged)
    Q_PROPERTY(bool biColor READ pget_biColor WRITE pset_biColor NOTIFY biColorChanged)
    Q_PROPERTY(short knurl READ pget_knurl WRITE pset_knurl NOTIFY knurlChanged)
    Q_PROPERTY(short deviceKnurl READ pget_deviceKnurl WRITE pset_deviceKnurl NOTIFY deviceKnurlChanged)
    Q_PROPERTY(short deviceStatus READ pget_deviceStatus WRITE pset_deviceStatus NOTIFY deviceStatusChanged)
    Q_PROPERTY(ushort speedThreshold READ pget_speedThreshold WRITE pset_speedThreshold NOTIFY speedThresholdChanged)
    Q_PROPERTY(ushort minDisplaySpeed READ pget_minDisplaySpeed WRITE pset_minDisplaySpeed NOTIFY minDisplaySpeedChanged)
    Q_PROPERTY(ushort midDisplaySpeed READ pget_midDisplaySpeed WRITE pset_midDisplaySpeed NOTIFY midDisplaySpeedChanged)
    Q_PROPERTY(ushort maxDisplaySpeed READ pget_maxDisplaySpeed WRITE pset_maxDisplaySpeed NOTIFY maxDisplaySpeedChanged)
    Q_PROPERTY(ushort blinkingDisplaySpeed READ pget_blinkingDisplaySpeed WRITE pset_blinkingDisplaySpeed
                   NOTIFY blinkingDisplaySpeedChanged)
    Q_PROPERTY(ushort relaySpeedThreshold READ pget_relaySpeedThreshold WRITE pset_relaySpeedThreshold
                   NOTIFY relaySpeedThresholdChanged)
    Q_PROPERTY(ushort relayEnableDuration READ pget_relayEnableDuration WRITE pset_relayEnableDuration
                   NOTIFY relayEnableDurationChanged)
    Q_PROPERTY(ushort speedDisplayDuration READ pget_speedDisplayDuration WRITE pset_speedDisplayDuration
                   NOTIFY speedDisplayDurationChanged)
    Q_PROPERTY(ushort smileDisplayDuration READ pget_smileDisplayDuration WRITE pset_smileDisplayDuration
                   NOTIFY smileDisplayDurationChanged)
    Q_PROPERTY(ushort messageDisplayDuration READ pget_messageDisplayDuration WRITE pset_messageDisplayDuration
                   NOTIFY messageDisplayDurationChanged)
    Q_PROPERTY(ushort blinkingDisplayDuration READ pget_blinkingDisplayDuration WRITE pset_blinkingDisplayDuration
                   NOTIFY blinkingDisplayDurationChanged)
    Q_PROPERTY(bool smileDisplayEnable READ pget_smileDisplayEnable WRITE pset_smileDisplayEnable
                   NOTIFY smileDisplayEnableChanged)

public:
    static constexpr short defaultKnurl = 4;

    // The device model is not owned and must outlive the facade.
    explicit RadarInterface(QorvFrame *frame);
    ~RadarInterface() override;

    // The most recently constructed facade, null once it is destroyed.
    static RadarInterface *instance();

    QString pget_identification() const;
    bool pset_identification(const QString &value);
    ushort pget_spyMode() const;
    bool pset_spyMode(ushort value);
    ushort pget_spyFrequency() const;
    bool pset_spyFrequency(ushort value);
    bool pget_triColor() const;
    bool pset_triColor(bool value);
    bool pget_amber() const;
    bool pset_amber(bool value);
    bool pget_biColor() const;
    bool pset_biColor(bool value);
    short pget_knurl() const { return m_knurl; }
    bool pset_knurl(short value);
    short pget_deviceKnurl() const;
    bool pset_deviceKnurl(short value);
    short pget_deviceStatus() const;
    bool pset_deviceStatus(short value);
    ushort pget_speedThreshold() const;
    bool pset_speedThreshold(ushort value);
    ushort pget_minDisplaySpeed() const;
    bool pset_minDisplaySpeed(ushort value);
    ushort pget_midDisplaySpeed() const;
    bool pset_midDisplaySpeed(ushort value);
    ushort pget_maxDisplaySpeed() const;
    bool pset_maxDisplaySpeed(ushort value);
    ushort pget_blinkingDisplaySpeed() const;
    bool pset_blinkingDisplaySpeed(ushort value);
    ushort pget_relaySpeedThreshold() const;
    bool pset_relaySpeedThreshold(ushort value);
    ushort pget_relayEnableDuration() const;
    bool pset_relayEnableDuration(ushort value);
    ushort pget_speedDisplayDuration() const;
    bool pset_speedDisplayDuration(ushort value);
    ushort pget_smileDisplayDuration() const;
    bool pset_smileDisplayDuration(ushort value);
    ushort pget_messageDisplayDuration() const;
    bool pset_messageDisplayDuration(ushort value);
    ushort pget_blinkingDisplayDuration() const;
    bool pset_blinkingDisplayDuration(ushort value);
    bool pget_smileDisplayEnable() const;
    bool pset_smileDisplayEnable(bool value);

    // Message speeds 1 to 5 of the speed record's current mode (0 for another index); they
    // neither mark a change nor emit a signal.
    Q_INVOKABLE ushort pget_msgDisplaySpeed(ushort index) const;
    Q_INVOKABLE bool pset_msgDisplaySpeed(ushort index, ushort value);

    Q_INVOKABLE QString errorString() const { return m_lastError; }

    // The change codes with a pending change, in ascending order, and when each was made.
    void markModified(int code);
    QList<int> modifiedParameters() const { return m_modified.keys(); }
    QDateTime modifiedAt(int code) const { return m_modified.value(code); }
    int removeModifiedParameter(const int &code) { return m_modified.remove(code); }
    void clearModifiedParameters() { m_modified.clear(); }
    // Knurl back to its default, then no pending change.
    void reset();

    void setError(int code);
    // Writes the colour modes, identification, spy settings, knurl and the five display
    // speeds back into the device model with their current values; the last write's result.
    bool reapply();

    bool flag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

signals:
    void identificationChanged(QString value);
    void spyModeChanged(ushort value);
    void spyFrequencyChanged(ushort value);
    void triColorChanged(bool value);
    void amberChanged(bool value);
    void biColorChanged(bool value);
    void knurlChanged(short value);
    void deviceKnurlChanged(short value);
    void deviceStatusChanged(short value);
    void speedThresholdChanged(ushort value);
    void minDisplaySpeedChanged(ushort value);
    void midDisplaySpeedChanged(ushort value);
    void maxDisplaySpeedChanged(ushort value);
    void blinkingDisplaySpeedChanged(ushort value);
    void msgDisplaySpeedChanged(ushort index, ushort value);
    void relaySpeedThresholdChanged(ushort value);
    void relayEnableDurationChanged(ushort value);
    void speedDisplayDurationChanged(ushort value);
    void smileDisplayDurationChanged(ushort value);
    void messageDisplayDurationChanged(ushort value);
    void blinkingDisplayDurationChanged(ushort value);
    void smileDisplayEnableChanged(bool value);
    void errorOccurred(QString szError);
    void dataChanged();

private:
    // Marks and signals an accepted write, or reports a refused one.
    template <typename T, typename V>
    bool finishWrite(bool accepted, int code, void (RadarInterface::*changed)(T), const V &value);
    // biColor false turns tricolour on; true turns tricolour off, or else amber-only off.
    bool applyBiColor(bool on);
    SetvRec *speeds() const;

    QorvFrame *m_frame;
    bool m_flag = false;
    short m_knurl = defaultKnurl;
    QMap<int, QDateTime> m_modified;
    QString m_lastError;
};
