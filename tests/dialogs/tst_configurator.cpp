/*
 * Works Configurator through its form widgets and checks the 32-bit configuration word it edits,
 * the views of that word (selectors, radio buttons, hexadecimal and binary edits), the identity
 * panel and the profiles. Before each test init removes the profiles file and makes a new device
 * model, which the dialog receives by pointer. Where a test needs the sign, FakeExchange answers
 * the dialog's requests directly, so a click returns after the whole exchange and the result can
 * be checked on the next line. A read brings the word from the model into the dialog, and a write
 * puts the dialog's word into the model before the request goes out.
 */
#include "configuratortest.h"
#include "dialogtest.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

namespace {

// In the order of the expected lists: text display maker, its connection, numeric display maker,
// its colours, its picture, radar module, modem.
const char *const kPanelLabels[] = {"gb68_label_3", "gb68_label_4",  "gb68_label_6", "gb68_label_7",
                                    "gb68_label_8", "gb68_label_10", "gb68_label_12"};

QStringList panel(const Configurator &dialog)
{
    QStringList texts;
    for (const char *name : kPanelLabels)
        texts << formWidget<QLabel>(dialog, name)->text();
    return texts;
}

// The four binary edits, highest byte first.
QStringList bytes(const Configurator &dialog)
{
    return {editText(dialog, "gb69_lineEdit_2"), editText(dialog, "gb69_lineEdit_3"),
            editText(dialog, "gb69_lineEdit_4"), editText(dialog, "gb69_lineEdit_5")};
}

bool checked(const Configurator &dialog, const char *name)
{
    return formWidget<QRadioButton>(dialog, name)->isChecked();
}

// Covers tool, push and radio buttons through their common base; the slots connected directly have
// run when it returns.
void click(const Configurator &dialog, const char *name)
{
    formWidget<QAbstractButton>(dialog, name)->click();
}

} // namespace

class TestConfigurator : public QObject
{
    Q_OBJECT

private slots:
    // Signals connected by text look the argument type up by this name, and QSignalSpy needs it to
    // record the code.
    void initTestCase() { qRegisterMetaType<QorvFrame::FunctionCode>("QorvFrame::FunctionCode"); }
    void init();
    void word0x164();
    void identityPanel_data();
    void identityPanel();
    void unknownFieldsAreKept();
    void wordRoundTrips_data();
    void wordRoundTrips();
    void uninterpretedBitsSurviveEdits();
    void hexadecimalEdit();
    void binaryEdits();
    void readRefillsWithTheSignsWord();
    void writeAsksForOneReset();
    void noAnswerLeavesThePanelEmpty_data();
    void noAnswerLeavesThePanelEmpty();
    void addAndRemoveProfiles();

private:
    // The dialogs point to this model, so a test can change it while a dialog is open, as the
    // sign's answers do.
    QorvFrame m_frame;
};

void TestConfigurator::init()
{
    // Without a file the dialog starts with one default profile, which takes the model's word.
    startWithoutProfiles();
    m_frame = QorvFrame();
    m_frame.setUnid(QStringLiteral("0123456789AB"));
}

void TestConfigurator::word0x164()
{
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    QCOMPARE(dialog.confWord(), 0x164u);
    QCOMPARE(editText(dialog, "gb69_lineEdit_1"), QStringLiteral("00000164"));
    // 0x164 has bits 2, 5, 6 and 8 set: 0x01 in the third byte and 0x64 in the last. Bit 8 makes
    // text maker 1, bit 2 its connection, and bits 5 and 6 are the two choices of the numeric
    // display.
    QCOMPARE(bytes(dialog), (QStringList{"00000000", "00000000", "00000001", "01100100"}));
    QCOMPARE(comboText(dialog, "gb64_comboBox_1"), QStringLiteral("Vasktel 16x64"));
    QVERIFY(checked(dialog, "gb64_radioButton_1"));
    QCOMPARE(comboText(dialog, "gb65_comboBox_1"), QStringLiteral("Vasktel"));
    QVERIFY(checked(dialog, "gb65_radioButton_2"));
    QVERIFY(checked(dialog, "gb65_radioButton_4"));
    QCOMPARE(comboText(dialog, "gb66_comboBox_1"), QStringLiteral("Auto (Vasktel)"));
    QCOMPARE(comboText(dialog, "gb67_comboBox_1"), QStringLiteral("Auto (GC864)"));
    // The default profile holds the word.
    QCOMPARE(profileNames(dialog), QStringList{"défaut"});
    // The dialog is never shown, so isVisible() would be false for any widget; isHidden() tells
    // that this one was hidden on purpose.
    QVERIFY(formWidget<QPushButton>(dialog, "gb64_pushButton_1")->isHidden());
}

