// The window brought in line with the sign in the device model: rows, actions and buttons
// offered by firmware revision, model, debug mode, loaded parameters and the open port.
#include "mainwindowaccess.h"

#include "aftyrec.h"
#include "clock.h"
#include "gradrrec.h"
#include "messagecapture.h"
#include "modalboxes.h"
#include "modeflags.h"
#include "spyrec.h"
#include "windowtestmain.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// init() sets this scale again before each test function and each data row.
constexpr double kDelayScale = 0.2;
const char kSpyText[] = "Ce radar est paramétré en mode espion.\n\nLes statistiques de vitesse sont enregistrées "
                        "mais ne sont pas affichées pour le public.\n";

// What a row expects; directions: 0 hidden, 1 shown but disabled, 2 shown and enabled.
struct Expected
{
    // True when the message module is absent or the revision is 130. The "old firmware" row has
    // the module present and still expects the row hidden.
    bool messagesHidden;
    // In the table, function bit 0x10 separates 2 from 1: 0x1f and 0x10 give 2, 0x0f and 0 give 1.
    // Revision 130 gives 0 even with 0x1f.
    int directions;
    // False in the two debug rows, which are also the ones with radar model indexes 3 and 4, so
    // the table alone does not tell which of the two inputs decides.
    bool gainButton;
    bool offered; // debug, loaded or port open
    // Needs debug mode or loaded parameters; an open port alone is not enough, as the spy mode row
    // shows.
    bool reset;
    // Follows the open port alone: debug mode and loaded parameters do not enable these items.
    bool portItems;
    // The opposite of offered in each row: with nothing to work on, the window leaves page 3 for
    // page 0.
    bool forcedPage0;
    // True only for debug mode without a port; with the port open the field is read-only even in
    // debug.
    bool firmwareEditable;
    // True for display resolution index 0 and false for -1, 1 and 2.
    bool textLabel;
    // False only for resolution index -1; unlike textLabel, indexes 1 and 2 keep the groups
    // enabled.
    bool textGroups;
    // Depends on the firmware revision, not on the spy mode: revision 130 hides the group although
    // its row sets spy mode 1.
    bool spyGroup;
    bool spyBox;
};

// Compared whole with the status bar's message, so a change of wording in the window must be made
// here too.
const char kRowHint[] = "Détectez d'abord un matériel, ou ouvrez un fichier de paramètres, pour accéder à cette page";

// The brightest pixel of a picture, as a grey level.
int brightest(const QImage &image)
{
    // The maximum is used because text covers few of a row's pixels and an average would mostly
    // measure the background. An empty picture gives 0.
    int level = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            level = qMax(level, qGray(image.pixel(x, y)));
    return level;
}

// The sum of the alpha of a picture's pixels: how much of it is painted.
qint64 paintedAmount(const QImage &image)
{
    // Each opaque pixel adds 255, so a fully painted 32x32 picture gives 32 * 32 * 255 = 261120.
    // Fading lowers the sum, while turning the colours grey at full opacity does not.
    qint64 amount = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            amount += qAlpha(argb.pixel(x, y));
    return amount;
}

// Sends the event directly, so its effects can be checked as soon as this returns. The position is
// in the widget's own coordinates: with rowRect() the widget must be the list's viewport, not the
// list.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &position)
{
    // Qt tells the button that caused an event from the buttons still held. A move has neither, a
    // press has the left one in both, and a release names it as the cause but no longer as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Lets Expected travel through the QVariant behind addColumn() and QFETCH. The macro must stand at
// global scope, after the complete type and before its first use as a column.
Q_DECLARE_METATYPE(Expected)

class TestFunctionalities : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() and cleanupTestCase() once, and init() and cleanup() around
    // each test function and each data row.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void offered_data();
    void offered();
    void fleetPageStays();
    void lockLabels_data();
    void lockLabels();
    void checkRefreshesDisplayRows();
    void disabledRowsLookDisabled();
    void disabledRowsTellWhy();
    void disabledGearLooksDisabled();

private:
    QRect rowRect(const QString &title) const;
    // The window's own model, by reference: what a test writes here is what the window's checks
    // then read.
    QorvFrame &frame() { return Access::frame(*m_window); }
    QAction *action(const QString &text) const;
    bool rowEnabled(const QString &title) const;

    // One window serves all the tests, so whatever a test changes in its widgets lasts into the
    // next unless it is put back.
    std::unique_ptr<MainWindow> m_window;
    // Set only by the data rows that open the port; cleanup() hands it to closeSign().
    std::unique_ptr<SimulatedSign> m_sign;
};

