// Reading a sign and sending its parameters back unchanged: every set request carries the
// values the sign holds, except where a rule computes a value on the way back. A value that
// was not read is not sent, and the window says which; the success is told only once the
// sign's values were read back.
#include "mainwindowaccess.h"

#include "clock.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalboxes.h"
#include "requestwords.h"
#include "simulatedsignrules.h"
#include "spyrec.h"
#include "windowtestmain.h"

#include <QSpinBox>

#include <functional>
#include <memory>

using Access = MainWindowTestAccess;
using Overrides = QList<QPair<QByteArray, QByteArray>>;
Q_DECLARE_METATYPE(Overrides)

namespace {

constexpr double kDelayScale = 0.2;
const char kSuccessText[] = "Le matériel a été correctement configuré";
const char kNotSentStart[] = "Ces paramètres n'ont pas été envoyés";
const char kReadBackText[] = "Les paramètres ont été transmis, mais leur relecture a échoué :\nles valeurs du matériel "
                             "n'ont pas pu être vérifiées.";
const char kSpyText[] = "Ce radar est paramétré en mode espion.\n\nLes statistiques de vitesse sont enregistrées mais "
                        "ne sont pas affichées pour le public.\n";

const char kNotRead[] = "Ces paramètres n'ont pas été envoyés : le matériel ne les a pas donnés à la lecture et ils "
                        "n'ont été ni chargés, ni réinitialisés, ni modifiés depuis.\n\n";
const char kHeldBack[] = "Ces paramètres ont été lus, mais n'ont pas été envoyés : ils portent aussi la valeur de "
                         "« %1 », que le matériel n'a pas donnée à la lecture.\n\n";

// A list of names as the window's boxes give it.
QString list(const QStringList &names)
{
    return QStringLiteral("- ") + names.join(QStringLiteral("\n- "));
}

// The names of the speeds of the display modes first to last.
QStringList speedNames(int first, int last)
{
    QStringList names;
    for (int mode = first; mode <= last; ++mode)
        names << (mode == 4 || mode == 5 ? QStringLiteral("Seuils de vitesse Custom (mode %1)")
                                         : QStringLiteral("Seuils de vitesse (mode %1)"))
                     .arg(mode);
    return names;
}

// The intermediate speed of each position as an older sign gives it: an absolute speed, above
// the threshold of 50 that the speeds answer gives every mode.
const QByteArray kV4Tricolour = "OK-TRIC-55-55-56-56-57-57-58-0\r";

// The fields of a request or an answer after its first `skip` ones.
QList<QByteArray> fieldsOf(QByteArray text, int skip)
{
    text.replace('\r', QByteArray());
    return text.split('-').mid(skip);
}

int number(const QByteArray &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : -1000;
}

// A field of the form "key:value" as two numbers, whatever their padding.
QList<QByteArray> pairOf(const QByteArray &field)
{
    const QList<QByteArray> parts = field.split(':');
    QList<QByteArray> values;
    for (const QByteArray &part : parts)
        values << QByteArray::number(number(part));
    return values;
}

} // namespace

class TestSentValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sendUnchanged_data();
    void sendUnchanged();
    void unreadRecordNotSent_data();
    void unreadRecordNotSent();
    void unreadRecordSentOnceChanged_data();
    void unreadRecordSentOnceChanged();
    void editWithoutRead();
    void readBackRefused_data();
    void readBackRefused();
    void notSentSaysWhy_data();
    void notSentSaysWhy();
    void spyModeShownAndSentBack_data();
    void spyModeShownAndSentBack();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    void startSign(int revision, const Overrides &overrides);
    void readSign(QStringList *boxes = nullptr);
    // The requests of the last send, before its read-back (which starts with GAFTY).
    Words sentRequests() const;
    // Compares the values of every set request with those the sign holds.
    void compareWithSign(const Words &sent);
    QByteArray held(const QByteArray &request) const { return m_held.value(request); }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
    QMap<QByteArray, QByteArray> m_held;
};

