// What the window says and marks around a change of what it shows: a sign in spy mode is told
// once per fill of the pages (a read, a send's read-back, a parameters file, a reset, a
// dialog's changes, a unit switch, a language change), after the fill's own messages, and
// never on a page change or a lost line; the page menu marks the page shown, however the
// page was changed.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modalboxes.h"
#include "modeflags.h"
#include "simulatedsignrules.h"
#include "spyrec.h"
#include "windowtestmain.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

constexpr double kDelayScale = 0.2;

const char kSpyText[] = "Ce radar est paramétré en mode espion.\n\nLes statistiques de vitesse sont enregistrées "
                        "mais ne sont pas affichées pour le public.\n";
const char kSuccessText[] = "Le matériel a été correctement configuré";
const char kLineLost[] = "La liaison avec le radar a été perdue.";
const QString kHistory = QString::fromLatin1(ModalBoxes::kHistory);

// The rows of the page menu that are selected.
QList<int> selectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

} // namespace

class TestPageNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void spyNoticeOncePerFill_data();
    void spyNoticeOncePerFill();
    void spyNoticeNeverOnPageChange();
    void spyNoticeAfterFailure_data();
    void spyNoticeAfterFailure();
    void spyNoticeNeverOnLostLine_data();
    void spyNoticeNeverOnLostLine();
    void menuMarksShownPage_data();
    void menuMarksShownPage();
    void spyNoticeNotOfLastSign_data();
    void spyNoticeNotOfLastSign();
    void rowsOfferedAfterLineEnd_data();
    void rowsOfferedAfterLineEnd();

private:
    QorvFrame &frame() { return Access::frame(*m_window); }
    // A sign in spy mode 1, read: the pages show it.
    void readSpySign(SimulatedSign::Model model = SimulatedSign::V5, int revision = 511);
    // The row of the summary page, shown with its row marked.
    void showSummaryPage();
    // The sign's line ends: "close" (closed by the user), "lost" (dropped while nothing
    // runs) or "read" (dropped during a read); the box a lost line gives is answered.
    void endLine(const QString &end);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestPageNotices::initTestCase()
{
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestPageNotices::init()
{
    VyrClock::setDelayScale(kDelayScale);
    VyrClock::advance(60000);
    MessageCapture quiet;
    frame().init();
    m_window->mapFrameToGui(&frame());
}

void TestPageNotices::cleanup()
{
    ModalBoxes boxes;
    MessageCapture quiet;
    closeSign(m_window.get(), m_sign);
    QORV_DEBUGMODE() = false;
    Access::offlineProfile(*m_window) = false;
}

void TestPageNotices::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    VyrClock::setDelayScale(1.0);
}

void TestPageNotices::readSpySign(SimulatedSign::Model model, int revision)
{
    m_sign.reset(new SimulatedSign(model));
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, model);
    SimulatedSignRules::setRevision(*m_sign, revision);
    m_sign->addRule("GMSPY", "OK-MSPY-1-30\r");
    ModalBoxes boxes;
    MessageCapture quiet;
    QVERIFY(openSign(*m_window, *m_sign));
    frame().setFirmwareRevision(QString::number(revision));
    frame().setAntennaDetected(true);
    m_window->getFrame(false);
    QCOMPARE(frame().spyRecord()->getSpyMode(), ushort(1));
    QCOMPARE(boxes.sequence(), QStringList{QString::fromUtf8(kSpyText)});
    m_sign->clearRecords();
}

void TestPageNotices::showSummaryPage()
{
    const int summary = m_window->menuRow(QString::fromUtf8("Synthèse"));
    QVERIFY(summary > 0);
    ModalBoxes boxes;
    MessageCapture quiet;
    m_window->listWidget->setCurrentRow(summary);
    QCOMPARE(m_window->stackedWidget->currentIndex(), summary);
    QCOMPARE(selectedRows(m_window->listWidget), QList<int>{summary});
}

void TestPageNotices::spyNoticeOncePerFill_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QStringList>("before"); // the fill's own messages, shown first
    QTest::newRow("read") << "read" << QStringList();
    QTest::newRow("send, then its read-back") << "send" << QStringList{QString::fromUtf8(kSuccessText)};
    QTest::newRow("parameters file") << "file" << QStringList();
    QTest::newRow("reset") << "reset" << QStringList();
    QTest::newRow("a dialog's changes") << "dialog" << QStringList();
    QTest::newRow("unit switch") << "unit" << QStringList{QStringLiteral("Voulez-vous effacer les statistiques ?\n")};
    QTest::newRow("language change") << "language" << QStringList();
}