// Fields as the rows show them: modem in bits 0-1, text display connection in bit 2, numeric maker
// in bits 3-4, colours in bit 5, picture in bit 6, text maker in bits 8-9, radar in bits 10-11.
void TestConfigurator::identityPanel_data()
{
    QTest::addColumn<uint>("word");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0") << 0u
                       << QStringList{"Inconnu", "Déconnecté", "Vasktel", "Bicolore", "Danger", "Vasktel",
                                      "GC864 / Auto"};
    QTest::newRow("0x164") << 0x164u
                           << QStringList{"Vasktel", "Connecté", "Vasktel", "Monochrone", "Smiley", "Vasktel",
                                          "GC864 / Auto"};
    // 0x629 splits into modem 1, connection 0, numeric maker 1, bit 5 set, bit 6 clear, text maker
    // 2 and radar 1.
    QTest::newRow("0x629") << 0x629u
                           << QStringList{"Revuvig", "Déconnecté", "Donartech", "Monochrone", "Danger", "AMG",
                                          "UC864"};
    // Modem 2, numeric maker 3, text maker 3 and radar 2: the values without a name must read as
    // unknown.
    QTest::newRow("fields without a name") << 0xB1Au
                                           << QStringList{"Inconnu", "Déconnecté", "Inconnu", "Bicolore", "Danger",
                                                          "Inconnu", "Inconnu"};
}

void TestConfigurator::identityPanel()
{
    QFETCH(uint, word);
    QFETCH(QStringList, texts);
    m_frame.setConfigurationWord(word);
    Configurator dialog(nullptr, &m_frame);
    QCOMPARE(panel(dialog), texts);
    QCOMPARE(formWidget<QLabel>(dialog, "gb68_label_1")->text(), QStringLiteral("0123456789AB"));
    // Local edits leave the panel alone.
    click(dialog, "gb64_radioButton_1");
    // The click may change the word, but the panel goes on telling what the sign reported.
    QCOMPARE(panel(dialog), texts);
}

void TestConfigurator::unknownFieldsAreKept()
{
    m_frame.setConfigurationWord(0x300);
    Configurator dialog(nullptr, &m_frame);
    // Text display maker 3 has no entry: the selector shows none and the field keeps it.
    auto *maker = formWidget<QComboBox>(dialog, "gb64_comboBox_1");
    QCOMPARE(maker->currentIndex(), -1);
    QCOMPARE(dialog.confWord(), 0x300u);
    QCOMPARE(panel(dialog).first(), QStringLiteral("Inconnu"));
    // Another field's button writes its own bit only.
    click(dialog, "gb64_radioButton_1");
    QCOMPARE(dialog.confWord(), 0x304u);
    // An entry the user picks replaces the field.
    maker->setCurrentIndex(2);
    // The two maker bits are cleared before the new value goes in: 0x304 becomes 0x204. Adding 2
    // to the old bits without clearing them would leave 3.
    QCOMPARE(dialog.confWord(), 0x204u);
    QCOMPARE(editText(dialog, "gb69_lineEdit_1"), QStringLiteral("00000204"));
    QCOMPARE(editText(dialog, "gb69_lineEdit_4"), QStringLiteral("00000010"));

    // Set from the raw edit, the field has no entry again and stays as typed.
    auto *hex = formWidget<QLineEdit>(dialog, "gb69_lineEdit_1");
    hex->setText(QStringLiteral("00000300"));
    // setText does not emit editingFinished, so the test emits it to stand for the user leaving
    // the field.
    emit hex->editingFinished();
    QCOMPARE(dialog.confWord(), 0x300u);
    QCOMPARE(maker->currentIndex(), -1);
    QCOMPARE(editText(dialog, "gb69_lineEdit_4"), QStringLiteral("00000011"));
}

