// Parameters files and offline profiles: save and load through the file dialogs, what the
// connected sign keeps across a load, refused files and failed saves, a new profile, the mode
// shown on the "Revendeur" page and the firmware revision typed in debug mode.
#include "mainwindowaccess.h"

#include "aftyrec.h"
#include "clock.h"
#include "filedialogchoice.h"
#include "filesizelimit.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modeflags.h"
#include "requestwords.h"
#include "setvrec.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using Access = MainWindowTestAccess;

namespace {

// Compared differently: the load text only as the start of the box, since the window may add the
// reason after it, and the save text below as the whole box.
const char kLoadError[] = "Erreur de chargement des données";
const char kSaveError[] = "Erreur à l'enregistrement des données";
const char kAntennaText[] = "Les caractéristiques actuelles de l'antenne radar sont<br/>incompatibles";

// Answers the modal windows of one file operation: each file dialog chooses `path` (or is
// cancelled when it is empty), each message box is recorded and closed.
class FileRun : public QObject
{
public:
    explicit FileRun(const QString &path = QString())
        : m_path(path)
    {
        // The calls under test return only once their modal windows are closed, so the answer has
        // to come from a timer that fires in the event loop of the open window. Create the object
        // before the call that opens the dialog.
        connect(&m_poll, &QTimer::timeout, this, &FileRun::poll);
        m_poll.start(10);
    }
    QStringList fileDialogs() const { return m_fileDialogs; }
    QStringList boxes() const { return m_boxes; }
    // The name filter each file dialog had selected when it was answered.
    QStringList nameFilters() const { return m_nameFilters; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A modal window that is not on screen yet is left for the next tick, 10 ms later.
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Each poll that meets an open dialog adds an entry, so the lists count dialogs only
            // because the same poll also closes them. Tests that expect exactly one title depend
            // on this.
            m_fileDialogs << dialog->windowTitle();
            m_nameFilters << dialog->selectedNameFilter();
            // Title and filter are recorded before this exit, so a run without a path can still
            // tell which dialog was opened.
            if (m_path.isEmpty()) {
                dialog->reject();
                return;
            }
            chooseInFileDialog(dialog, m_path);
            // A save dialog would question an existing name or enter a folder of that name;
            // the user's confirmed choice is what matters here.
            QDialog *base = dialog; // the file dialog's own overrides are protected
            if (dialog->acceptMode() == QFileDialog::AcceptSave)
                base->done(QDialog::Accepted);
            else
                base->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_boxes << box->text();
            // A box without an Ok button, such as a question, is rejected instead, so it cannot
            // keep the test waiting.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        } else if (auto *other = qobject_cast<QDialog *>(modal)) {
            // Any other dialog is dismissed without a trace in the lists.
            other->reject();
        }
    }

    QString m_path;
    QTimer m_poll;
    QStringList m_fileDialogs;
    QStringList m_boxes;
    QStringList m_nameFilters;
};

// Whether a name filter such as "bin File (*.bin)" lists the file name.
bool filterLists(const QString &nameFilter, const QString &fileName)
{
    // Takes what stands between the first pair of parentheses: "bin File (*.bin)" gives "*.bin".
    // The split at spaces allows several patterns, and a filter without parentheses lists nothing.
    const QRegularExpressionMatch patterns = QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(nameFilter);
    return patterns.hasMatch()
           && QDir::match(patterns.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts), fileName);
}

// What a file or a sign holds that the tests look at.
struct SignValues
{
    QString name;
    QString firmware;
    QString radar; // "RM1", "AGD"
    ushort gain;
    ushort memoryModule;
    ushort minimumSpeed; // mode 1
};