void TestFunctionalities::initTestCase()
{
    // The clock is fixed before the window is built, so its construction already runs under the
    // fixed date.
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

// Resets the model, not the widgets: a test that depends on a widget's state has to set it itself.
void TestFunctionalities::init()
{
    VyrClock::setDelayScale(kDelayScale);
    MessageCapture quiet;
    frame().init();
}

// Runs even when a check has failed and left the test early, so the shared state is put back here
// rather than at the end of each test. Without it the debug flag, the loaded profile or the V4
// hardware would leak into the next row.
void TestFunctionalities::cleanup()
{
    MessageCapture quiet;
    QORV_DEBUGMODE() = false;
    Access::offlineProfile(*m_window) = false;
    m_window->setHardware(3);
    ModalBoxes boxes;
    closeSign(m_window.get(), m_sign);
}

void TestFunctionalities::cleanupTestCase()
{
    MessageCapture quiet;
    // Widgets must be destroyed while the application object still exists, so the window is not
    // left to the member's destructor.
    m_window.reset();
}

QAction *TestFunctionalities::action(const QString &text) const
{
    // The comparison is exact and includes the mnemonic, as in "Enregi&strer". The result is null
    // when nothing matches, and offered() uses it at once, so the texts there must name existing
    // actions.
    for (QAction *candidate : m_window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

bool TestFunctionalities::rowEnabled(const QString &title) const
{
    // A title that has no row counts as disabled. Only the item's flag is read, so a hidden row
    // can still count as enabled.
    const int row = m_window->menuRow(title);
    return row >= 0 && (m_window->listWidget->item(row)->flags() & Qt::ItemIsEnabled);
}

void TestFunctionalities::offered_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("functions");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("radar");
    QTest::addColumn<int>("spyMode");
    QTest::addColumn<bool>("messageModule");
    QTest::addColumn<Expected>("expected");
    // messagesHidden, directions, gainButton, offered, reset, portItems, forcedPage0,
    // firmwareEditable, textLabel, textGroups, spyGroup, spyBox
    QTest::newRow("offline V5") << "560" << 0x1f << false << false << false << 0 << 2 << 0 << false
                                << Expected{true, 2, true, false, false, false, true, false, true, true, true, false};
    // Differs from the first row in two inputs: the module brings the "Messages" row back, and the
    // loss of bit 0x10 turns the directions from enabled to disabled.
    QTest::newRow("offline with message module") << "560" << 0x0f << false << false << false << 0 << 2 << 0 << true
                                << Expected{false, 1, true, false, false, false, true, false, true, true, true, false};
    QTest::newRow("debug without port") << "560" << 0 << true << false << false << -1 << 3 << 0 << true
                                        << Expected{false, 1, false, true, true, false, false, true, false, false,
                                                    true, false};
    QTest::newRow("parameters loaded") << "450" << 0x10 << false << true << false << 1 << 1 << 0 << true
                                       << Expected{false, 2, true, true, true, false, false, false, false, true, true,
                                                   false};
    QTest::newRow("old firmware") << "130" << 0x1f << false << true << false << 2 << 0 << 1 << true
                                  << Expected{true, 0, true, true, true, false, false, false, false, true, false,
                                              false};
    // The spy mode is told by the operation that fills the pages, never by the check alone.
    QTest::newRow("port open, spy mode") << "511" << 0x0f << false << false << true << 2 << 2 << 1 << true
                                         << Expected{false, 1, true, true, false, true, false, false, false, true,
                                                     true, false};
    // Against the spy mode row, debug adds the reset action; against "debug without port", the
    // open port adds the port items and makes the firmware field read-only.
    QTest::newRow("debug with port") << "511" << 0x1f << true << false << true << 0 << 4 << 0 << true
                                     << Expected{false, 2, false, true, true, true, false, false, true, true, true,
                                                 false};
}

// Each row writes its inputs into the model, fills the pages from it, runs the check and compares
// the widgets with the expected values. Order matters: the port comes first, so that the row's
// values replace whatever the opening left in the model.
void TestFunctionalities::offered()
{
    QFETCH(QString, revision);
    QFETCH(int, functions);
    QFETCH(bool, debug);
    QFETCH(bool, loaded);
    QFETCH(bool, portOpen);
    QFETCH(int, resolution);
    QFETCH(int, radar);
    QFETCH(int, spyMode);
    QFETCH(bool, messageModule);
    QFETCH(Expected, expected);

    if (portOpen) {
        m_sign.reset(new SimulatedSign(SimulatedSign::V5));
        QVERIFY(m_sign->isValid());
        // This capture ends with the block, before the one used below begins, so messages from
        // opening the port cannot satisfy the check on the log.
        MessageCapture quiet;
        QVERIFY(openSign(*m_window, *m_sign));
    }
    MessageCapture capture;
    ModalBoxes boxes;
    QORV_DEBUGMODE() = debug;
    Access::offlineProfile(*m_window) = loaded;
    // A page change reads the pages back into the model: the page first, then the sign.
    m_window->stackedWidget->setCurrentIndex(3);
    frame().setFirmwareRevision(revision);
    frame().setSupportedFunctions(ushort(functions));
    frame().aftyRecord()->setResolutionIndex(resolution);
    frame().setRadarModelIndex(ushort(radar));
    frame().spyRecord()->setSpyMode(ushort(spyMode));
    frame().setMessageModulePresent(messageModule);
    // Counted just before the fill, so that only boxes shown by the fill and the check enter the
    // difference.
    const int boxesBefore = boxes.boxes().size();
    m_window->mapFrameToGui(&frame());
    // The fill shows the display model, whose check may change the resolution of an unknown
    // or unsupported display: the row's own index is what the explicit check is given.
    frame().aftyRecord()->setResolutionIndex(resolution);
    m_window->checkFunctionalities();

    const int messages = m_window->menuRow(QStringLiteral("Messages"));
    QCOMPARE(m_window->listWidget->item(messages)->isHidden(), expected.messagesHidden);
    // The row can be hidden for two reasons, and only the old firmware may log this. "offline V5"
    // hides it for want of a module and must leave the log without the message.
    QCOMPARE(capture.contains(QStringLiteral("Message functionnality unavailable for firmware revision - tab removed")),
             revision == QLatin1String("130"));
    // isHidden() rather than isVisible(): this test does not show the window, and a child of an
    // unshown window is never visible, whatever the check decided.
    QCOMPARE(m_window->groupBox_37->isHidden(), expected.directions == 0);
    // For a hidden group the table says nothing of the enabled state, so it is not compared.
    if (expected.directions != 0)
        QCOMPARE(m_window->groupBox_37->isEnabled(), expected.directions == 2);
    QCOMPARE(m_window->gb9_toolButton_1->isEnabled(), expected.gainButton);
    // The limit comes from the model itself, so it needs no column: the test asks only that the
    // widget agrees with the record.
    QCOMPARE(m_window->gb9_spinBox_1->maximum(), int(frame().gradrRecord()->getGainMax()));

    QVERIFY(action(QStringLiteral("&Ouvrir"))->isEnabled());
    QCOMPARE(action(QStringLiteral("Enregi&strer"))->isEnabled(), expected.offered);
    QCOMPARE(action(QStringLiteral("&Réinitialiser"))->isEnabled(), expected.reset);
    for (const char *text : {"&Paramètrage", "&Effacer", "Tester le matériel", "Télécharger les statistiques"})
        QVERIFY2(action(QString::fromUtf8(text))->isEnabled() == expected.portItems, text);
    for (QWidget *button : {m_window->tb1_toolButton_1, m_window->tb2_toolButton_2, m_window->tb3_toolButton_1,
                            m_window->gb45_toolButton_2, m_window->gb49_toolButton_2, m_window->gb61_toolButton_1})
        QVERIFY2(button->isEnabled() == expected.offered, qPrintable(button->objectName()));
    for (QWidget *button : {m_window->tb1_toolButton_4, m_window->tb2_toolButton_3, m_window->tb3_toolButton_4})
        QVERIFY2(button->isEnabled() == expected.portItems, qPrintable(button->objectName()));
    for (const char *title : {"Paramètres", "Revendeur", "Usine", "Transmission", "Synthèse"})
        QVERIFY2(rowEnabled(QString::fromUtf8(title)) == expected.offered, title);
    // These two rows stay enabled in all the data rows, even offline with nothing loaded.
    QVERIFY(rowEnabled(QStringLiteral("VyrWeb")));
    QVERIFY(rowEnabled(QStringLiteral("Statistiques")));

    // Page 3 was selected before the fill, so 3 means the window left the page alone and 0 means
    // it was sent back.
    QCOMPARE(m_window->stackedWidget->currentIndex(), expected.forcedPage0 ? 0 : 3);
    QCOMPARE(!m_window->gb9_lineEdit_firmware->isReadOnly(), expected.firmwareEditable);
    QCOMPARE(!m_window->gb26_label_1->isHidden(), expected.textLabel);
    QCOMPARE(!m_window->gb26_comboBox_1->isHidden(), expected.textLabel);
    QCOMPARE(m_window->groupBox_26->isEnabled(), expected.textGroups);
    QCOMPARE(m_window->groupBox_27->isEnabled(), expected.textGroups);
    QCOMPARE(!m_window->groupBox_43->isHidden(), expected.spyGroup);
    // A fill of the pages outside an operation that tells its outcome, and the check, show
    // no box.
    QCOMPARE(boxes.boxes().size() - boxesBefore, expected.spyBox ? 2 : 0);
    if (expected.spyBox)
        QCOMPARE(boxes.boxes().last(), QString::fromUtf8(kSpyText));
    QCOMPARE(m_window->gb100_toolButton_2->isHidden(), !debug);
    QVERIFY(m_window->toolBar_text->isHidden());
}

void TestFunctionalities::fleetPageStays()
{
    MessageCapture quiet;
    // Nothing is offered here: no debug, no profile, no port. In that state offered() sees page 3
    // replaced by page 0, whereas this page must remain.
    m_window->stackedWidget->setCurrentWidget(m_window->stackedWidgetPage9);
    m_window->checkFunctionalities();
    QCOMPARE(m_window->stackedWidget->currentWidget(), m_window->stackedWidgetPage9);
    // cleanup() does not restore the page, and the check would leave this one in place.
    // disabledRowsTellWhy() later expects page 0.
    m_window->stackedWidget->setCurrentIndex(0);
}

void TestFunctionalities::lockLabels_data()
{
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("picture");
    QTest::newRow("V4, update pending") << 4 << 1 << true << true;
    // Hiding and clearing are separate outcomes: without an update the label is hidden but keeps
    // its pixmap, while hardware 3 also loses the pixmap, even with status 1.
    QTest::newRow("V4, no update keeps the picture") << 4 << 0 << false << true;
    QTest::newRow("V5 hardware clears") << 3 << 1 << false << false;
}

void TestFunctionalities::lockLabels()
{
    QFETCH(int, hardware);
    QFETCH(int, status);
    QFETCH(bool, shown);
    QFETCH(bool, picture);
    MessageCapture quiet;
    const QPixmap lock(QStringLiteral(":/images/22x22/actions/lock-2.png"));
    // A null pixmap would leave the labels empty from the start, and the row that expects them
    // cleared would prove nothing.
    QVERIFY(!lock.isNull());
    // Both labels get the picture before each row, so that "kept" and "cleared" are measured from
    // the same start and not from what the previous row left.
    for (QLabel *label : {m_window->gb45_label_6, m_window->gb52_label_6})
        label->setPixmap(lock);
    m_window->setHardware(hardware);
    frame().remoteDownloadStatus().setDownloadState(ushort(status));
    m_window->checkFunctionalities();
    for (QLabel *label : {m_window->gb45_label_6, m_window->gb52_label_6}) {
        QCOMPARE(!label->isHidden(), shown);
        // No pixmap object and a null pixmap both count as no picture.
        QCOMPARE(label->pixmap() && !label->pixmap()->isNull(), picture);
    }
}

void TestFunctionalities::checkRefreshesDisplayRows()
{
    MessageCapture quiet;
    ModalBoxes boxes;
    // The maker's own text display shows the flash rows; the thresholds are editable.
    frame().setFirmwareRevision(QStringLiteral("450"));
    QString display = QStringLiteral("OK-AFTY-RM-AM-1-RM-0816-5");
    QVERIFY(frame().parseAnswer(QorvFrame::GAFTY, display));
    m_window->checkFlashDisplay(false);
    m_window->gb2_radioButton_6->setChecked(true);
    m_window->checkDynamicDisplay();
    // These two checks establish the opposite of the final state, so the last two cannot pass
    // merely because the widgets started that way.
    QVERIFY(!m_window->gb3_radioButton_1->isHidden());
    QVERIFY(!m_window->gb1_spinBox_1->testAttribute(Qt::WA_Disabled));

    // Another sign, whose dynamic display is on: the check brings both rows in line.
    frame().init();
    frame().setFirmwareRevision(QStringLiteral("450"));
    m_window->gb2_radioButton_5->setChecked(true);
    // The test no longer calls checkFlashDisplay() or checkDynamicDisplay() itself:
    // checkFunctionalities() alone has to bring the rows up to date.
    m_window->checkFunctionalities();
    QVERIFY(m_window->gb3_radioButton_1->isHidden());
    QVERIFY(m_window->gb1_spinBox_1->testAttribute(Qt::WA_Disabled));
}

QRect TestFunctionalities::rowRect(const QString &title) const
{
    // In viewport coordinates, and valid only for the present style, size and scroll position.
    return m_window->listWidget->visualItemRect(m_window->listWidget->item(m_window->menuRow(title)));
}

// Without a sign the rows that need one are drawn dim, text and picture, with the program's
// own look; an offered row keeps its white text.
void TestFunctionalities::disabledRowsLookDisabled()
{
    QFile look(QStringLiteral(":/images/themes/glossy.qss"));
    QVERIFY(look.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(look.readAll()));
    MessageCapture quiet;
    m_window->resize(1280, 860);
    m_window->show();
    m_window->checkFunctionalities();
    m_window->listWidget->setCurrentRow(0);
    // Lets the pending layout and style work finish before rows are located and drawn.
    QCoreApplication::processEvents();
    QVERIFY(!rowEnabled(QStringLiteral("Paramètres")));

    // The viewport is grabbed rather than the list, so that the picture shares its origin with the
    // rectangles from rowRect().
    const QImage list = m_window->listWidget->viewport()->grab().toImage();
    // The rows' places in the look the picture was taken with.
    const QRect offeredRect = rowRect(QStringLiteral("Statistiques"));
    QList<QPair<const char *, QRect>> disabledRows;
    for (const char *title : {"Paramètres", "Messages", "Synthèse"})
        disabledRows << qMakePair(title, rowRect(QString::fromUtf8(title)));
    // The style sheet belongs to the whole application. It is removed before the brightness checks
    // because a failed QVERIFY2 leaves the function at once.
    qApp->setStyleSheet(QString());
    m_window->hide();
    const int offered = brightest(list.copy(offeredRect));
    for (const auto &row : disabledRows) {
        const char *title = row.first;
        // An empty rectangle must not reach QImage::copy(): a null one copies the whole picture,
        // white text of the offered row included, and the hidden row would look bright.
        const QRect rect = row.second;
        if (rect.isEmpty())
            continue; // a row the sign's firmware hides
        const int disabled = brightest(list.copy(rect));
        // The gap between the limits demands a plain difference: white text at 255 against grey at
        // 150 passes, while a disabled row at 200 fails.
        QVERIFY2(offered > 220 && disabled < 170,
                 qPrintable(QStringLiteral("%1: %2, offered row: %3").arg(QString::fromUtf8(title)).arg(disabled).arg(offered)));
    }
}

// Over a disabled row, or clicking it, the status bar says what the page needs.
void TestFunctionalities::disabledRowsTellWhy()
{
    MessageCapture quiet;
    m_window->resize(1280, 860);
    m_window->show();
    m_window->checkFunctionalities();
    QCoreApplication::processEvents();
    QWidget *viewport = m_window->listWidget->viewport();
    // Starts from an empty status bar, so the hint can come only from the move that follows.
    m_window->statusBar()->clearMessage();

    sendMouse(viewport, QEvent::MouseMove, rowRect(QStringLiteral("Paramètres")).center());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString::fromUtf8(kRowHint));
    sendMouse(viewport, QEvent::MouseMove, rowRect(QStringLiteral("Statistiques")).center());
    // Moving on to an offered row must also remove the hint left by the previous one.
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());

    // The status bar was just found empty and no move precedes the click, so the hint must come
    // from the click itself.
    sendMouse(viewport, QEvent::MouseButtonPress, rowRect(QStringLiteral("Synthèse")).center());
    sendMouse(viewport, QEvent::MouseButtonRelease, rowRect(QStringLiteral("Synthèse")).center());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString::fromUtf8(kRowHint));
    QCOMPARE(m_window->stackedWidget->currentIndex(), 0);

    // Offered rows say nothing.
    QORV_DEBUGMODE() = true;
    // The rows follow the debug flag only once the check has run again.
    m_window->checkFunctionalities();
    m_window->statusBar()->clearMessage();
    sendMouse(viewport, QEvent::MouseMove, rowRect(QStringLiteral("Paramètres")).center());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    m_window->hide();
}