void TestConfigurator::wordRoundTrips_data()
{
    QTest::addColumn<uint>("word");
    // Modem 2, numeric display maker 2, text display maker 3, radar module 2: no entry for
    // any of them, and bits 13 and 15 that no field holds.
    QTest::newRow("0000AB12") << 0x0000AB12u;
    QTest::newRow("every bit") << 0xFFFFFFFFu;
    QTest::newRow("high bits and bit 7") << 0xABCDE0A4u;
}

void TestConfigurator::wordRoundTrips()
{
    QFETCH(uint, word);
    // The dialog opens on another word, so the tested one can reach it only through the read.
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    FakeExchange sign;
    sign.wire(&dialog, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)));
    uint written = 0;
    // Plays the sign on the shared model: a read request loads the tested word, a write request
    // notes what the dialog has put there. 0 reports success.
    sign.answer = [&](QorvFrame::FunctionCode code) {
        if (code == QorvFrame::GCFGW)
            m_frame.setConfigurationWord(word);
        if (code == QorvFrame::SCFGW)
            written = m_frame.getConfigurationWord();
        return 0;
    };
    // Read from the sign, then written back without a change: the sign gets its own word.
    click(dialog, "gb64_toolButton_6");
    QCOMPARE(dialog.confWord(), word);
    QCOMPARE(editText(dialog, "gb69_lineEdit_1"), QStringLiteral("%1").arg(word, 8, 16, QChar('0')));
    click(dialog, "gb64_toolButton_8");
    QCOMPARE(written, word);
    // A button changes its own bit and nothing else.
    click(dialog, (word & 0x20) ? "gb65_radioButton_1" : "gb65_radioButton_2");
    QCOMPARE(dialog.confWord(), word ^ 0x20u);
    click(dialog, "gb64_toolButton_8");
    QCOMPARE(written, word ^ 0x20u);
}

void TestConfigurator::uninterpretedBitsSurviveEdits()
{
    // The bits no field uses: bit 7 and bits 12 to 31. The complement, 0xF7F, covers the fields.
    constexpr uint kKept = 0xFFFFF080;
    const uint high = 0xABCDE080;
    m_frame.setConfigurationWord(high | 0x164);
    Configurator dialog(nullptr, &m_frame);
    QCOMPARE(dialog.confWord(), high | 0x164);

    // The edits build on each other and must run in this order. From 0x164, text maker 2 gives
    // 0x264, numeric maker 1 adds 0x8, radar 1 adds 0x400 and modem 1 adds 0x1; the buttons then
    // clear bits 2, 5 and 6 and set bit 6 again.
    const QList<QPair<std::function<void()>, uint>> edits{
        {[&] { formWidget<QComboBox>(dialog, "gb64_comboBox_1")->setCurrentIndex(2); }, 0x264},
        {[&] { formWidget<QComboBox>(dialog, "gb65_comboBox_1")->setCurrentIndex(1); }, 0x26C},
        {[&] { formWidget<QComboBox>(dialog, "gb66_comboBox_1")->setCurrentIndex(1); }, 0x66C},
        {[&] { formWidget<QComboBox>(dialog, "gb67_comboBox_1")->setCurrentIndex(1); }, 0x66D},
        {[&] { click(dialog, "gb64_radioButton_2"); }, 0x669},
        {[&] { click(dialog, "gb65_radioButton_1"); }, 0x649},
        {[&] { click(dialog, "gb65_radioButton_3"); }, 0x609},
        {[&] { click(dialog, "gb65_radioButton_4"); }, 0x649},
    };
    for (const auto &edit : edits) {
        edit.first();
        // Checked after each edit in two halves, so a failure tells whether a field went wrong or
        // a bit outside the fields was lost.
        QCOMPARE(dialog.confWord() & kKept, high);
        QCOMPARE(dialog.confWord() & ~kKept, edit.second);
        QCOMPARE(editText(dialog, "gb69_lineEdit_1"), QStringLiteral("%1").arg(dialog.confWord(), 8, 16, QChar('0')));
    }
}