// Writes the values into the frame alone; the pages keep what they show until mapFrameToGui() is
// called.
void apply(QorvFrame &frame, const SignValues &values)
{
    frame.setDeviceName(values.name);
    frame.setFirmwareRevision(values.firmware);
    frame.setRadarModel(values.radar);
    frame.gradrRecord()->setGain(values.gain);
    frame.setMemoryModuleModel(values.memoryModule);
    // setMinDisplaySpeed() takes no mode and writes into the frame's current one, so the frame
    // goes to mode 1 for that line and back afterwards. Without the way back, the caller's frame
    // would be left on mode 1.
    const int mode = frame.getMode();
    frame.setMode(1);
    frame.setvRecord()->setMinDisplaySpeed(values.minimumSpeed);
    frame.setMode(mode);
}

QString radarOf(const QorvFrame &frame)
{
    // For model index 2 the antenna is kept apart from the model name, so both are joined to
    // compare with a text such as "RM2". For other indexes the name is enough.
    return frame.getRadarModelIndex() == 2 ? frame.getRadarModelName() + frame.getAntennaModel()
                                           : frame.getRadarModelName();
}

// The two sets differ in every field, so a check on any one value tells whether it came from the
// file or from the sign.
const SignValues kFile = {"FILE SIGN", "450", "RM2", 65, 1, 35};
const SignValues kSign = {"ROAD SIGN", "460", "RM1", 120, 2, 25};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file; compare with
    // known, non-empty content to tell a loss.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestParameterFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void roundTripKeepsConnectedSign();
    void savedWithoutSuffixOpensAgain();
    void antennaCheck_data();
    void antennaCheck();
    void loadWithoutSignTakesFile();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void newProfile_data();
    void newProfile();
    void positionKeepsEditsOfShownMode();
    void manualRevision_data();
    void manualRevision();
    void fileButtonsOncePerClick_data();
    void fileButtonsOncePerClick();
    void positionOncePerChangeAfterLanguageChanges();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    QString path(const QString &name) const { return QDir(QORV_CONFIGDIR()).filePath(name); }
    // Writes a parameters file holding `values` on a model of its own.
    void writeParametersFile(const QString &file, const SignValues &values);
    // The model and the pages of a sign read from a connected sign (or none, revision 0).
    void showSign(const SignValues &values, int revision);
    void changeLanguageTwice();

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestParameterFiles::initTestCase()
{
    // Fixed time and shortened delays are static settings of VyrClock, not of this window;
    // cleanupTestCase() puts the delay scale back to 1.0.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    VyrClock::setDelayScale(0.2);
    MessageCapture quiet;
    // One window serves all the tests, so init() has to bring its flags, model and pages back to a
    // known state. It is created in French because the expected titles and messages are French.
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestParameterFiles::init()
{
    MessageCapture quiet;
    QORV_DEBUGMODE() = false;
    Access::offlineProfile(*m_window) = false;
    // The model is reset first and the pages are filled from it afterwards; the other way round
    // they would still show the previous test's values.
    frame().init();
    m_window->mapFrameToGui(&frame());
}

void TestParameterFiles::cleanup()
{
    MessageCapture quiet;
    // Qt Test runs cleanup() after a failed test too, so a test that stops halfway leaves neither
    // a connected sign nor debug mode to the next one.
    closeSign(m_window.get(), m_sign);
    QORV_DEBUGMODE() = false;
}

void TestParameterFiles::cleanupTestCase()
{
    MessageCapture quiet;
    // Destroyed here rather than with the test object, so that messages logged during destruction
    // still fall into the capture.
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

void TestParameterFiles::writeParametersFile(const QString &file, const SignValues &values)
{
    MessageCapture quiet;
    // A separate model, so that writing the file changes neither the window's model nor its pages.
    QorvFrame model;
    apply(model, values);
    // A failed QVERIFY returns from this helper only; the calling test goes on with its next line,
    // although it is already marked as failed.
    QVERIFY(model.fSave(file));
}

void TestParameterFiles::showSign(const SignValues &values, int revision)
{
    MessageCapture quiet;
    if (revision > 0) {
        m_sign.reset(new SimulatedSign(SimulatedSign::V4));
        QVERIFY(m_sign->isValid());
        SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
        SimulatedSignRules::setRevision(*m_sign, revision);
        QVERIFY(openSign(*m_window, *m_sign));
    }
    // Applied after the connection, so these values replace whatever opening the sign put into the
    // model.
    apply(frame(), values);
    // The model must agree with the simulated sign's revision, which may differ from the text in
    // `values`: antennaCheck() shows kSign, firmware "460", on signs of revision 450 and 137.
    if (revision > 0)
        frame().setFirmwareRevision(QString::number(revision));
    m_window->mapFrameToGui(&frame());
    // Forgets the requests made while connecting, so that requests() later holds only what the
    // tested operation sent.
    if (m_sign)
        m_sign->clearRecords();
}

void TestParameterFiles::changeLanguageTwice()
{
    MessageCapture quiet;
    for (int change = 0; change < 2; ++change) {
        // sendEvent() delivers at once and does not take ownership, so an event on the stack will
        // do. Two changes are sent because a handler that connects its signals again each time
        // would then answer one click several times.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_window.get(), &languageChange);
    }
}

void TestParameterFiles::roundTripKeepsConnectedSign()
{
    // The file's side, saved from the pages.
    SignValues saved = kFile;
    // The simulated sign reports the antenna "RM1". With kFile's "RM2" the load further down would
    // end in the incompatible antenna box, as in antennaCheck().
    saved.radar = "RM1";
    showSign(saved, 0);
    const QString file = path("roundtrip.bin");
    {
        FileRun run(file);
        MessageCapture quiet;
        m_window->saveFrame();
        QCOMPARE(run.fileDialogs(), QStringList{"Enregistrer les paramètres..."});
        QVERIFY(run.boxes().isEmpty());
    }
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(m_window->getFile(1), file);

    // The connected sign, with its own identity and display hardware.
    showSign(kSign, 460);
    // SignValues has no fields for the text device, so its model and revision are set by hand,
    // after showSign() has filled the rest.
    frame().aftyRecord()->setTextDeviceModel(QStringLiteral("JU"));
    frame().aftyRecord()->setTextDeviceRevision(QStringLiteral("0203"));
    {
        FileRun run(file);
        MessageCapture quiet;
        m_window->loadParameters();
        QCOMPARE(run.fileDialogs(), QStringList{"Charger les paramètres"});
        QCOMPARE(run.boxes(), QStringList());
    }
    // At revision 460 the load asks the sign for its antenna before it takes the file's radar
    // settings; antennaCheck() covers the revisions that are not asked.
    QVERIFY(commandWords(m_sign->requests()).contains("GRDRM"));
    // From here to the text device revision, the values must still be the sign's: firmware 460 and
    // not the file's 450, memory module 2 and not 1.
    QCOMPARE(frame().getFirmwareRevision(), QString("460"));
    QCOMPARE(frame().getMemoryModuleModel(), kSign.memoryModule);
    QCOMPARE(frame().getTextDeviceModel(), QString("JU"));
    QCOMPARE(frame().getTextDeviceRevision(), QString("0203"));
    // The settings come from the file: the name, and 35 instead of the sign's 25 for mode 1. Names
    // are trimmed because the model can pad them with spaces.
    QCOMPARE(frame().getDeviceName().trimmed(), QString(kFile.name));
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1), kFile.minimumSpeed);
    QCOMPARE(m_window->gb9_lineEdit_ident->text().trimmed(), QString(kFile.name));
    // A successful load switches the offline profile on even while a sign is connected.
    QVERIFY(Access::offlineProfile(*m_window));
}

