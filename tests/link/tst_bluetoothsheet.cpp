// The Bluetooth code sheet: the PDF file, its proposed name, the viewer, the refused names
// and the two ways of asking for it.
#include "mainwindowaccess.h"

#include "apppaths.h"
#include "dialogscript.h"
#include "filedialogchoice.h"
#include "messagecapture.h"
#include "windowtestmain.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <QUrl>

#include <memory>

using Access = MainWindowTestAccess;

namespace {

// The accent tests the encoding, and the angle brackets test that the name is printed literally:
// read as markup, "<RN7>" would be missing from the text of the PDF.
const QString kName = QStringLiteral("École <RN7>");
const QString kUnid = QStringLiteral("0A1B2C3D4E5F");

// Records the proposed file of a save dialog, then chooses `path` in it.
DialogScript::Step chooseFile(const QString &path, QString *proposed = nullptr)
{
    return [path, proposed](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return;
        // The proposal is read before a file is chosen, because the choice replaces it. value(0)
        // gives an empty string if nothing is selected.
        if (proposed)
            *proposed = files->selectedFiles().value(0);
        chooseInFileDialog(files, path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    };
}

DialogScript::Step closeBox(QString *text)
{
    // The step keeps only the pointer, so the caller's string must outlive the script.
    return [text](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            *text = box->text();
        // A dialog of another kind is closed too, so the window's call can return, and the text
        // then stays as it was.
        dialog->reject();
    };
}

void reject(QDialog *dialog)
{
    dialog->reject();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // An empty result stands for a program that could not be started or took longer than 30
    // seconds. The text checks of the callers then fail instead of hanging.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The desktop's opener, as the sheet reaches it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, "open", so it must remain a slot that takes one
    // QUrl.
    void open(const QUrl &url) { urls << url; }
};

// One window serves all tests, and it remembers the last sheet. QtTest runs the slots in their
// order of declaration, so sheetWrittenAndOpened() has to stay ahead of the other tests that save
// a sheet: it expects the first proposal in the documents folder.
class TestBluetoothSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sheetWrittenAndOpened();
    void nothingWritten_data();
    void nothingWritten();
    void nameGetsPdfSuffix_data();
    void nameGetsPdfSuffix();
    void viewerMissing();
    void buttonAndShortcutOnce_data();
    void buttonAndShortcutOnce();

private:
    std::unique_ptr<MainWindow> m_window;
    UrlCatcher m_catcher;
    QString m_folder;
};

void TestBluetoothSheet::initTestCase()
{
    MessageCapture quiet;
    // The window is made in French because the expected texts of the sheet and the message boxes
    // are French.
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    QorvFrame &frame = Access::frame(*m_window);
    frame.setDeviceName(kName);
    frame.setUnid(kUnid);
    // The sheet test later searches the PDF for this id. An empty one would be found in any text,
    // so its length is checked here.
    QCOMPARE(frame.getShortId().size(), 4);
    m_folder = QDir::tempPath() + QStringLiteral("/sheets");
    QVERIFY(QDir().mkpath(m_folder));
    // From here on, opening a file URL ends in the catcher, and no real viewer is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void TestBluetoothSheet::init()
{
    // Runs before each data row as well, so the URLs a test compares are its own.
    m_catcher.urls.clear();
}

void TestBluetoothSheet::cleanupTestCase()
{
    // The handler is withdrawn while the catcher still exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    MessageCapture quiet;
    m_window.reset();
}

void TestBluetoothSheet::sheetWrittenAndOpened()
{
    const QString file = m_folder + QStringLiteral("/sheet.pdf");
    QString firstProposal;
    QString secondProposal;
    {
        // The two steps answer the dialogs of the two calls below, in this order.
        DialogScript script({chooseFile(file, &firstProposal), chooseFile(file, &secondProposal)});
        MessageCapture quiet;
        QMetaObject::invokeMethod(m_window.get(), "bluetoothSheet");
        // With the first sheet gone, the file found later was written by the second call, and the
        // save dialog meets no existing file.
        QFile::remove(file);
        QMetaObject::invokeMethod(m_window.get(), "bluetoothSheet");
        QCOMPARE(script.remaining(), 0);
    }
    // First in the documents folder, then in the folder of the previous sheet.
    QCOMPARE(firstProposal, QDir::cleanPath(QORV_DOCDIR()) + QStringLiteral("/bluetooth_code-%1.pdf").arg(kUnid));
    QCOMPARE(secondProposal, m_folder + QStringLiteral("/bluetooth_code-%1.pdf").arg(kUnid));
    QCOMPARE(m_window->getFile(7), file);

    QVERIFY(QFile::exists(file));
    QCOMPARE(m_catcher.urls, (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)}));
    // The "-" makes pdftotext write to standard output, where run() collects it.
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const QString &expected :
         {QStringLiteral("CODE BLUETOOTH"), kName, kUnid, Access::frame(*m_window).getShortId(),
          QStringLiteral("Document à conserver précieusement")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    // The line end after the 1 matters: without it, "Pages: 12" would match as well.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator: +Vyrcom"))), qPrintable(info));
}

void TestBluetoothSheet::nothingWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("dialogs");
    // The expected text of the box, with %1 where the full path goes. It is empty when no box may
    // appear.
    QTest::addColumn<QString>("box");
    const QStringList fileOnly = {QStringLiteral("QFileDialog")};
    const QStringList fileAndBox = {QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")};
    QTest::newRow("cancelled") << QString() << fileOnly << QString();
    QTest::newRow("PostScript") << "sheet.ps" << fileAndBox
                                << QString::fromUtf8("Le format PostScript (.ps) n'est pas disponible : choisissez un "
                                                     "nom de fichier en .pdf.");
    QTest::newRow("missing folder") << "missing/sheet.pdf" << fileAndBox
                                    << QString::fromUtf8("L'écriture du fichier %1 a échoué");
}

void TestBluetoothSheet::nothingWritten()
{
    QFETCH(QString, name);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, box);
    const QString file = name.isEmpty() ? QString() : m_folder + QLatin1Char('/') + name;
    QString shown;
    {
        // Two steps are given even for the cancelled row. If a box appeared there, it would be
        // closed rather than block the test, and met() would show it.
        DialogScript script({file.isEmpty() ? DialogScript::Step(reject) : chooseFile(file), closeBox(&shown)});
        MessageCapture quiet;
        QMetaObject::invokeMethod(m_window.get(), "bluetoothSheet");
        QCOMPARE(script.met(), dialogs);
    }
    // The path is filled in only where the text has a place for it, since arg() on a text without
    // %1 prints a warning.
    QCOMPARE(shown, box.contains(QLatin1String("%1")) ? box.arg(file) : box);
    if (!file.isEmpty())
        QVERIFY(!QFile::exists(file));
    QVERIFY(m_catcher.urls.isEmpty());
}