void TestConfigurator::hexadecimalEdit()
{
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    formWidget<QGroupBox>(dialog, "gb69_groupBox")->setChecked(true);
    auto *hex = formWidget<QLineEdit>(dialog, "gb69_lineEdit_1");
    QVERIFY(hex->isEnabled());
    hex->clear();
    // Real key strokes, because the binary edits follow the typing while the word waits for
    // Return.
    QTest::keyClicks(hex, QStringLiteral("ff"));
    QCOMPARE(bytes(dialog), (QStringList{"00000000", "00000000", "00000000", "11111111"}));
    QCOMPARE(dialog.confWord(), 0x164u);
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(dialog.confWord(), 0xFFu);
    // 0xFF has bits 8 and 9 clear, so the text maker falls back to entry 0.
    QCOMPARE(comboText(dialog, "gb64_comboBox_1"), QStringLiteral("Aucun"));

    hex->clear();
    QTest::keyClicks(hex, QStringLiteral("1g"));
    // The binary edits still show the 1 read before the g was typed. Return takes the whole text,
    // which is no hexadecimal number, and the word becomes 0, not 1.
    QCOMPARE(bytes(dialog), (QStringList{"00000000", "00000000", "00000000", "00000001"}));
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(dialog.confWord(), 0u);
    QCOMPARE(hex->text(), QStringLiteral("00000000"));
}

void TestConfigurator::binaryEdits()
{
    m_frame.setConfigurationWord(0);
    Configurator dialog(nullptr, &m_frame);
    auto *low = formWidget<QLineEdit>(dialog, "gb69_lineEdit_5");
    auto *top = formWidget<QLineEdit>(dialog, "gb69_lineEdit_2");
    top->setText(QStringLiteral("10000001"));
    low->setText(QStringLiteral("111111111"));
    // One edit finishes, yet the word is built from all four: 0x81 in the top byte is taken too.
    // Nine ones make 0x1FF and run over into the next byte, giving 0x810001FF, and the third edit
    // is refreshed to 1.
    emit low->editingFinished();
    QCOMPARE(dialog.confWord(), 0x810001FFu);
    QCOMPARE(editText(dialog, "gb69_lineEdit_4"), QStringLiteral("00000001"));
    // A byte that is not binary counts as 0.
    top->setText(QStringLiteral("12"));
    emit top->editingFinished();
    // The top byte drops out, and the rest of the word stays as it was.
    QCOMPARE(dialog.confWord(), 0x1FFu);
}

void TestConfigurator::readRefillsWithTheSignsWord()
{
    QString error;
    QVERIFY(writeProfileFile(Configurator::profilesPath(),
                             {{QStringLiteral("Atelier"), 0x104}, {QStringLiteral("Route"), 0x4}, {QStringLiteral("Ville"), 0x20}},
                             &error));
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    // Selecting the third profile first shows that the read goes to profile 0, not to the one in
    // use.
    formWidget<QComboBox>(dialog, "gb64_comboBox_0")->setCurrentIndex(2);
    QCOMPARE(dialog.confWord(), 0x20u);

    FakeExchange sign;
    sign.wire(&dialog, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)));
    sign.answer = [this](QorvFrame::FunctionCode code) {
        if (code == QorvFrame::GCFGW)
            m_frame.setConfigurationWord(0x629);
        return 0;
    };
    click(dialog, "gb64_toolButton_6");

    QCOMPARE(dialog.confWord(), 0x629u);
    QCOMPARE(editText(dialog, "gb69_lineEdit_1"), QStringLiteral("00000629"));
    QCOMPARE(panel(dialog).first(), QStringLiteral("Revuvig"));
    QCOMPARE(comboText(dialog, "gb64_comboBox_0"), QStringLiteral("Atelier"));
    QCOMPARE(editText(dialog, "gb64_lineEdit_0"), QStringLiteral("Atelier"));
    // Saved, profile 0 holds the sign's word and the others keep theirs.
    click(dialog, "gb64_toolButton_4");
    HardwareProfileList saved;
    QCOMPARE(readProfileFile(Configurator::profilesPath(), &saved), ProfileFileStatus::Read);
    // Profile 2 was selected when the read began, so its 0x20 shows that the sign's word did not
    // land there.
    QCOMPARE(saved, (HardwareProfileList{{"Atelier", 0x629}, {"Route", 0x4}, {"Ville", 0x20}}));
}