// A name typed without ".bin" is saved with it: the open dialog's filter lists the file, and
// it loads back.
void TestParameterFiles::savedWithoutSuffixOpensAgain()
{
    showSign(kFile, 0);
    const QString typed = path("CARREFOUR-NORD");
    const QString written = typed + QStringLiteral(".bin");
    // Removes what an earlier run may have left, so that the file found after the save was written
    // by this save.
    QFile::remove(written);
    {
        FileRun run(typed);
        MessageCapture quiet;
        m_window->saveFrame();
        QCOMPARE(run.boxes(), QStringList());
    }
    QVERIFY(!QFile::exists(typed));
    QVERIFY(QFileInfo(written).isFile());
    QCOMPARE(m_window->getFile(1), written);

    // Clears the model and the pages, so that the name and speed checked at the end can only come
    // from the file.
    frame().init();
    m_window->mapFrameToGui(&frame());
    {
        FileRun run(written);
        MessageCapture quiet;
        m_window->loadParameters();
        QCOMPARE(run.fileDialogs(), QStringList{"Charger les paramètres"});
        // value(0) gives an empty string when no dialog was answered; filterLists() then returns
        // false and the check fails instead of reading past the list.
        QVERIFY2(filterLists(run.nameFilters().value(0), QFileInfo(written).fileName()),
                 qPrintable(run.nameFilters().value(0)));
        QCOMPARE(run.boxes(), QStringList());
    }
    QCOMPARE(frame().getDeviceName().trimmed(), QString(kFile.name));
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1), kFile.minimumSpeed);
}