void TestSentValues::initTestCase()
{
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestSentValues::init()
{
    VyrClock::setDelayScale(kDelayScale);
    VyrClock::advance(60000);
    MessageCapture quiet;
    frame().init();
    m_window->mapFrameToGui(&frame());
    Access::audit(*m_window)->clearHistory();
}

void TestSentValues::cleanup()
{
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
}

void TestSentValues::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

// The sign of `revision`, answering what `overrides` give instead of the common rules.
void TestSentValues::startSign(int revision, const Overrides &overrides)
{
    const SimulatedSign::Model model = revision > 499 ? SimulatedSign::V5 : SimulatedSign::V4;
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, model);
    SimulatedSignRules::setRevision(*m_sign, revision);
    m_held.clear();
    for (const auto &rule : SimulatedSignRules::parameterRules(model))
        m_held.insert(rule.first, rule.second);
    m_held.insert("GIDEN", "OK-IDEN-" + QByteArray::number(revision) + "-SIGN 1\r");
    Overrides all = overrides;
    if (model == SimulatedSign::V4)
        all.prepend({"GTRIC", kV4Tricolour});
    for (const auto &rule : all) {
        m_sign->addRule(rule.first, rule.second);
        m_held.insert(rule.first, rule.second);
    }
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QString::number(revision));
    frame().setAntennaDetected(true);
    m_sign->clearRecords();
}

void TestSentValues::readSign(QStringList *boxes)
{
    ModalBoxes answered;
    MessageCapture quiet;
    m_window->getFrame(false);
    if (boxes)
        *boxes = answered.boxes();
    m_sign->clearRecords();
}

Words TestSentValues::sentRequests() const
{
    const Words requests = m_sign->requests();
    const int readBack = requests.indexOf("GAFTY", 1);
    return readBack < 0 ? requests : requests.mid(0, readBack);
}

