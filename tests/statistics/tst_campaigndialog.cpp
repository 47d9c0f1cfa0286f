// The campaign description dialog: its form, Tab between its two fields, and what the
// window stores from it into the sign's statistics database.
#include "mainwindow.h"

#include "messagecapture.h"
#include "modalanswer.h"
#include "statistics/ui/campaign.h"
#include "statistics/model/campaigndao.h"
#include "statistics/model/databasemanager.h"
#include "statsdbgenerator.h"
#include "statstestdb.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// The bounds of campaign 1, which init writes as text; the two must be changed together.
const QDate Start(2026, 12, 1);
const QDate End(2026, 12, 15);
const QString OldTitle = QStringLiteral("Ancien titre");
const QString OldComment = QStringLiteral("<b>gras</b>");

// The locale is named, so the expected dates do not depend on the machine's; the window is created
// with fr too.
QString longDate(const QDate &day)
{
    return QLocale(QStringLiteral("fr_FR")).toString(day, QLocale::LongFormat);
}

// Qt wraps a text edit's HTML in a full document with its own markup, so descriptions are compared
// by the text that remains.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// What the dialog showed when it opened.
struct Shown
{
    QString start;
    QString end;
    QString title;
    QString comment;
    // Becomes null once the dialog is deleted, which lets describe check that it was; the texts
    // are copies because they are read after that.
    QPointer<QDialog> dialog;
};

} // namespace

// describeCampaign opens an application-modal dialog and returns when it is closed, so a test sets
// up a ModalAnswer first, makes the call, and then compares what the dialog showed and what the
// file holds. The window is shared by all tests; the database is written and opened again for
// each.
class TestCampaignDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void form();
    void tabMovesBetweenFields();
    void describe_data();
    void describe();
    void noCampaignForEndDay();
    void oneDayCampaignFound_data();
    void oneDayCampaignFound();
    void failedUpdateIsShown();

private:
    QStringList storedTexts() const;
    // Answers the dialog: records what it shows, types the texts and presses the button.
    std::unique_ptr<ModalAnswer> answerDialog(Shown *shown, const QString &title, const QString &comment,
                                              QMessageBox::StandardButton button);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DatabaseManager> m_db;
    QString m_path;
};

void TestCampaignDialog::initTestCase()
{
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    m_path = QDir::temp().filePath(QStringLiteral("campaign.db"));
}

void TestCampaignDialog::init()
{
    StatsDbGenerator generator(m_path);
    // Campaign 1 starts out the same for each test, so a description stored by the one before is
    // gone.
    generator.addCampaign({"2026-12-01 00:00:00", "2026-12-15 23:59:59", "2026-12-15 10:00:00", 1, OldTitle,
                           OldComment, 1});
    QVERIFY2(generator.write(), qPrintable(generator.errorText()));
    m_db.reset(new DatabaseManager);
    QVERIFY(m_db->open(m_path));
}

void TestCampaignDialog::cleanup()
{
    m_db->close();
    m_db.reset();
}

void TestCampaignDialog::cleanupTestCase()
{
    MessageCapture quiet;
    // Destroyed here while the application object still exists, as widgets require.
    m_window.reset();
}

QStringList TestCampaignDialog::storedTexts() const
{
    // Title first, then comment. value(0) gives an empty text when there is no row.
    RawStatsFile file(m_path);
    return {file.column(QStringLiteral("SELECT camp_title FROM campaign")).value(0),
            file.column(QStringLiteral("SELECT camp_comment FROM campaign")).value(0)};
}

std::unique_ptr<ModalAnswer> TestCampaignDialog::answerDialog(Shown *shown, const QString &title,
                                                              const QString &comment,
                                                              QMessageBox::StandardButton button)
{
    // The lambda copies the texts and the pointer, so the caller's Shown must live until the
    // dialog is answered, and the returned object must be kept across the call that opens it. A
    // modal widget of another class is left alone.
    return std::make_unique<ModalAnswer>([=](QWidget *modal) {
        auto *dialog = qobject_cast<Campaign *>(modal);
        if (!dialog)
            return;
        *shown = {dialog->gb60_label_6->text(), dialog->gb60_label_7->text(), dialog->gb60_lineEdit->text(),
                  dialog->gb60_textEdit->toPlainText(), dialog};
        // The fields are recorded above before new text replaces the stored one.
        dialog->gb60_lineEdit->setText(title);
        dialog->gb60_textEdit->setPlainText(comment);
        ModalAnswer::press(dialog, button);
    });
}