void TestPageNotices::spyNoticeOncePerFill()
{
    QFETCH(QString, fill);
    QFETCH(QStringList, before);
    readSpySign();
    const QString file = QDir(QORV_CONFIGDIR()).filePath(QStringLiteral("spy.bin"));
    if (fill == QLatin1String("file"))
        QVERIFY(frame().fSave(file));

    ModalBoxes boxes(QStringLiteral("Non"));
    boxes.acceptInputs();
    boxes.chooseFile(file);
    MessageCapture quiet;
    if (fill == QLatin1String("read")) {
        m_window->getFrame(true);
    } else if (fill == QLatin1String("send")) {
        m_window->transmitData();
    } else if (fill == QLatin1String("file")) {
        m_window->loadParameters();
    } else if (fill == QLatin1String("reset")) {
        m_window->resetCustomer();
    } else if (fill == QLatin1String("dialog")) {
        m_window->speedOffset();
    } else if (fill == QLatin1String("unit")) {
        m_window->gb13_radioButton_2->click();
    } else {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_window.get(), &languageChange);
    }
    QCOMPARE(boxes.sequence(), before + QStringList{QString::fromUtf8(kSpyText)});
}

// Every page shown, and each position of the selector: the model is shown again each time,
// and that is no fill that tells the spy mode.
void TestPageNotices::spyNoticeNeverOnPageChange()
{
    readSpySign();
    ModalBoxes boxes;
    MessageCapture quiet;
    QListWidget *list = m_window->listWidget;
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden() && (list->item(row)->flags() & Qt::ItemIsEnabled))
                list->setCurrentRow(row);
            m_window->stackedWidget->setCurrentIndex(row);
            QCOMPARE(m_window->stackedWidget->currentIndex(), row);
        }
    }
    for (int position = 0; position < m_window->tab2_comboBox_position->count(); ++position)
        m_window->tab2_comboBox_position->setCurrentIndex(position);
    // A box would have been shown during the change that asked for it.
    QCOMPARE(boxes.sequence(), QStringList());
    QCOMPARE(m_window->gb43_radioButton_1->isChecked(), true);
}

void TestPageNotices::spyNoticeAfterFailure_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("refused"); // the request the sign refuses
    QTest::addColumn<QStringList>("sequence");
    const QString spy = QString::fromUtf8(kSpyText);
    QTest::newRow("read with a record refused") << "read" << QByteArray("GMODE") << QStringList{kHistory, spy};
    QTest::newRow("send whose read-back is refused") << "send" << QByteArray("GMODE") << QStringList{kHistory, spy};
    // A speed offset that cannot be sent ends the send before its read-back: the pages are
    // not filled again.
    QTest::newRow("send that fails") << "send" << QByteArray()
                                     << QStringList{QStringLiteral("Erreur interne - contactez votre revendeur"),
                                                    kHistory};
    // A spy mode the sign did not give is not told as the sign's.
    QTest::newRow("read with the spy mode refused") << "read" << QByteArray("GMSPY") << QStringList{kHistory};
}

// A failure is told first; the spy mode, when the sign gave it, after it.
void TestPageNotices::spyNoticeAfterFailure()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, refused);
    QFETCH(QStringList, sequence);
    readSpySign();
    if (refused.isEmpty())
        frame().setSpeedOffset(20);
    else
        m_sign->addRule(refused, "NO\r");
    ModalBoxes boxes;
    MessageCapture quiet;
    if (operation == QLatin1String("read"))
        m_window->getFrame(true);
    else
        m_window->transmitData();
    QVERIFY(refused.isEmpty() || m_sign->requests().contains(refused));
    QCOMPARE(boxes.sequence(), sequence);
}

void TestPageNotices::spyNoticeNeverOnLostLine_data()
{
    QTest::addColumn<QByteArray>("hangUpOn"); // empty: the line drops while nothing runs
    // GTEMP comes after the spy mode in the read.
    QTest::newRow("during a read") << QByteArray("GTEMP");
    QTest::newRow("while nothing runs") << QByteArray();
}

// A lost line is told at once, with nothing before it: the port closed shows the statistics
// page, which is no fill.
void TestPageNotices::spyNoticeNeverOnLostLine()
{
    QFETCH(QByteArray, hangUpOn);
    readSpySign();
    showSummaryPage();
    ModalBoxes boxes;
    MessageCapture quiet;
    if (hangUpOn.isEmpty()) {
        m_sign->hangUp();
        QTRY_VERIFY(!boxes.sequence().isEmpty());
    } else {
        m_sign->hangUpOn(hangUpOn);
        m_window->getFrame(true);
    }
    QCOMPARE(boxes.sequence().size(), 1);
    QVERIFY2(boxes.sequence().constFirst().startsWith(QString::fromUtf8(kLineLost)), qPrintable(boxes.sequence().join('|')));
}

void TestPageNotices::menuMarksShownPage_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("port closed") << "close";
    QTest::newRow("line lost, its box open") << "lost";
    QTest::newRow("new detection") << "detection";
}