void TestSentValues::compareWithSign(const Words &sent)
{
    const bool v5 = frame().isV5Firmware();
    for (const QByteArray &request : sent) {
        const QByteArray word = commandWord(request);
        QList<QByteArray> values;
        QList<QByteArray> holds;
        if (word == "GIDEN" || word == "GFWRV") {
            continue; // the revision read again before the send
        } else if (word.startsWith("ADMIN$SETV") || (word.startsWith("SETV") && word != "SETVI")) {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GETV" + word.right(1)), 2);
        } else if (word == "SETVI") {
            values = fieldsOf(request, 2);
            holds = fieldsOf(held("GETVI-" + fieldsOf(request, 1).value(0)), 3);
            // V5 speeds end with two fields worked out from the speeds, where the answer gives
            // the warning margin and 0: the colour change plus the margin, then the threshold
            // less one. A tricolour sign's threshold is the colour change plus the margin.
            const bool tricolour = fieldsOf(held("GTRIC"), 2).value(0) == "1";
            const int colourChange = number(holds.value(0)) + 1;
            const int margin = number(holds.value(15));
            const int threshold = tricolour ? colourChange + margin : colourChange;
            holds[15] = QByteArray::number(colourChange + margin).rightJustified(3, '0');
            holds[16] = QByteArray::number(threshold - 1).rightJustified(3, '0');
        } else if (word == "STRIC") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GTRIC"), 2);
        } else if (word == "ADMIN$SCOMM") {
            // The bus levels travel behind their port names: the same levels.
            for (const QByteArray &field : fieldsOf(request, 1))
                values << field.mid(3);
            holds = fieldsOf(held("GCOMM"), 2);
        } else if (word == "ADMIN$SPOWR" || word == "SPOWR") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GPOWR"), 2);
        } else if (word == "SAFPW") {
            // The first field is the low battery threshold of the power answer; the display
            // power answer's own first field is never read.
            values = fieldsOf(request, 1);
            holds = {fieldsOf(held("GPOWR"), 2).value(1), fieldsOf(held("GAFPW"), 2).value(1)};
        } else if (word == "SMODE") {
            // Whether the time-slot display blinks comes from the calendar link of the local
            // database (none here), not from the sign: of the flash keyword only its second
            // part, scheduled (S) or always (A), is the sign's.
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GMODE"), 2);
            values[2] = values[2].right(1);
            holds[2] = holds[2].right(1);
        } else if (word == "STIME") {
            continue; // the computer's clock, not a value of the sign
        } else if (word == "SRADR") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GRADR"), 2);
            // V5 firmware takes the gain twice; the answer's second gain is not sent back.
            if (v5)
                holds[1] = holds[0];
        } else if (word == "SIDEN") {
            // The name goes padded with blanks to its sixteen characters.
            values = {request.mid(6).trimmed()};
            holds = {fieldsOf(held("GIDEN"), 3).join('-').trimmed()};
        } else if (word == "SAFDL") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GAFDL"), 2);
            // V5 firmware takes the shutdown delay alone; the power-on display time it gives
            // is not sent back.
            if (v5)
                holds = holds.mid(0, 1);
        } else if (word == "SMSPY") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("GMSPY"), 2);
            // V5 firmware takes the spy mode alone; the frequency it gives is not sent back.
            if (v5)
                holds = holds.mid(0, 1);
        } else if (word == "SPLHR" || word == "SAFLM" || word == "SANLM" || word == "SDYNA"
                   || word == "SFLSH" || word == "SAMBR" || word == "SPNTS") {
            values = fieldsOf(request, 1);
            holds = fieldsOf(held("G" + word.mid(1)), 2);
        } else if (word == "SOFST") {
            // The sign of a zero offset is a matter of form: "M0" and "P00" are both 0.
            auto offset = [](QByteArray text) {
                const int sign = text.startsWith('M') ? -1 : 1;
                return QByteArray::number(sign * number(text.mid(1)));
            };
            values = {offset(fieldsOf(request, 1).value(0))};
            holds = {offset(fieldsOf(held("GOFST"), 2).value(0))};
        } else if (word == "STATS-SDR" || word == "STATS-SCONF") {
            values = fieldsOf(request, 2);
            holds = fieldsOf(held(word == "STATS-SDR" ? "STATS-GDR" : "STATS-GCONF"), 3);
        } else if (word == "SAFTB") {
            // The points are zero-padded on the way to the sign.
            const QList<QByteArray> fields = fieldsOf(request, 1);
            const QByteArray curve = fields.mid(0, 3).join('-');
            const QList<QByteArray> answer = fieldsOf(held("GAFTB-" + curve), 5);
            for (const QByteArray &point : fields.mid(3))
                values << pairOf(point);
            for (const QByteArray &point : answer)
                holds << pairOf(point);
        } else if (word == "SAFTM") {
            continue; // flash images 7 to 9, rebuilt from the program's message list after SFLSH
        } else if (word == "STATS-GCONF") {
            continue; // the sign's configuration, read right before it is sent back
        } else if (word == "SSERV") {
            // The port is sent with five digits.
            auto address = [](const QByteArray &text) {
                const int colon = text.lastIndexOf(':');
                return QList<QByteArray>{text.left(colon), QByteArray::number(number(text.mid(colon + 1)))};
            };
            values = address(request.mid(6));
            holds = address(held("GSERV").mid(8).chopped(1));
        } else {
            QFAIL(qPrintable("no rule for " + request));
        }
        QVERIFY2(!holds.isEmpty(), request.constData());
        // Numbers are compared as numbers: their padding is a matter of form.
        for (QList<QByteArray> *list : {&values, &holds}) {
            for (QByteArray &field : *list) {
                if (number(field) != -1000)
                    field = QByteArray::number(number(field));
            }
        }
        QVERIFY2(values == holds,
                 qPrintable(QStringLiteral("%1: sent %2, the sign holds %3")
                                .arg(QString::fromLatin1(request), QString::fromLatin1(values.join(',')),
                                     QString::fromLatin1(holds.join(',')))));
    }
}

void TestSentValues::sendUnchanged_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<Overrides>("overrides");
    QTest::addColumn<QByteArray>("spy");
    QTest::newRow("214") << 214 << Overrides() << QByteArray("SMSPY-0-30");
    QTest::newRow("499") << 499 << Overrides() << QByteArray("SMSPY-0-30");
    QTest::newRow("509") << 509 << Overrides() << QByteArray("SMSPY-0");
    QTest::newRow("511") << 511 << Overrides() << QByteArray("SMSPY-0");
    // Spy mode 2, shown as "Oui", goes back as it was read.
    QTest::newRow("499, spy mode 2") << 499 << Overrides{{"GMSPY", "OK-MSPY-2-30\r"}} << QByteArray("SMSPY-2-30");
    QTest::newRow("509, spy mode 2") << 509 << Overrides{{"GMSPY", "OK-MSPY-2-30\r"}} << QByteArray("SMSPY-2");
    // A tricolour V5 sign whose mode 4, shown on the "Paramètres" page, has a warning margin
    // the page cannot show (its box stops at 30).
    QTest::newRow("511, tricolour, margin 40")
        << 511
        << Overrides{{"GTRIC", "OK-TRIC-1\r"},
                     {"GETVI-04", "OK-VI-4-049-008-121-000-010-030-050-070-090-198-15-11-04-15-02-040-000\r"}}
        << QByteArray("SMSPY-0");
}