void TestConfigurator::writeAsksForOneReset()
{
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    FakeExchange sign;
    sign.wire(&dialog, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)));
    // The reset is answered as well, so its status comes back into the dialog while the click is
    // still running.
    connect(&dialog, SIGNAL(sendHardwareReset()), &sign, SLOT(resetHardware()), Qt::DirectConnection);
    QSignalSpy requests(&dialog, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)));
    QSignalSpy resets(&dialog, SIGNAL(sendHardwareReset()));
    click(dialog, "gb64_toolButton_8");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().first().value<QorvFrame::FunctionCode>(), QorvFrame::SCFGW);
    // One request and one reset: the answer to the reset must not start another round.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(dialog.confWord(), 0x164u);
}

void TestConfigurator::noAnswerLeavesThePanelEmpty_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("logged");
    // The three ways a read can go without a result: a negative status, no answer at all and a
    // status above 0.
    QTest::newRow("no sign connected") << -1 << "not sollicited ?";
    QTest::newRow("exchange failed") << int(FakeExchange::kNoAnswer) << "";
    QTest::newRow("status 1") << 1 << "execution [Failed]";
}

void TestConfigurator::noAnswerLeavesThePanelEmpty()
{
    QFETCH(int, status);
    QFETCH(QString, logged);
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    FakeExchange sign;
    sign.wire(&dialog, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)));
    sign.answer = [status](QorvFrame::FunctionCode) { return status; };
    MessageCapture log;
    click(dialog, "gb64_toolButton_6");
    // The panel was filled from the model on opening, so empty texts show that the read cleared
    // it. Joining the seven texts checks them together.
    QCOMPARE(panel(dialog).join(QString()), QString());
    QVERIFY(formWidget<QLabel>(dialog, "gb68_label_1")->text().isEmpty());
    QVERIFY(log.contains(logged));
    // A failed read clears what is shown of the sign but leaves the word being edited.
    QCOMPARE(dialog.confWord(), 0x164u);
}

void TestConfigurator::addAndRemoveProfiles()
{
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    auto *name = formWidget<QLineEdit>(dialog, "gb64_lineEdit_0");
    auto *selector = formWidget<QComboBox>(dialog, "gb64_comboBox_0");
    name->setText(QStringLiteral(" défaut "));
    click(dialog, "gb64_toolButton_5");
    // The name is compared without its outer spaces, so this is a duplicate and adds nothing.
    QCOMPARE(profileNames(dialog), QStringList{"défaut"});
    name->setText(QStringLiteral("Défaut"));
    click(dialog, "gb64_toolButton_5");
    name->setText(QStringLiteral("Trois"));
    click(dialog, "gb64_toolButton_5");
    // Case counts: a name that differs by its capital letter is a profile of its own. The one
    // added last becomes the selected one.
    QCOMPARE(profileNames(dialog), (QStringList{"défaut", "Défaut", "Trois"}));
    QCOMPARE(selector->currentIndex(), 2);
    // The selected profile follows the word.
    formWidget<QComboBox>(dialog, "gb65_comboBox_1")->setCurrentIndex(1);
    // Numeric maker 1 sets bit 3: 0x164 + 0x8 = 0x16C.
    QCOMPARE(dialog.confWord(), 0x16Cu);

    selector->setCurrentIndex(1);
    // The second profile kept the word it was added with, so the edit reached the third alone.
    QCOMPARE(dialog.confWord(), 0x164u);
    selector->setCurrentIndex(2);
    click(dialog, "gb64_toolButton_7");
    QCOMPARE(profileNames(dialog), (QStringList{"défaut", "Défaut"}));
    // Removing the last entry selects the one before it and loads its word.
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(dialog.confWord(), 0x164u);
    // Neither the first profile nor the last one left can go.
    selector->setCurrentIndex(0);
    click(dialog, "gb64_toolButton_7");
    selector->setCurrentIndex(1);
    // This click removes the second profile; the next one finds a single profile and must leave
    // it.
    click(dialog, "gb64_toolButton_7");
    click(dialog, "gb64_toolButton_7");
    QCOMPARE(profileNames(dialog), QStringList{"défaut"});
}

VYR_TEST_MAIN(TestConfigurator)
#include "tst_configurator.moc"