void TestParameterFiles::antennaCheck_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<bool>("refused");
    // The simulated sign reports the antenna "RM1".
    QTest::newRow("another antenna") << 450 << true;
    QTest::newRow("firmware without GRDRM") << 137 << false;
}

void TestParameterFiles::antennaCheck()
{
    QFETCH(int, revision);
    QFETCH(bool, refused);
    const QString file = path("antenna.bin");
    writeParametersFile(file, kFile);
    showSign(kSign, revision);

    // Declared outside the inner block because the boxes are read after the load, once the message
    // capture has ended.
    FileRun run(file);
    {
        MessageCapture quiet;
        m_window->loadParameters();
    }
    QCOMPARE(run.boxes().size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(run.boxes().first().startsWith(kAntennaText), qPrintable(run.boxes().first()));
    // Revisions from 140 on are asked for their antenna. The 450 row is asked, answers "RM1"
    // against the file's "RM2" and is refused; the 137 row is not asked and takes the file's radar
    // without a box.
    QCOMPARE(commandWords(m_sign->requests()).contains("GRDRM"), revision >= 140);
    QCOMPARE(radarOf(frame()), QString(refused ? kSign.radar : kFile.radar));
    QCOMPARE(frame().gradrRecord()->getGain(), refused ? kSign.gain : kFile.gain);
    QCOMPARE(frame().getFirmwareRevision(), QString::number(revision));
    // The refusal covers the radar settings only: radar and gain (120) stay the sign's, while the
    // minimum speed becomes the file's 35 in both rows.
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1), kFile.minimumSpeed);
}

void TestParameterFiles::loadWithoutSignTakesFile()
{
    const QString file = path("offline.bin");
    writeParametersFile(file, kFile);
    showSign(kSign, 0);

    FileRun run(file);
    {
        MessageCapture quiet;
        m_window->loadParameters();
    }
    QCOMPARE(run.boxes(), QStringList());
    // Without a sign there is no identity to protect, so firmware, radar and gain are all taken
    // from the file; in roundTripKeepsConnectedSign() the firmware stays the sign's.
    QCOMPARE(frame().getFirmwareRevision(), QString(kFile.firmware));
    QCOMPARE(radarOf(frame()), QString(kFile.radar));
    QCOMPARE(frame().gradrRecord()->getGain(), kFile.gain);
    QCOMPARE(frame().getDeviceName().trimmed(), QString(kFile.name));
    QVERIFY(Access::offlineProfile(*m_window));
}

void TestParameterFiles::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("thresholdOfModeOne"); // written into a good file when not 0

    QByteArray incompatible;
    QDataStream header(&incompatible, QIODevice::WriteOnly);
    // The row holds these eight bytes and nothing after them, so the refusal must come from the
    // header, before any setting is read.
    header << qint32(0xA0B0C0D0) << qint32(3);
    QTest::newRow("revision 3") << incompatible << "INTERRUPTION DU CHARGEMENT" << 0;
    // Filled in by the test: the first bytes of a good file.
    QTest::newRow("truncated") << QByteArray() << kLoadError << 0;
    // A good file but for a speed no sign takes: the box names the field.
    QTest::newRow("threshold out of range")
        << QByteArray()
        << QString::fromUtf8("Erreur de chargement des données\n\nLe fichier n'a pas été chargé : la vitesse "
                             "changement de couleur du mode 1 vaut 32767, hors de 0 à 255.")
        << 32767;
}