void TestSentValues::sendUnchanged()
{
    QFETCH(int, revision);
    QFETCH(Overrides, overrides);
    QFETCH(QByteArray, spy);
    startSign(revision, overrides);
    QStringList readBoxes;
    readSign(&readBoxes);
    QCOMPARE(readBoxes.contains(QString::fromUtf8(kSpyText)), !spy.contains("-0"));

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    const Words sent = sentRequests();
    compareWithSign(sent);
    QVERIFY(sent.contains(spy));
    // Every record was read: all are sent, and the read-back confirms them (a spy mode is
    // told again as the pages show the sign read back).
    QStringList shown = boxes.boxes();
    shown.removeAll(QString::fromUtf8(kSpyText));
    QCOMPARE(shown, QStringList{QString::fromUtf8(kSuccessText)});
    QCOMPARE(m_sign->requests().value(sent.size()), QByteArray("GAFTY"));
}

void TestSentValues::unreadRecordNotSent_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<Overrides>("overrides");
    QTest::addColumn<Words>("notSent");
    QTest::addColumn<QStringList>("named");
    // V5 firmware refuses a gain answer without its second gain; the tricolour mode of the
    // sign still goes back as it was.
    QTest::newRow("511, gain refused") << 511 << Overrides{{"GRADR", "OK-RADR-008\r"}, {"GTRIC", "OK-TRIC-1\r"}}
                                       << Words{"SRADR"} << QStringList{"Gain du radar"};
    QTest::newRow("214, display mode refused") << 214 << Overrides{{"GMODE", "NO\r"}} << Words{"SMODE"}
                                               << QStringList{"Mode d'affichage"};
    // The power thresholds travel in two requests.
    QTest::newRow("214, power thresholds refused")
        << 214 << Overrides{{"GPOWR", "NO\r"}} << Words{"ADMIN$SPOWR", "SAFPW"}
        << QStringList{"Gestion d'alimentation", "Seuil batterie alternance niveau puissance"};
    // The intermediate speeds come from every mode's speeds.
    QTest::newRow("509, speeds of mode 3 refused")
        << 509 << Overrides{{"GETVI-03", "NO\r"}} << Words{"SETVI-03", "STRIC"}
        << QStringList{"Seuils de vitesse (mode 3)", "Vitesse intermédiaire (ambre)"};
    // The tricolour mode decides the speeds sent of every mode.
    QTest::newRow("499, tricolour refused")
        << 499 << Overrides{{"GTRIC", "NO\r"}}
        << Words{"ADMIN$SETV1", "ADMIN$SETV2", "ADMIN$SETV3", "SETV4", "SETV5", "ADMIN$SETV6", "ADMIN$SETV7", "STRIC"}
        << QStringList{"Seuils de vitesse (mode 1)", "Seuils de vitesse Custom (mode 4)", "Vitesse intermédiaire (ambre)"};
    QTest::newRow("511, one luminosity curve refused") << 511 << Overrides{{"GAFTB-N-1-H", "NO\r"}}
                                                       << Words{"SAFTB-N-1-H"} << QStringList{"Luminosité avancée (N-1-H)"};
    QTest::newRow("511, server list unanswered") << 511 << Overrides{{"GSERV", "\r"}} << Words{"SSERV"}
                                                 << QStringList{"Gestion liste serveurs GPRS"};
}

void TestSentValues::unreadRecordNotSent()
{
    QFETCH(int, revision);
    QFETCH(Overrides, overrides);
    QFETCH(Words, notSent);
    QFETCH(QStringList, named);
    startSign(revision, overrides);
    readSign();

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    const Words sent = sentRequests();
    for (const QByteArray &request : sent) {
        for (const QByteArray &word : notSent)
            QVERIFY2(!request.startsWith(word), request.constData());
    }
    // What was read goes back as the sign holds it.
    Words others;
    for (const QByteArray &request : sent) {
        const bool unread = std::any_of(notSent.begin(), notSent.end(),
                                        [&](const QByteArray &word) { return request.startsWith(word); });
        if (!unread)
            others << request;
    }
    compareWithSign(others);
    // The read-back went well; the window names what was not sent instead of the success.
    QCOMPARE(boxes.boxes().size(), 1);
    const QString box = boxes.boxes().first();
    QVERIFY2(box.startsWith(QString::fromUtf8(kNotSentStart)), qPrintable(box));
    for (const QString &name : named)
        QVERIFY2(box.contains(QStringLiteral("- ") + name), qPrintable(box));
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), box);
    QVERIFY(!boxes.boxes().contains(QString::fromUtf8(kSuccessText)));
}

