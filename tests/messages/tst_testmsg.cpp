// The test message dialog: its form, the preview that follows the text and the full-fill
// flag, and the message it hands back.
#include "testmsg.h"

#include "ledbox.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>

namespace {

constexpr int kLeds = 16 * 54;

int unlitCount(const QLedMatrix &matrix)
{
    return ledColors(matrix).count(GText::unlitColor);
}

} // namespace

class TestTestMsg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void preview_data();
    void preview();
    void setMessageShowsIt();
    void messageKeepsOtherFields();
    void deletionLogged();
};

void TestTestMsg::form()
{
    TestMsg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TestMsg"));
    QCOMPARE(dialog.size(), QSize(555, 274));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Paramétrage"));
    QCOMPARE(dialog.gb36_display->geometry(), QRect(7, 70, 541, 162));
    QCOMPARE(dialog.gb36_buttonBox_1->geometry(), QRect(210, 240, 341, 32));
    QCOMPARE(dialog.gb36_lineEdit_1->geometry(), QRect(70, 40, 231, 20));
    QCOMPARE(dialog.gb36_checkBox_1->geometry(), QRect(320, 42, 170, 17));
    QCOMPARE(dialog.gb36_checkBox_1->text(), QStringLiteral("Allumer toutes les LED"));
    QCOMPARE(dialog.gb36_label_3->text(), QStringLiteral("Texte:"));
    QVERIFY(dialog.gb36_label_1->text().contains(QStringLiteral("MESSAGE DE TEST")));
    // qt_metacast() returns null for a name that is neither the class nor one of its bases, so the
    // dialog has to answer to both names.
    QVERIFY(dialog.qt_metacast("TestMsg"));
    QVERIFY(dialog.qt_metacast("Ui::TestMsg"));

    const auto *matrix = dialog.findChild<QLedMatrix *>();
    QVERIFY(matrix);
    QCOMPARE(matrix->parentWidget(), dialog.gb36_display);
    QCOMPARE(matrix->columnCount(), 54);
    QCOMPARE(matrix->rowCount(), 16);

    const QMetaObject *meta = dialog.metaObject();
    // methodCount() includes the inherited methods and methodOffset() is the index of the first
    // own one, so the difference counts the dialog's own. They are compared by position: adding a
    // slot or exchanging these two fails here.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(), QByteArray("updateMatrix(QString)"));
    QCOMPARE(meta->method(meta->methodOffset() + 1).methodSignature(), QByteArray("updateFull(int)"));
}

void TestTestMsg::preview_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("lit");
    QTest::newRow("empty text") << "" << false << 0;
    // -1 stands for a count not fixed here: preview() then asks for at least 1 and at most 863 lit
    // LEDs, as the exact number depends on how the text is drawn.
    QTest::newRow("text") << "TEST" << false << -1;
    QTest::newRow("full fill") << "TEST" << true << kLeds;
    QTest::newRow("full fill, no text") << "" << true << kLeds;
}

void TestTestMsg::preview()
{
    QFETCH(QString, text);
    QFETCH(bool, full);
    QFETCH(int, lit);
    MessageCapture quiet;
    TestMsg dialog;
    const QLedMatrix *matrix = dialog.findChild<QLedMatrix *>();
    // Typing a letter and clearing it makes the text change in every row. With an empty text
    // keyClicks() sends no key, and the preview would otherwise be checked just as the constructor
    // left it.
    QTest::keyClicks(dialog.gb36_lineEdit_1, QStringLiteral("X"));
    dialog.gb36_lineEdit_1->clear();
    QTest::keyClicks(dialog.gb36_lineEdit_1, text);
    dialog.gb36_checkBox_1->setChecked(full);

    QCOMPARE(litCount(*matrix) + unlitCount(*matrix), kLeds);
    if (lit < 0)
        QVERIFY(litCount(*matrix) > 0 && litCount(*matrix) < kLeds);
    else
        QCOMPARE(litCount(*matrix), lit);
    QCOMPARE(dialog.message().message(), text);
    QCOMPARE(dialog.message().fullFill(), full);

    // Unchecking draws the text again.
    dialog.gb36_checkBox_1->setChecked(false);
    // The full-fill rows go from 864 lit LEDs back to the text, or to none if it is empty. In the
    // other rows the box is already unchecked, so the preview has to stay as it was.
    QCOMPARE(litCount(*matrix) == 0, text.isEmpty());
}