// The window changes the page itself at times: the menu marks the page shown then too, also
// while the box that follows is open.
void TestPageNotices::menuMarksShownPage()
{
    QFETCH(QString, change);
    // A sign the detection takes for a supported one.
    readSpySign(SimulatedSign::V4, 450);
    showSummaryPage();
    QListWidget *list = m_window->listWidget;
    MessageCapture quiet;
    if (change == QLatin1String("close")) {
        ModalBoxes boxes;
        QMetaObject::invokeMethod(m_window.get(), "closePort");
    } else if (change == QLatin1String("lost")) {
        int markedRow = -2;
        QList<int> marked;
        int page = -2;
        ModalAnswer box([&](QWidget *modal) {
            markedRow = list->currentRow();
            marked = selectedRows(list);
            page = m_window->stackedWidget->currentIndex();
            ModalAnswer::press(modal, QMessageBox::Ok);
        });
        m_sign->hangUp();
        QTRY_VERIFY(box.answered());
        QVERIFY2(box.text().startsWith(QString::fromUtf8(kLineLost)), qPrintable(box.text()));
        QCOMPARE(page, 0);
        QCOMPARE(markedRow, 0);
        QCOMPARE(marked, QList<int>{0});
    } else {
        // As the detection command does: the port closed, then the sign found and read.
        ModalBoxes boxes;
        QMetaObject::invokeMethod(m_window.get(), "closePort");
        m_window->detectPort({m_sign->portName()}, PortInfo::SerialType, true, false);
        QVERIFY(m_sign->requests().contains("GAFTY"));
    }
    const int page = m_window->stackedWidget->currentIndex();
    QCOMPARE(page, 0);
    QCOMPARE(list->currentRow(), page);
    QCOMPARE(selectedRows(list), QList<int>{page});
}

void TestPageNotices::endLine(const QString &end)
{
    ModalBoxes boxes;
    MessageCapture quiet;
    if (end == QLatin1String("close")) {
        QMetaObject::invokeMethod(m_window.get(), "closePort");
    } else if (end == QLatin1String("lost")) {
        m_sign->hangUp();
        QTRY_VERIFY(!boxes.sequence().isEmpty());
    } else {
        m_sign->hangUpOn("GTEMP");
        m_window->getFrame(true);
    }
    QVERIFY(!m_window->portManager()->isOpen(QString()));
    QVERIFY2(end == QLatin1String("close") || boxes.sequence().value(0).startsWith(QString::fromUtf8(kLineLost)),
             qPrintable(boxes.sequence().join('|')));
}

void TestPageNotices::spyNoticeNotOfLastSign_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("port closed") << "close";
    QTest::newRow("line lost") << "lost";
    QTest::newRow("line lost during a read") << "read";
}

// The pages still hold the last sign's spy mode once its line has ended: a language change
// then fills them again, and that is no sign to tell of.
void TestPageNotices::spyNoticeNotOfLastSign()
{
    QFETCH(QString, end);
    readSpySign();
    endLine(end);
    QCOMPARE(frame().spyRecord()->getSpyMode(), ushort(1));
    ModalBoxes boxes;
    MessageCapture quiet;
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window.get(), &languageChange);
    QCOMPARE(boxes.sequence(), QStringList());
}

void TestPageNotices::rowsOfferedAfterLineEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("page"); // shown when the line ends: 0 statistics, 7 summary
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("loaded"); // a parameters file loaded before
    QTest::addColumn<bool>("offered");
    for (int page : {0, 7}) {
        const QByteArray shown = page == 0 ? "statistics page" : "summary page";
        QTest::addRow("port closed, %s", shown.constData()) << "close" << page << false << false << false;
        QTest::addRow("line lost, %s", shown.constData()) << "lost" << page << false << false << false;
        QTest::addRow("line lost during a read, %s", shown.constData()) << "read" << page << false << false << false;
    }
    QTest::newRow("line lost in debug mode") << "lost" << 0 << true << false << true;
    QTest::newRow("line lost, parameters file loaded") << "lost" << 0 << false << true << true;
}

// Without a sign the pages of the sign's parameters hold the last sign's values: they are
// offered only in debug mode or with a parameters file loaded, whatever page was shown.
void TestPageNotices::rowsOfferedAfterLineEnd()
{
    QFETCH(QString, end);
    QFETCH(int, page);
    QFETCH(bool, debug);
    QFETCH(bool, loaded);
    QFETCH(bool, offered);
    readSpySign();
    if (page == 7) {
        showSummaryPage();
    } else {
        ModalBoxes boxes;
        MessageCapture quiet;
        m_window->listWidget->setCurrentRow(0);
    }
    QCOMPARE(m_window->stackedWidget->currentIndex(), page);
    QORV_DEBUGMODE() = debug;
    Access::offlineProfile(*m_window) = loaded;
    endLine(end);
    for (const char *title : {"Paramètres", "Messages", "Synthèse"}) {
        const int row = m_window->menuRow(QString::fromUtf8(title));
        QVERIFY2(row > 0, title);
        QCOMPARE(bool(m_window->listWidget->item(row)->flags() & Qt::ItemIsEnabled), offered);
    }
    QCOMPARE(m_window->stackedWidget->currentIndex(), 0);
}

VYR_WINDOW_TEST_MAIN(TestPageNotices)
#include "tst_pagenotices.moc"