void TestParameterFiles::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, boxText);
    QFETCH(int, thresholdOfModeOne);
    const QString file = path("refused.bin");
    // Empty bytes mark the rows that start from a good file; the "revision 3" row brings its own
    // content and is written as it is.
    if (bytes.isEmpty()) {
        writeParametersFile(file, kFile);
        bytes = readAll(file);
        // Magic and revision, the name (16 characters) and the firmware (3), the mode, then
        // mode 1's number and its threshold.
        const int threshold = 8 + (4 + 2 * 16) + (4 + 2 * 3) + 2 + 2;
        // QDataStream writes a QString as a 4-byte length and two bytes per character. The offset
        // is therefore 8 + 36 + 10 + 2 + 2 = 58, and must be worked out again if a field is added
        // before the threshold.
        if (thresholdOfModeOne == 0) {
            // Sixty bytes end just behind the threshold at 58 and 59: the header and first fields
            // are readable, then the data runs out. A load that wrote into the model while reading
            // would leave the file's name there.
            bytes = bytes.left(60);
        } else {
            // High byte first, the default order of QDataStream: 32767 becomes 0x7F at offset 58
            // and 0xFF at 59.
            bytes[threshold] = char(thresholdOfModeOne >> 8);
            bytes[threshold + 1] = char(thresholdOfModeOne & 0xFF);
        }
    }
    {
        // The block closes the file, and so flushes it, before the window opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), qint64(bytes.size()));
    }
    showSign(kSign, 0);
    // Read before the load, to prove that the page as well as the model is left alone.
    const int pageSpeed = m_window->gb5_spinBox_1->value();

    FileRun run(file);
    {
        MessageCapture quiet;
        m_window->loadParameters();
    }
    QCOMPARE(run.boxes().size(), 1);
    QVERIFY2(run.boxes().first().startsWith(boxText), qPrintable(run.boxes().first()));
    QCOMPARE(frame().getDeviceName().trimmed(), QString(kSign.name));
    QCOMPARE(frame().getFirmwareRevision(), QString(kSign.firmware));
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1), kSign.minimumSpeed);
    QCOMPARE(m_window->gb9_lineEdit_ident->text().trimmed(), QString(kSign.name));
    QCOMPARE(m_window->gb5_spinBox_1->value(), pageSpeed);
    // The flag also stays off; only a load that succeeds turns it on.
    QVERIFY(!Access::offlineProfile(*m_window));
}

void TestParameterFiles::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("a folder where the file goes") << true;
    QTest::newRow("the disk fills up") << false;
}

void TestParameterFiles::failedSaveKeepsOldFile()
{
    QFETCH(bool, folderInTheWay);
    const QString file = path(folderInTheWay ? "taken.bin" : "full.bin");
    const QByteArray previous(32, 'p');
    if (folderInTheWay) {
        // mkpath() also succeeds when the folder already exists, so one left by an earlier run
        // does no harm.
        QVERIFY(QDir().mkpath(file));
    } else {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(previous);
    }

    FileRun run(file);
    {
        MessageCapture quiet;
        // Large enough for the settings the save remembers, too small for a parameters file.
        std::unique_ptr<FileSizeLimit> limit(folderInTheWay ? nullptr : new FileSizeLimit(1024));
        // The limit, when there is one, lasts until the end of this block, so it is lifted before
        // the checks read the file again.
        m_window->saveFrame();
    }
    // The whole list is compared: one box, with this text and nothing added.
    QCOMPARE(run.boxes(), QStringList{kSaveError});
    if (folderInTheWay)
        QVERIFY(QFileInfo(file).isDir());
    else
        QCOMPARE(readAll(file), previous);
}

