/*
 * Exercises the modal dialog in which the parts of a PDF report are ticked: its fixed form, then
 * the keys and buttons that close it. The form is inspected without being shown. The other tests
 * run exec(), which blocks, so they queue the key press or click beforehand and compare the result
 * code it returns.
 */
#include "qdialogexport_pdf.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

using namespace vyrgraph;

class TestExportPdfDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void keys_data();
    void keys();
    void buttons();
};

void TestExportPdfDialog::form()
{
    QWidget parent;
    QDialogEXPORT_PDF dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogEXPORT_PDF"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(476, 319));
    // Without a layout the positions are absolute, so exact rectangles can be compared below: the
    // sixth box, index 5, sits at y = 70 + 150 = 220.
    QVERIFY(!dialog.layout());
    const QList<QCheckBox *> boxes{dialog.checkBox_1, dialog.checkBox_2, dialog.checkBox_3,
                                   dialog.checkBox_4, dialog.checkBox_5, dialog.checkBox_6};
    // Compared to the letter, including the double space in the second text and the small g in the
    // fifth.
    const QStringList texts{"Graphique des vitesses Moyennes", "Graphique des vitesses  Maximales",
                            "Nombre de véhicules par heure", "Répartition par plage de vitesses",
                            "graphique des percentiles", "Tableau détaillé des mesures"};
    for (int index = 0; index < boxes.size(); ++index) {
        QCheckBox *box = boxes.at(index);
        QCOMPARE(box->objectName(), QString("checkBox_%1").arg(index + 1));
        QCOMPARE(box->text(), texts.at(index));
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->geometry(), QRect(160, 70 + 30 * index, 301, 17));
    }
    QVERIFY(dialog.label_2->text().contains("Veuillez sélectionner les graphiques à "));
    QVERIFY(dialog.label_2->text().contains("intégrer dans le rapport."));
    QVERIFY(dialog.label_1->text().contains(":/images/logo.png"));
    QCOMPARE(dialog.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(QString(dialog.metaObject()->className()), QStringLiteral("vyrgraph::QDialogEXPORT_PDF"));
    // Equal counts mean that the class adds no signal, slot or invokable method to those of
    // QDialog.
    QCOMPARE(dialog.metaObject()->methodCount(), QDialog::staticMetaObject.methodCount());
    // The Ui class is a second base, whose address can differ from the dialog's own, so the
    // pointer is cast to that base before it becomes void.
    QCOMPARE(dialog.qt_metacast("Ui::DialogEXPORT_PDF"),
             static_cast<void *>(static_cast<Ui::DialogEXPORT_PDF *>(&dialog)));
}

void TestExportPdfDialog::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestExportPdfDialog::keys()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QDialogEXPORT_PDF dialog;
    // The caller's presets; the keys do not change them.
    for (QCheckBox *box : {dialog.checkBox_1, dialog.checkBox_2, dialog.checkBox_3,
                           dialog.checkBox_4, dialog.checkBox_5})
        box->setChecked(true);
    // The zero timer fires once exec() runs its event loop. The key goes to the focus widget, as
    // from a keyboard, and climbs to the dialog if that widget ignores it.
    QTimer::singleShot(0, &dialog, [&dialog, key] {
        QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, Qt::Key(key));
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(dialog.checkBox_5->isChecked());
    // This box was left unticked above, so both states are seen to survive the key.
    QVERIFY(!dialog.checkBox_6->isChecked());
}

void TestExportPdfDialog::buttons()
{
    for (const auto &row : {qMakePair(QDialogButtonBox::Ok, int(QDialog::Accepted)),
                            qMakePair(QDialogButtonBox::Cancel, int(QDialog::Rejected))}) {
        // A new dialog for each button keeps the first result out of the second comparison.
        QDialogEXPORT_PDF dialog;
        QTimer::singleShot(0, &dialog, [&dialog, row] { dialog.buttonBox->button(row.first)->click(); });
        QCOMPARE(dialog.exec(), row.second);
    }
}

VYR_TEST_MAIN(TestExportPdfDialog)
#include "tst_exportpdfdialog.moc"
