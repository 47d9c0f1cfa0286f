/*
 * Checks RadarSettingsBasic against a QorvFrame: what it shows of the gain and the gain-extension
 * record, and how the raw line in gb70_lineEdit is read into that record and sent. init prepares a
 * fresh frame before each test, and the dialog is built afterwards because it fills its widgets
 * from the frame. When the dialog emits sendRadarSettings, the FakeExchange wired to it runs the
 * test's answer function in place of a device. That function works on the same frame as the
 * dialog, so both sides share its state.
 */
#include "dialogtest.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "radarsettingsbasic.h"
#include "rdexrec.h"
#include "testmain.h"

#include <QSignalSpy>

namespace {

// The six values of the selected radar mode of the gain-extension record.
QVector<int> rdexValues(const QorvFrame &frame)
{
    // The values are listed in the order of the raw line's fields, so a row's text and its
    // expected vector can be compared place by place.
    const RdexRec *rdex = frame.rdexRecord();
    return {rdex->getGainMax(),         rdex->getThresholdMin(),       rdex->getMinIncomingDistance(),
            rdex->getMissingIncomingDistance(), rdex->getMinOutgoingDistance(), rdex->getMissingOutgoingDistance()};
}

// Values unlike the record's defaults, so that a record reset by a refused parse shows.
void fillRdexByHand(QorvFrame &frame)
{
    RdexRec *rdex = frame.rdexRecord();
    // In the raw line a gain of 64 appears as 6 and a threshold of 300 as 4, while the four
    // distances appear unchanged. The distances all differ, so two swapped fields would show.
    rdex->setGainMax(64);
    rdex->setThresholdMin(300);
    rdex->setMinIncomingDistance(20);
    rdex->setMissingIncomingDistance(21);
    rdex->setMinOutgoingDistance(22);
    rdex->setMissingOutgoingDistance(23);
}

QList<int> requestedCodes(const QSignalSpy &spy)
{
    QList<int> codes;
    // Each entry of the spy is one emission, and its first argument is the function code kept as a
    // QVariant.
    for (const QList<QVariant> &arguments : spy)
        codes << int(arguments.at(0).value<QorvFrame::FunctionCode>());
    return codes;
}

} // namespace

class TestRadarSettingsBasic : public QObject
{
    Q_OBJECT

private slots:
    // The code type must be registered before a QSignalSpy is made, because the spy can only
    // record arguments whose type is known to the meta-type system.
    void initTestCase() { qRegisterMetaType<QorvFrame::FunctionCode>("QorvFrame::FunctionCode"); }
    void init();
    void rangeAndPowerSaving_data();
    void rangeAndPowerSaving();
    void debugGroupOnlyInDebugMode();
    void rawFieldsByRevision_data();
    void rawFieldsByRevision();
    void refreshReadsTheSign();
    void unsolicitedStatusChangesNothing();
    void send_data();
    void send();
    void resetByRadarModel_data();
    void resetByRadarModel();
    void withoutDeviceModel();

private:
    QorvFrame m_frame;
};

void TestRadarSettingsBasic::init()
{
    m_frame = QorvFrame();
    // Index 2 is the entry "Vasktel", and "RM2" is shown by the dialog as antenna "2".
    m_frame.setRadarModelIndex(2);
    m_frame.setAntennaModel(QStringLiteral("RM2"));
    fillRdexByHand(m_frame);
}

void TestRadarSettingsBasic::rangeAndPowerSaving_data()
{
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("powerSaving");
    QTest::newRow("175") << 175 << "Longue" << true;
    QTest::newRow("54") << 54 << "Faible" << false;
    QTest::newRow("64") << 64 << "Moyenne" << false;
    // Only exact gains name a range: 64 is "Moyenne", but 65 already counts as manual settings.
    QTest::newRow("65") << 65 << "Règlages manuels" << false;
}