void TestBluetoothSheet::nameGetsPdfSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    // The suffix is compared without regard to case, so "capitals.PDF" stays. Another suffix is
    // kept and extended, not replaced: "other.txt" becomes "other.txt.pdf".
    QTest::newRow("no suffix") << "plain" << "plain.pdf";
    QTest::newRow("PDF in capitals") << "capitals.PDF" << "capitals.PDF";
    QTest::newRow("other suffix") << "other.txt" << "other.txt.pdf";
}

// A name without ".pdf" is written as a PDF file under that name with the suffix added.
void TestBluetoothSheet::nameGetsPdfSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    const QString typed = m_folder + QLatin1Char('/') + name;
    const QString file = m_folder + QLatin1Char('/') + written;
    QFile::remove(file);
    {
        DialogScript script({chooseFile(typed)});
        MessageCapture quiet;
        QMetaObject::invokeMethod(m_window.get(), "bluetoothSheet");
        // One dialog and no more: the changed name is not announced in a message box.
        QCOMPARE(script.met(), QStringList{QStringLiteral("QFileDialog")});
    }
    QVERIFY(QFile::exists(file));
    // When the name already had its suffix, both paths are the same file, which must exist.
    if (written != name)
        QVERIFY(!QFile::exists(typed));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
    QCOMPARE(m_window->getFile(7), file);
    QVERIFY(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).contains(QStringLiteral("CODE BLUETOOTH")));
}

void TestBluetoothSheet::viewerMissing()
{
    const QString file = m_folder + QStringLiteral("/noviewer.pdf");
    QString shown;
    // Without the handler the request goes to the desktop's own opener, which is expected to fail
    // here.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    {
        DialogScript script({chooseFile(file), closeBox(&shown)});
        MessageCapture quiet;
        QMetaObject::invokeMethod(m_window.get(), "bluetoothSheet");
    }
    // Set again before the checks, so that a failure does not leave the next tests without the
    // catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    QCOMPARE(shown, QString::fromUtf8("L'ouverture du fichier %1 a échoué").arg(file));
    // A viewer that fails does not cost the user the sheet.
    QVERIFY(QFile::exists(file));
}

void TestBluetoothSheet::buttonAndShortcutOnce_data()
{
    QTest::addColumn<bool>("shortcut");
    QTest::newRow("gb61_toolButton_2") << false;
    QTest::newRow("Alt+B") << true;
}

void TestBluetoothSheet::buttonAndShortcutOnce()
{
    QFETCH(bool, shortcut);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // A key shortcut works only in the active window, so the key must not be sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // One dialog is expected. The second step is there to close and record another one, should the
    // request be handled twice.
    DialogScript script({reject, reject});
    {
        MessageCapture quiet;
        if (shortcut)
            QTest::keyClick(m_window.get(), Qt::Key_B, Qt::AltModifier);
        else
            m_window->gb61_toolButton_2->click();
        // Leaves time for a second dialog that is opened through the event loop.
        QTest::qWait(50);
    }
    QCOMPARE(script.met(), QStringList{QStringLiteral("QFileDialog")});
}

VYR_WINDOW_TEST_MAIN(TestBluetoothSheet)
#include "tst_bluetoothsheet.moc"