void TestTestMsg::setMessageShowsIt()
{
    MessageCapture log;
    TestMsg dialog;
    GText message;
    message.setMessage(QStringLiteral("ESSAI"));
    message.setFullFill(true);
    dialog.setMessage(message);
    QCOMPARE(dialog.gb36_lineEdit_1->text(), QStringLiteral("ESSAI"));
    QVERIFY(dialog.gb36_checkBox_1->isChecked());
    QCOMPARE(litCount(*dialog.findChild<QLedMatrix *>()), kLeds);
    QVERIFY(log.contains(QStringLiteral("MatrixRef.fFullFill true")));

    // The same text and flag in another alignment: the widgets do not change, the preview does.
    message.setFullFill(false);
    message.setHAlignment(Qt::AlignLeft);
    dialog.setMessage(message);
    const QRect left = litRect(*dialog.findChild<QLedMatrix *>());
    // Now the alignment alone differs from the message just shown. Setting a line edit or a check
    // box to the value it already has emits no change signal, so setMessage() must redraw the
    // preview itself.
    message.setHAlignment(Qt::AlignRight);
    dialog.setMessage(message);
    const QRect right = litRect(*dialog.findChild<QLedMatrix *>());
    // A null rectangle has its left edge at 0, which the comparison below could accept, so it is
    // ruled out first.
    QVERIFY(!left.isNull());
    QVERIFY2(right.left() > left.left(), qPrintable(QStringLiteral("%1 %2").arg(left.left()).arg(right.left())));
}

void TestTestMsg::messageKeepsOtherFields()
{
    MessageCapture quiet;
    TestMsg dialog;
    GText message;
    message.setNumber(6);
    message.setMessage(QStringLiteral("AB"));
    message.setFamily(QStringLiteral("Courier"));
    message.setPointSize(11);
    message.setHAlignment(Qt::AlignRight);
    message.setVAlignment(Qt::AlignBottom);
    message.setShowMode(3);
    message.setSpeed(4);
    dialog.setMessage(message);

    QTest::keyClicks(dialog.gb36_lineEdit_1, QStringLiteral("C"));
    dialog.gb36_checkBox_1->setChecked(true);
    // message() must carry over what setMessage() was given and replace just the text and the
    // flag; a message built afresh from these two widgets would lose the number, font, alignment,
    // mode and speed.
    const GText edited = dialog.message();
    QCOMPARE(edited.message(), QStringLiteral("ABC"));
    QVERIFY(edited.fullFill());
    QCOMPARE(edited.number(), quint16(6));
    QCOMPARE(edited.family(), QStringLiteral("Courier"));
    QCOMPARE(int(edited.pointSize()), 11);
    QCOMPARE(edited.hAlignment(), int(Qt::AlignRight));
    QCOMPARE(edited.vAlignment(), int(Qt::AlignBottom));
    QCOMPARE(edited.showMode(), quint16(3));
    QCOMPARE(edited.speed(), quint16(4));
}

void TestTestMsg::deletionLogged()
{
    MessageCapture log;
    auto *dialog = new TestMsg;
    // Taken before the delete, as the dialog cannot be asked afterwards. A QPointer turns null
    // once its object is destroyed, so it shows that the matrix went with the dialog.
    QPointer<QLedMatrix> matrix = dialog->findChild<QLedMatrix *>();
    delete dialog;
    QVERIFY(log.contains(QStringLiteral("Deleting TestMsg")));
    QVERIFY(matrix.isNull());
}

VYR_TEST_MAIN(TestTestMsg)
#include "tst_testmsg.moc"