void TestSentValues::unreadRecordSentOnceChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing changed") << QString() << QByteArray();
    QTest::newRow("the user types the gain") << "user" << QByteArray("SRADR-008-008");
    QTest::newRow("a factory reset") << "reset" << QByteArray();
    QTest::newRow("the user types another gain and back") << "back" << QByteArray();
}

// The gain answer refused, the pages show the program's gain: it goes to the sign only once
// someone gives it a value.
void TestSentValues::unreadRecordSentOnceChanged()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, sent);
    startSign(511, Overrides{{"GRADR", "OK-RADR-008\r"}});
    readSign();
    const int shown = m_window->gb9_spinBox_1->value();
    if (change == QLatin1String("user")) {
        m_window->gb9_spinBox_1->setValue(8);
    } else if (change == QLatin1String("back")) {
        m_window->gb9_spinBox_1->setValue(8);
        m_window->stackedWidget->setCurrentIndex(m_window->stackedWidget->currentIndex() == 3 ? 2 : 3);
        m_window->gb9_spinBox_1->setValue(shown);
    } else if (change == QLatin1String("reset")) {
        // The defaults do not hold a gain: it stays unknown.
        MessageCapture quiet;
        m_window->resetFactory();
    }

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    const Words requests = sentRequests();
    const auto gain = std::find_if(requests.begin(), requests.end(),
                                   [](const QByteArray &request) { return request.startsWith("SRADR"); });
    QCOMPARE(gain == requests.end() ? QByteArray() : *gain, sent);
    QCOMPARE(boxes.boxes().value(0).startsWith(QString::fromUtf8(kNotSentStart)), sent.isEmpty());
}

// A sign found without its read: the program's start made the factory defaults known, the
// user's edit makes the gain known; the rest of the sign is left as it is.
void TestSentValues::editWithoutRead()
{
    startSign(511, Overrides());
    {
        MessageCapture quiet;
        m_window->resetFactory();
    }
    m_window->gb9_spinBox_1->setValue(8);
    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    const Words sent = sentRequests();
    QVERIFY(sent.contains("SRADR-008-008"));
    QVERIFY(commandWords(sent).contains("SPOWR"));
    for (const char *word : {"STRIC", "SMSPY", "SSERV", "SAMBR", "SETVI"})
        QVERIFY2(!commandWords(sent).contains(word), word);
    QVERIFY(boxes.boxes().value(0).startsWith(QString::fromUtf8(kNotSentStart)));
}

void TestSentValues::readBackRefused_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("refused");
    QTest::newRow("214, display mode") << 214 << QByteArray("GMODE");
    QTest::newRow("511, speeds of mode 2") << 511 << QByteArray("GETVI-02");
    QTest::newRow("509, luminosity curve") << 509 << QByteArray("GAFTB-N-0-L");
}

// Everything sent was accepted, but answers of the read-back are refused with the line up:
// the sign's values could not be checked, and no success is told.
void TestSentValues::readBackRefused()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, refused);
    startSign(revision, Overrides());
    readSign();
    m_sign->addRule(refused, "NO\r");

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    compareWithSign(sentRequests());
    QVERIFY(m_sign->requests().contains(refused));
    QVERIFY(!boxes.boxes().contains(QString::fromUtf8(kSuccessText)));
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), QString::fromUtf8(kReadBackText));
    QCOMPARE(boxes.historyShown(), 1);
}