// The "Usine" page's hardware configuration button, disabled for a firmware without the
// command, is drawn with a plainly faded picture.
void TestFunctionalities::disabledGearLooksDisabled()
{
    MessageCapture quiet;
    frame().setFirmwareRevision(QStringLiteral("211"));
    // Establishes the cause first: if this revision came to support the command, the test would
    // stop here instead of blaming the button.
    QVERIFY(!frame().isFunctionSupported(QorvFrame::SCFGW));
    m_window->checkFunctionalities();
    QToolButton *gear = m_window->tb3_toolButton_7;
    QVERIFY(!gear->isEnabled());
    // Both pictures come from the icon at the same size, not from the drawn button, so that their
    // sums can be compared without the button's background.
    const QImage normal = gear->icon().pixmap(gear->iconSize(), QIcon::Normal).toImage();
    const QImage disabled = gear->icon().pixmap(gear->iconSize(), QIcon::Disabled).toImage();
    QVERIFY(paintedAmount(normal) > 0);
    // The disabled picture must hold less than half of the normal one's paint: against 200000, a
    // sum of 99999 passes and 100000 fails.
    QVERIFY2(paintedAmount(disabled) * 2 < paintedAmount(normal),
             qPrintable(QStringLiteral("%1 of %2").arg(paintedAmount(disabled)).arg(paintedAmount(normal))));
}

// The class is defined in a source file, so the moc output is included below; without it the
// Q_OBJECT members would have no definition at link time.
VYR_WINDOW_TEST_MAIN(TestFunctionalities)
#include "tst_functionalities.moc"