void TestCampaignDialog::form()
{
    Campaign dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Campaign"));
    QCOMPARE(dialog.size(), QSize(600, 400));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistiques"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // Some Qt versions add a context help button to dialogs by default; here it has to be taken
    // off.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dialog.gb60_label_1->text(), QStringLiteral("Informations sur la campagne statistiques"));
    QCOMPARE(dialog.gb60_label_2->text(), QStringLiteral("Date de début"));
    QCOMPARE(dialog.gb60_label_5->text(), QStringLiteral("Description"));
    QCOMPARE(dialog.gb60_textEdit->geometry(), QRect(120, 160, 470, 190));
}

void TestCampaignDialog::tabMovesBetweenFields()
{
    Campaign dialog;
    dialog.show();
    // Focus is settled once the window is on screen, so the checks wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.gb60_lineEdit);
    QTest::keyClicks(dialog.gb60_lineEdit, QStringLiteral("Titre"));
    QTest::keyClick(dialog.gb60_lineEdit, Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), dialog.gb60_textEdit);
    QTest::keyClicks(dialog.gb60_textEdit, QStringLiteral("ab"));
    // A QTextEdit by default takes Tab as a character. The text has to stay ab, without a tab, and
    // the focus has to go back to the title.
    QTest::keyClick(dialog.gb60_textEdit, Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), dialog.gb60_lineEdit);
    QTest::keyClick(dialog.gb60_lineEdit, Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), dialog.gb60_textEdit);
    QTest::keyClick(dialog.gb60_textEdit, Qt::Key_Tab);
    QCOMPARE(dialog.gb60_lineEdit->text(), QStringLiteral("Titre"));
    QCOMPARE(dialog.gb60_textEdit->toPlainText(), QStringLiteral("ab"));
}

void TestCampaignDialog::describe_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << QStringLiteral("Rue \"des Écoles\"; sens 'nord'")
                        << QStringLiteral("Comptage; \"essai\" d'été") << true;
    // An empty title is a valid answer and replaces the old one.
    QTest::newRow("Ok, empty title") << int(QMessageBox::Ok) << QString() << QStringLiteral("texte") << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("modifié") << QStringLiteral("modifiée")
                            << false;
}

void TestCampaignDialog::describe()
{
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QString, comment);
    QFETCH(bool, stored);
    Shown shown;
    const auto answer = answerDialog(&shown, title, comment, QMessageBox::StandardButton(button));
    MessageCapture log;
    // True means that a campaign was found, not that something was stored: the Cancel row expects
    // it too.
    QVERIFY(m_window->describeCampaign(m_db.get(), Start, End));
    QVERIFY(answer->answered());
    QCOMPARE(answer->title(), QStringLiteral("Statistiques"));
    QCOMPARE(shown.start, longDate(Start));
    QCOMPARE(shown.end, longDate(End));
    QCOMPARE(shown.title, OldTitle);
    QCOMPARE(shown.comment, QStringLiteral("gras")); // the stored HTML shown as rich text
    const QStringList texts = storedTexts();
    if (stored) {
        QCOMPARE(texts.at(0), title);
        QVERIFY(texts.at(1).contains(QLatin1String("<html")));
        QCOMPARE(plainText(texts.at(1)), comment);
    } else {
        QCOMPARE(texts, (QStringList{OldTitle, OldComment}));
        QVERIFY(log.contains(QStringLiteral("dlgCampaign aborted")));
    }
    QVERIFY(shown.dialog.isNull()); // made for this description only
}

void TestCampaignDialog::noCampaignForEndDay()
{
    // Would press Ok if a dialog opened; none may.
    ModalAnswer answer(QMessageBox::Ok, 200);
    MessageCapture log;
    // 16 and 17 December lie after the campaign. The message names the 17th, the second date, so
    // the end day is the one looked up.
    QVERIFY(!m_window->describeCampaign(m_db.get(), End.addDays(1), End.addDays(2)));
    QVERIFY(!answer.answered());
    QVERIFY(log.contains(QStringLiteral("Campaign starting with 20261217 not found")));
    QCOMPARE(storedTexts(), (QStringList{OldTitle, OldComment}));
}