void TestSentValues::notSentSaysWhy_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<Overrides>("overrides");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Words>("notSent");
    // The speeds of every mode were read; what they also carry, the intermediate speed of a
    // tricolour sign, was not.
    QTest::newRow("499, tricolour refused")
        << 499 << Overrides{{"GTRIC", "NO\r"}}
        << QString::fromUtf8(kNotRead) + list({"Vitesse intermédiaire (ambre)"}) + QStringLiteral("\n\n")
               + QString::fromUtf8(kHeldBack).arg(QString::fromUtf8("Vitesse intermédiaire (ambre)"))
               + list(speedNames(1, 7))
        << Words{"ADMIN$SETV", "SETV", "STRIC"};
    // The intermediate speeds are worked out from the speeds of every mode.
    QTest::newRow("509, speeds of mode 3 refused")
        << 509 << Overrides{{"GETVI-03", "NO\r"}}
        << QString::fromUtf8(kNotRead) + list(speedNames(3, 3)) + QStringLiteral("\n\n")
               + QString::fromUtf8(kHeldBack).arg(speedNames(3, 3).value(0))
               + list({QString::fromUtf8("Vitesse intermédiaire (ambre)")})
        << Words{"SETVI-03", "STRIC"};
    QTest::newRow("511, gain refused") << 511 << Overrides{{"GRADR", "NO\r"}}
                                       << QString::fromUtf8(kNotRead) + list({"Gain du radar"}) << Words{"SRADR"};
}

// A send of the pages as the read left them: what the sign did not give is named as such, and
// what was read but carries an unread record is named apart, with the record that holds it
// back.
void TestSentValues::notSentSaysWhy()
{
    QFETCH(int, revision);
    QFETCH(Overrides, overrides);
    QFETCH(QString, text);
    QFETCH(Words, notSent);
    startSign(revision, overrides);
    readSign();

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    for (const QByteArray &request : sentRequests()) {
        for (const QByteArray &word : notSent)
            QVERIFY2(!request.startsWith(word), request.constData());
    }
    QCOMPARE(boxes.boxes(), QStringList{text});
    QCOMPARE(Access::audit(*m_window)->gb55_label_2->text(), text);
}

void TestSentValues::spyModeShownAndSentBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("choice"); // the user's clicks on the spy group, in order
    QTest::addColumn<bool>("shownOn");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("509, mode 2") << 509 << QByteArray("OK-MSPY-2-30\r") << QString() << true << QByteArray("SMSPY-2");
    QTest::newRow("499, mode 2") << 499 << QByteArray("OK-MSPY-2-30\r") << QString() << true
                                 << QByteArray("SMSPY-2-30");
    QTest::newRow("509, mode 1") << 509 << QByteArray("OK-MSPY-1-30\r") << QString() << true << QByteArray("SMSPY-1");
    QTest::newRow("509, mode 0") << 509 << QByteArray("OK-MSPY-0-30\r") << QString() << false << QByteArray("SMSPY-0");
    QTest::newRow("509, mode 2, the user chooses Non") << 509 << QByteArray("OK-MSPY-2-30\r") << "non" << true
                                                       << QByteArray("SMSPY-0");
    // Back on "Oui" before the send: the mode read.
    QTest::newRow("509, mode 2, Non then Oui") << 509 << QByteArray("OK-MSPY-2-30\r") << "non,oui" << true
                                               << QByteArray("SMSPY-2");
    QTest::newRow("509, mode 0, the user chooses Oui") << 509 << QByteArray("OK-MSPY-0-30\r") << "oui" << false
                                                       << QByteArray("SMSPY-1");
}

// Every spy mode but 0 shows "Oui"; the mode read goes back to the sign unless the user
// changes it.
void TestSentValues::spyModeShownAndSentBack()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, answer);
    QFETCH(QString, choice);
    QFETCH(bool, shownOn);
    QFETCH(QByteArray, sent);
    startSign(revision, Overrides{{"GMSPY", answer}});
    readSign();
    QCOMPARE(m_window->gb43_radioButton_1->isChecked(), shownOn);
    QCOMPARE(m_window->gb43_radioButton_2->isChecked(), !shownOn);
    for (const QString &click : choice.split(QLatin1Char(','), Qt::SkipEmptyParts))
        (click == QLatin1String("oui") ? m_window->gb43_radioButton_1 : m_window->gb43_radioButton_2)->click();

    ModalBoxes boxes;
    {
        MessageCapture quiet;
        m_window->transmitData();
    }
    const Words requests = sentRequests();
    const auto spy = std::find_if(requests.begin(), requests.end(),
                                  [](const QByteArray &request) { return request.startsWith("SMSPY"); });
    QCOMPARE(spy == requests.end() ? QByteArray() : *spy, sent);
    QVERIFY(boxes.boxes().contains(QString::fromUtf8(kSuccessText)));
}

VYR_WINDOW_TEST_MAIN(TestSentValues)
#include "tst_sentvalues.moc"
