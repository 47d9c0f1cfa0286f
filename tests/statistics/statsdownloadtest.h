#pragma once

// Support of the window's statistics download tests: the vehicles a simulated sign records,
// and a script that answers the boxes of a download as they open.

#include "moderec.h"
#include "qorvframe.h"
#include "simulatedsign.h"
#include "simulatedsignrules.h"
#include "statsdayrecs.h"
#include "statssconfrec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPair>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// A simulated sign of the model with its rules; a V5 runs the newest firmware this program
// supports, which a detection reads in full. Null when its port could not be made.
inline std::unique_ptr<SimulatedSign> statisticsSign(SimulatedSign::Model model)
{
    std::unique_ptr<SimulatedSign> sign(new SimulatedSign(model));
    if (!sign->isValid())
        return nullptr;
    SimulatedSignRules::load(*sign, model);
    if (model == SimulatedSign::V5) {
        SimulatedSignRules::setRevision(*sign, 509);
        sign->setRevision(509);
    }
    return sign;
}

// The window's model of a sign of that generation just opened, known by its identifier and
// name, recording in km/h, two ways, in the condensed layout or the detailed one; no day
// listed yet.
inline void prepareStatisticsFrame(QorvFrame &frame, SimulatedSign::Model model, bool condensed, const QString &unid)
{
    frame.setFirmwareRevision(model == SimulatedSign::V5 ? QStringLiteral("511") : QStringLiteral("450"));
    frame.setUnid(unid);
    frame.setDeviceName(QStringLiteral("SIGN 1"));
    frame.modeRecord()->setUnit(0);
    frame.clearDeviceFaults();
    frame.statsListRecord()->setDayMap({});
    frame.statsSconfRecord()->setRecordingMode(!condensed); // "D": detailed day buffers
    frame.setStatisticsStorageMode(condensed ? 1 : 0);
    frame.setStatisticsDirectionMode(1);
}

// `count` vehicles of the day from 06:00 on, 62 s apart (even seconds, one per minute at
// most), speeds 30 to 89, every third one outgoing; `seed` shifts the speeds.
inline QList<SimulatedSign::Vehicle> recordedVehicles(const QDate &day, int count, int seed = 0)
{
    QList<SimulatedSign::Vehicle> vehicles;
    const qint64 start = QDateTime(day, QTime(6, 0)).toSecsSinceEpoch();
    for (int i = 0; i < count; ++i)
        vehicles.append({start + 62 * i, 30 + (i * 7 + seed) % 60, i % 3 == 2 ? 1 : 0});
    return vehicles;
}

// Around an erase requested at 18:33 of `day`: the vehicles stored up to 18:32, in the
// five-minute slot and the half-hour of the request ...
inline QList<SimulatedSign::Vehicle> vehiclesBeforeErase(const QDate &day)
{
    const auto at = [&day](int minute, int second) { return QDateTime(day, QTime(18, minute, second)).toSecsSinceEpoch(); };
    return {{at(30, 2), 44, 0}, {at(30, 40), 52, 0}, {at(31, 4), 61, 0},
            {at(31, 30), 44, 0}, {at(32, 6), 52, 0}, {at(32, 40), 61, 0}};
}

// ... and those the sign counts after it in the same slot and half-hour, at their speeds:
// fewer than stored there.
inline QList<SimulatedSign::Vehicle> vehiclesAfterErase(const QDate &day)
{
    const auto at = [&day](int minute, int second) { return QDateTime(day, QTime(18, minute, second)).toSecsSinceEpoch(); };
    return {{at(33, 10), 44, 0}, {at(33, 40), 52, 0}, {at(34, 2), 61, 0}, {at(34, 30), 44, 0}, {at(34, 50), 52, 0}};
}

// `count` days up to `lastDay`, each with vehicles of its own: the day `back` days before
// the last has firstCount + countStep * back of them, so their counts tell the days apart.
inline SimulatedSign::TrafficDays trafficDaysUpTo(const QDate &lastDay, int count, int firstCount, int countStep)
{
    SimulatedSign::TrafficDays days;
    for (int back = count - 1; back >= 0; --back) {
        const QDate day = lastDay.addDays(-back);
        days.insert(day, recordedVehicles(day, firstCount + countStep * back, back));
    }
    return days;
}

// The "date speed direction" lines of the vehicles, in time order.
inline QStringList vehicleLines(const SimulatedSign::TrafficDays &days)
{
    QStringList lines;
    for (const auto &vehicles : days)
        for (const SimulatedSign::Vehicle &v : vehicles)
            lines << QStringLiteral("%1 %2 %3").arg(v.time).arg(v.speed).arg(v.direction);
    lines.sort();
    return lines;
}

// Answers each message box with buttons as it opens: with the button of the first answer
// whose text fragment the box holds, else with the box's default button; records the box
// texts in order. A box without buttons (the erase's busy box) is recorded once and left.
// The campaign description dialog is cancelled.
// With a cancel label, the progress dialog is cancelled once its label holds that text.
class BoxScript : public QObject
{
public:
    explicit BoxScript(QList<QPair<QString, QMessageBox::StandardButton>> answers = {}, QString cancelLabel = {})
        : m_answers(std::move(answers)), m_cancelLabel(std::move(cancelLabel))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxScript::poll);
        m_timer.start(5);
    }
    QStringList boxes() const { return m_boxes; }
    // Called with each box that has buttons, before it is answered.
    void setOnBox(std::function<void(QMessageBox *)> onBox) { m_onBox = std::move(onBox); }
    // Called with the campaign description dialog, before it is cancelled.
    void setOnCampaignDialog(std::function<void(QDialog *)> onDialog) { m_onDialog = std::move(onDialog); }
    QStringList questions() const { return m_questions; }
    QString busyText() const { return m_busy; }
    bool cancelled() const { return m_cancelled; }
    // Campaign description dialogs cancelled.
    int dialogsCancelled() const { return m_dialogs; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
            if (!m_cancelLabel.isEmpty() && !m_cancelled && progress->labelText().contains(m_cancelLabel)) {
                m_cancelled = true;
                progress->cancel();
            }
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            // The campaign description at the end of a download: nothing is stored.
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (dialog && dialog->objectName() == QLatin1String("Campaign")) {
                if (m_onDialog)
                    m_onDialog(dialog);
                ++m_dialogs;
                dialog->reject();
            }
            return;
        }
        if (box->buttons().isEmpty()) {
            m_busy = box->text();
            return;
        }
        m_boxes << box->text();
        if (m_onBox)
            m_onBox(box);
        if (box->icon() == QMessageBox::Question)
            m_questions << box->text();
        QAbstractButton *chosen = box->defaultButton() ? box->defaultButton() : box->buttons().first();
        for (const auto &answer : qAsConst(m_answers)) {
            if (box->text().contains(answer.first) && box->button(answer.second)) {
                chosen = box->button(answer.second);
                break;
            }
        }
        chosen->click();
    }

    QTimer m_timer;
    QList<QPair<QString, QMessageBox::StandardButton>> m_answers;
    QString m_cancelLabel;
    std::function<void(QMessageBox *)> m_onBox;
    std::function<void(QDialog *)> m_onDialog;
    QStringList m_boxes;
    QStringList m_questions;
    QString m_busy;
    bool m_cancelled = false;
    int m_dialogs = 0;
};