void TestCampaignDialog::oneDayCampaignFound_data()
{
    QTest::addColumn<bool>("tForm");
    QTest::newRow("as written now") << false;
    QTest::newRow("older T form") << true;
}

// A one-day campaign as the campaign data-access object writes it (an import of one day),
// or as it wrote it before, with a "T" between date and time.
void TestCampaignDialog::oneDayCampaignFound()
{
    QFETCH(bool, tForm);
    // 18 December, outside campaign 1, so no other campaign can be taken for the new one.
    const QDate day = End.addDays(3);
    CampaignRec campaign(-1);
    campaign.setProductId(1);
    campaign.setDateBegin(QDateTime(day, QTime(0, 0)));
    campaign.setDateEnd(QDateTime(day, QTime(0, 0)));
    campaign.setTitle(QLatin1String(""));
    campaign.setComment(QLatin1String(""));
    // The file holds campaign 1 already; the statements below count on this one getting number 2.
    QVERIFY(CampaignDao(m_db->database()).insert(campaign) > 1);
    if (tForm) {
        // Gives 2026-12-18T00:00:00, the form with a T.
        const QString bound = QDateTime(day, QTime(0, 0)).toString(Qt::ISODate);
        QVERIFY(m_db->exec(QStringLiteral("UPDATE campaign SET camp_date_begin = '%1', camp_date_end = '%1' "
                                          "WHERE camp_id = 2")
                               .arg(bound)));
        // Confirms that the bound was rewritten; otherwise the row would test the blank form
        // twice.
        QCOMPARE(RawStatsFile(m_path).column(QStringLiteral("SELECT camp_date_begin FROM campaign WHERE camp_id = 2")),
                 QStringList{bound});
    }
    Shown shown;
    const auto answer = answerDialog(&shown, QStringLiteral("Un jour"), QString(), QMessageBox::Ok);
    MessageCapture log;
    QVERIFY(m_window->describeCampaign(m_db.get(), day, day));
    QVERIFY(answer->answered());
    QCOMPARE(shown.end, longDate(day));
    QCOMPARE(RawStatsFile(m_path).column(QStringLiteral("SELECT camp_title FROM campaign WHERE camp_id = 2")),
             QStringList{"Un jour"});
}

// The user typed a description that could not be stored: a box says so.
void TestCampaignDialog::failedUpdateIsShown()
{
    // Refuses each update of the campaign table while reading still works, so the dialog opens
    // with the stored texts and the failure comes at saving.
    QVERIFY(m_db->exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON campaign BEGIN SELECT RAISE(ABORT, 'read only'); END;")));
    // Declared outside the handler, since it has to outlive it and answer the warning box that
    // follows.
    std::unique_ptr<ModalAnswer> warning;
    ModalAnswer answer([&warning](QWidget *modal) {
        auto *dialog = qobject_cast<Campaign *>(modal);
        if (!dialog)
            return;
        dialog->gb60_lineEdit->setText(QStringLiteral("Nouveau"));
        // Made here, before Ok is pressed, so it is ready when the warning opens; made any
        // earlier, it could have answered the dialog instead.
        warning = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        ModalAnswer::press(dialog, QMessageBox::Ok);
    });
    MessageCapture log;
    // Still true: the campaign was found, and the failure is reported by the box and the log.
    QVERIFY(m_window->describeCampaign(m_db.get(), Start, End));
    QVERIFY(warning && warning->answered());
    QCOMPARE(warning->text(), QStringLiteral("Le titre et la description de la campagne n'ont pas pu être enregistrés."));
    QVERIFY(log.contains(QStringLiteral("Campaign update failed Title=[ Nouveau ]")));
    QCOMPARE(storedTexts(), (QStringList{OldTitle, OldComment}));
}

VYR_WINDOW_TEST_MAIN(TestCampaignDialog)
#include "tst_campaigndialog.moc"