void TestRadarSettingsBasic::rangeAndPowerSaving()
{
    QFETCH(int, gain);
    QFETCH(QString, range);
    QFETCH(bool, powerSaving);
    m_frame.gradrRecord()->setGain(ushort(gain));
    RadarSettingsBasic dialog(nullptr, &m_frame);
    QCOMPARE(dialog.gb39_comboBox_2->currentText(), range);
    QCOMPARE(dialog.gb39_checkBox_1->isChecked(), powerSaving);
    QCOMPARE(dialog.gb39_comboBox_1->currentText(), QStringLiteral("Vasktel"));
    QCOMPARE(dialog.gb39_lineEdit_2->text(), QStringLiteral("2"));
}

void TestRadarSettingsBasic::debugGroupOnlyInDebugMode()
{
    RadarSettingsBasic dialog(nullptr, &m_frame);
    dialog.setDebugMode(false);
    QVERIFY(dialog.gb70->isHidden());
    // The height is taken after the group is hidden, so the later comparison shows that the dialog
    // grows to make room for it.
    const int shrunk = dialog.height();
    dialog.setDebugMode(true);
    QVERIFY(!dialog.gb70->isHidden());
    QVERIFY(dialog.height() > shrunk);
}

void TestRadarSettingsBasic::rawFieldsByRevision_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("fields");
    QTest::newRow("499") << "499" << "6-4-20-21-22-23";
    // From revision 500 on, the line holds two sets of six fields instead of one; 499 and 500 test
    // both sides of that limit.
    QTest::newRow("500") << "500" << "6-4-20-21-22-23-6-4-20-21-22-23";
}

void TestRadarSettingsBasic::rawFieldsByRevision()
{
    QFETCH(QString, revision);
    QFETCH(QString, fields);
    m_frame.setFirmwareRevision(revision);
    RadarSettingsBasic dialog(nullptr, &m_frame);
    QCOMPARE(dialog.gb70_lineEdit->text(), fields);
}

void TestRadarSettingsBasic::refreshReadsTheSign()
{
    RadarSettingsBasic dialog(nullptr, &m_frame);
    FakeExchange exchange;
    exchange.wire(&dialog, SIGNAL(sendRadarSettings(QorvFrame::FunctionCode)));
    // The lambda acts as the device: it parses a ready answer into the shared frame and returns 0
    // for success. Another code, or an answer that does not parse, gives 1.
    exchange.answer = [this](QorvFrame::FunctionCode code) {
        QString answer = QStringLiteral("OK-RDEX-5-3-30-31-32-33");
        return code == QorvFrame::GRDEX && m_frame.parseAnswer(code, answer) ? 0 : 1;
    };
    QSignalSpy requests(&dialog, SIGNAL(sendRadarSettings(QorvFrame::FunctionCode)));
    dialog.gb70_pushButton_2->click();
    // One click must cause exactly one request, and the line must then show the six fields that
    // follow the "OK-RDEX-" prefix.
    QCOMPARE(requestedCodes(requests), QList<int>{103});
    QCOMPARE(dialog.gb70_lineEdit->text(), QStringLiteral("5-3-30-31-32-33"));
}

void TestRadarSettingsBasic::unsolicitedStatusChangesNothing()
{
    RadarSettingsBasic dialog(nullptr, &m_frame);
    const QString shown = dialog.gb70_lineEdit->text();
    // Changes the record without telling the dialog, so that any rereading would show as 40 in
    // place of 20.
    m_frame.rdexRecord()->setMinIncomingDistance(40);
    MessageCapture log;
    // No request was made, so a status of -1 is only logged and the old text stays. The status 0
    // sent below does make the dialog reread the record, and the 40 appears.
    dialog.transmissionStatus(QorvFrame::GRDEX, -1);
    QVERIFY(log.contains(QStringLiteral("not sollicited ?")));
    QCOMPARE(dialog.gb70_lineEdit->text(), shown);
    dialog.transmissionStatus(QorvFrame::GRDEX, 0);
    QCOMPARE(dialog.gb70_lineEdit->text(), QStringLiteral("6-4-40-21-22-23"));
}