void TestParameterFiles::newProfile_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedName"); // empty: no profile made
    // Accepted, but a name made of spaces only counts as no name, so the result is the same as a
    // cancel.
    QTest::newRow("blank") << true << "      " << QString();
    QTest::newRow("cancelled") << false << "NEW SIGN" << QString();
    QTest::newRow("named") << true << "  NEW SIGN  " << "NEW SIGN";
}

void TestParameterFiles::newProfile()
{
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, expectedName);
    showSign(kSign, 0);

    QString proposed;
    QString title;
    // The callback runs inside the createFrame call and writes to the locals above by reference,
    // so they must be declared before it.
    ModalAnswer answer([&](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        if (!input) {
            ModalAnswer::press(modal, QMessageBox::Cancel);
            return;
        }
        // Read before the typed text replaces it; the proposal is padded with spaces to 16
        // characters.
        proposed = input->textValue();
        input->setTextValue(typed);
        accept ? input->accept() : input->reject();
    });
    {
        MessageCapture quiet;
        // Called by name through the meta-object, which returns false, and fails the test, if the
        // window has no such slot.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "createFrame"));
    }
    QCOMPARE(answer.title(), QString("Création radar"));
    QCOMPARE(proposed, QString("VASKTEL         "));
    const bool made = !expectedName.isEmpty();
    QCOMPARE(Access::offlineProfile(*m_window), made);
    QCOMPARE(frame().getDeviceName().trimmed(), made ? expectedName : QString(kSign.name));
    // A new profile starts from the factory defaults.
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1),
             made ? QorvFrame::modeDefaults(1)->minDisplaySpeed : kSign.minimumSpeed);
    QCOMPARE(m_window->gb9_lineEdit_ident->text().trimmed(), made ? expectedName : QString(kSign.name));
}

void TestParameterFiles::positionKeepsEditsOfShownMode()
{
    MessageCapture quiet;
    m_window->tab2_comboBox_position->setCurrentIndex(0);
    QCOMPARE(frame().getMode(), 1);
    m_window->gb5_spinBox_1->setValue(33);
    m_window->gb6_spinBox_1->setValue(44);
    m_window->gb7_spinBox_2->setValue(17);
    // Noted before the position changes, to check later that the fields show mode 2's own value
    // and not mode 1's 33.
    const ushort modeTwoMinimum = frame().setvRecord()->getMinDisplaySpeed(2);

    // Changing the position first stores the shown fields into the mode being left, then fills
    // them from the new one. In the other order the edits 33, 44 and 17 would be lost or land in
    // mode 2.
    m_window->tab2_comboBox_position->setCurrentIndex(1);
    QCOMPARE(frame().getMode(), 2);
    QCOMPARE(frame().setvRecord()->getMinDisplaySpeed(1), ushort(33));
    QCOMPARE(frame().setvRecord()->getSpeedDisplayDuration(1), ushort(17));
    // getMsgDisplaySpeed() is read with the model on mode 1, unlike the getters above, which are
    // given the mode. Mode 2 is put back before the pages are used again.
    frame().setMode(1);
    QCOMPARE(frame().getMsgDisplaySpeed(1), ushort(44));
    frame().setMode(2);
    QCOMPARE(m_window->gb5_spinBox_1->value(), int(modeTwoMinimum));

    m_window->tab2_comboBox_position->setCurrentIndex(0);
    QCOMPARE(m_window->gb5_spinBox_1->value(), 33);
    QCOMPARE(m_window->gb6_spinBox_1->value(), 44);
    QCOMPARE(m_window->gb7_spinBox_2->value(), 17);
}

void TestParameterFiles::manualRevision_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("portOpenAfterwards");
    QTest::addColumn<bool>("taken");
    QTest::newRow("debug mode, no port") << true << false << true;
    QTest::newRow("debug mode, then a port opened") << true << true << false;
    QTest::newRow("outside debug mode") << false << false << false;
}

void TestParameterFiles::manualRevision()
{
    QFETCH(bool, debug);
    QFETCH(bool, portOpenAfterwards);
    QFETCH(bool, taken);
    showSign(kSign, 0);
    MessageCapture quiet;
    // Switched on without a port, debug mode hooks the firmware field; switched off again
    // the hook stays, and the slot itself refuses.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "debugMode"));
    // Each call toggles the mode, so the second one switches it off again.
    if (!debug)
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "debugMode"));
    QCOMPARE(QORV_DEBUGMODE(), debug);
    // The port is opened after the field was hooked, so the slot has to look at the port when
    // Enter is pressed, not only when debug mode starts.
    if (portOpenAfterwards) {
        m_sign.reset(new SimulatedSign(SimulatedSign::V4));
        QVERIFY(m_sign->isValid());
        QVERIFY(openSign(*m_window, *m_sign));
    }

    m_window->gb9_lineEdit_firmware->setText(QStringLiteral("512"));
    // setText() does not emit returnPressed(), so the signal is emitted by hand, as the Enter key
    // would do.
    QVERIFY(QMetaObject::invokeMethod(m_window->gb9_lineEdit_firmware, "returnPressed"));
    QCOMPARE(frame().getFirmwareRevision(), QString(taken ? "512" : kSign.firmware));
}

void TestParameterFiles::fileButtonsOncePerClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    for (const char *page : {"tb1", "tb2", "tb3"}) {
        QTest::newRow(qPrintable(QString("%1 open").arg(page)))
            << QString("%1_toolButton_1").arg(page) << "Charger les paramètres";
        QTest::newRow(qPrintable(QString("%1 save").arg(page)))
            << QString("%1_toolButton_2").arg(page) << "Enregistrer les paramètres...";
    }
    // These rows hold action texts instead of object names. The "&" of the shortcut letter belongs
    // to text() and has to be written here too.
    QTest::newRow("menu open") << "&Ouvrir" << "Charger les paramètres";
    QTest::newRow("menu save") << "Enregi&strer" << "Enregistrer les paramètres...";
    QTest::newRow("tool bar open") << "Ouvrir un fichier de paramètres" << "Charger les paramètres";
    QTest::newRow("tool bar save") << "Sauvegarder la configuration" << "Enregistrer les paramètres...";
}

void TestParameterFiles::fileButtonsOncePerClick()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    changeLanguageTwice();

    // Without a path each dialog is recorded and cancelled, so no file is read or written.
    FileRun run;
    MessageCapture quiet;
    // The button is looked up by object name; a row that names no tool button falls through to the
    // actions, searched by their text.
    if (auto *toolButton = m_window->findChild<QToolButton *>(button)) {
        // The functionality check locks the page tool bars without a sign.
        toolButton->setEnabled(true);
        toolButton->click();
    } else {
        QAction *found = nullptr;
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (action->text() == button)
                found = action;
        }
        QVERIFY(found);
        // trigger() does nothing on a disabled action.
        found->setEnabled(true);
        found->trigger();
    }
    // A signal connected twice would open the dialog twice and put two titles in the list.
    QCOMPARE(run.fileDialogs(), QStringList{title});
}

void TestParameterFiles::positionOncePerChangeAfterLanguageChanges()
{
    changeLanguageTwice();
    MessageCapture log;
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "newProfil"));
    // One direct call gives the number of lines that a single run logs; the position change below
    // is measured against it, so the test does not fix that number.
    const int perCall = log.lines().filter("Protocol to map. CurrentMode").size();
    QVERIFY(perCall > 0);
    log.clear();
    // The modulo keeps the index within the seven positions and always gives another one than the
    // current, as setCurrentIndex() signals nothing when the index stays the same.
    m_window->tab2_comboBox_position->setCurrentIndex((m_window->tab2_comboBox_position->currentIndex() + 1) % 7);
    QCOMPARE(log.lines().filter("Protocol to map. CurrentMode").size(), perCall);
}

VYR_WINDOW_TEST_MAIN(TestParameterFiles)
#include "tst_parameterfiles.moc"