void TestRadarSettingsBasic::send_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVector<int>>("values");
    // One bad field refuses the whole line: the valid fields around the "x" must not reach the
    // record either.
    QTest::newRow("not a number") << "6-x-20-21-22-23" << false << QVector<int>{64, 300, 20, 21, 22, 23};
    QTest::newRow("empty") << "" << false << QVector<int>{64, 300, 20, 21, 22, 23};
    // An incoming distance of 120 does not refuse the line but is stored as 15, and the request
    // carries that 15. The leading 5 and 3 become a gain of 32 and a threshold of 400.
    QTest::newRow("distance 120") << "5-3-120-21-22-23" << true << QVector<int>{32, 400, 15, 21, 22, 23};
}

void TestRadarSettingsBasic::send()
{
    QFETCH(QString, fields);
    QFETCH(bool, accepted);
    QFETCH(QVector<int>, values);

    RadarSettingsBasic dialog(nullptr, &m_frame);
    FakeExchange exchange;
    exchange.wire(&dialog, SIGNAL(sendRadarSettings(QorvFrame::FunctionCode)));
    QString sent;
    exchange.answer = [this, &sent](QorvFrame::FunctionCode code) {
        // The request is built while the dialog's signal is being answered, so its text shows that
        // the fields were stored in the frame before the signal went out.
        m_frame.buildRequest(ushort(m_frame.getMode()), code, &sent);
        return 0;
    };
    QSignalSpy requests(&dialog, SIGNAL(sendRadarSettings(QorvFrame::FunctionCode)));
    dialog.gb70_lineEdit->setText(fields);
    // The message box is modal and would block the click, so its answer is set up first. In the
    // accepted row it must stay unused.
    ModalAnswer box(QMessageBox::Ok);
    dialog.gb70_pushButton_3->click();

    QCOMPARE(box.answered(), !accepted);
    QCOMPARE(rdexValues(m_frame), values);
    if (accepted) {
        QCOMPARE(requestedCodes(requests), QList<int>{102});
        QCOMPARE(sent, QStringLiteral("SRDEX-5-3-15-21-22-23"));
    } else {
        // A refused line must stop before anything is requested.
        QVERIFY(requests.isEmpty());
        QCOMPARE(box.title(), QStringLiteral("Radar"));
        QCOMPARE(box.text(), QStringLiteral("Paramètre(s) incorrect(s), please check."));
    }
}

void TestRadarSettingsBasic::resetByRadarModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QVector<int>>("values");
    QTest::newRow("AMG") << 0 << QVector<int>{64, 300, 20, 21, 22, 23};
    QTest::newRow("AGD") << 1 << QVector<int>{64, 300, 20, 21, 22, 23};
    // All six reset values differ from the ones set by hand, so each field shows whether it was
    // reset. The other two models must leave the record alone.
    QTest::newRow("Vasktel antenna 2") << 2 << QVector<int>{256, 600, 15, 15, 15, 25};
}

void TestRadarSettingsBasic::resetByRadarModel()
{
    QFETCH(int, model);
    QFETCH(QVector<int>, values);
    RadarSettingsBasic dialog(nullptr, &m_frame);
    // The dialog opens on index 2 from init, so the first two rows really change the model before
    // the click.
    dialog.gb39_comboBox_1->setCurrentIndex(model);
    dialog.gb70_pushButton_1->click();
    QCOMPARE(rdexValues(m_frame), values);
}

void TestRadarSettingsBasic::withoutDeviceModel()
{
    RadarSettingsBasic dialog(nullptr);
    // Capturing starts after construction, so the two lines counted below come from the click and
    // from refresh, one each.
    MessageCapture log;
    ModalAnswer box(QMessageBox::Ok);
    dialog.gb70_pushButton_3->click();
    dialog.refresh();
    // Without a frame, sending stops before the text is checked, so no message box appears.
    QVERIFY(!box.answered());
    QCOMPARE(log.lines().filter(QStringLiteral("Basic radar settings null - abort")).size(), 2);
    QVERIFY(dialog.gb39_checkBox_1->isChecked());
}

VYR_TEST_MAIN(TestRadarSettingsBasic)
#include "tst_radarsettingsbasic.moc"
