// The scanner dialog: its choices, its advanced section, the painting of its rows; and the
// port choice dialog's form.
#include "portselect.h"
#include "scanner.h"
#include "scannerdelegate.h"
#include "scannerlist.h"
#include "testmain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardItemModel>

#include <memory>

namespace {

// Looks a button up by object name. In the tests below, _3 is Ok, _4 cancels, _2 opens and closes
// the advanced section and _1 confirms the port chosen there.
QPushButton *button(Scanner &scanner, const char *name)
{
    return scanner.findChild<QPushButton *>(QLatin1String(name));
}

// A scanner with two devices and two ports of the advanced section.
std::unique_ptr<Scanner> filledScanner()
{
    auto scanner = std::make_unique<Scanner>(nullptr);
    // The icon's 48 pixels are part of the row height that rowPainting() expects.
    QPixmap icon(48, 48);
    icon.fill(Qt::gray);
    // The order of these calls matters: the data rows refer to devices by list row and to ports by
    // combo box index, both counted from 0.
    scanner->addDevice(QStringLiteral("/dev/ttyUSB0"), icon, QStringLiteral("FT1234"));
    scanner->addDevice(QStringLiteral("VASK-0A1B"), icon, QStringLiteral("00:1A:7D:DA:71:13"));
    scanner->addPort(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT1234"));
    scanner->addPort(QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS1"));
    return scanner;
}

} // namespace

class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void advancedSectionDisablesOk();
    void rowPainting_data();
    void rowPainting();
    void portSelectForm();
};

void TestScanner::choices_data()
{
    QTest::addColumn<QString>("action"); // "ok", "double-click", "select" (advanced) or "cancel"
    QTest::addColumn<int>("row");        // selected row, -1 none
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("Ok on a row") << "ok" << 1 << 1 << false << "VASK-0A1B" << "00:1A:7D:DA:71:13";
    // Ok with nothing selected still accepts the dialog, so a caller has to be ready for an empty
    // name and address.
    QTest::newRow("Ok without a row") << "ok" << -1 << 1 << false << "" << "";
    QTest::newRow("double-click") << "double-click" << 0 << 1 << false << "/dev/ttyUSB0" << "FT1234";
    // Device row 0 is selected as well, but the port confirmed by hand replaces it in both name
    // and address.
    QTest::newRow("port by hand") << "select" << 0 << 1 << true << "/dev/ttyS1" << "/dev/ttyS1";
    // The selected device is still reported after a cancel; only the result of 0 tells that it was
    // not chosen.
    QTest::newRow("cancel") << "cancel" << 1 << 0 << false << "VASK-0A1B" << "00:1A:7D:DA:71:13";
}

void TestScanner::choices()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(bool, manual);
    QFETCH(QString, name);
    QFETCH(QString, address);
    auto scanner = filledScanner();
    ScannerList *list = scanner->deviceList();
    // Row -1 gives an invalid index. It is not passed to the list, which then keeps the state it
    // had when filled.
    const QModelIndex index = list->model()->index(row, 0);
    if (row >= 0)
        list->setCurrentIndex(index);

    if (action == QLatin1String("ok")) {
        button(*scanner, "gb80_pushButton_3")->click();
    } else if (action == QLatin1String("double-click")) {
        // Emitting the signal stands in for the mouse, so the list needs neither to be shown nor
        // to have a layout.
        emit list->doubleClicked(index);
    } else if (action == QLatin1String("select")) {
        button(*scanner, "gb80_pushButton_2")->click();
        // Index 1 is the second port added, /dev/ttyS1, so the result cannot be mistaken for the
        // first entry, on which the box may start.
        scanner->findChild<QComboBox *>(QStringLiteral("gb80_comboBox"))->setCurrentIndex(1);
        button(*scanner, "gb80_pushButton_1")->click();
    } else {
        // Any other action text ends here, so a misspelt one in the data table would be run as a
        // cancel.
        button(*scanner, "gb80_pushButton_4")->click();
    }

    // 1 is QDialog::Accepted and 0 is QDialog::Rejected.
    QCOMPARE(scanner->result(), result);
    QCOMPARE(scanner->isManual(), manual);
    QCOMPARE(scanner->deviceName(), name);
    QCOMPARE(scanner->deviceAddress(), address);
}

void TestScanner::advancedSectionDisablesOk()
{
    auto scanner = filledScanner();
    auto *manual = scanner->findChild<QGroupBox *>(QStringLiteral("gb80_groupBox_manual"));
    QPushButton *ok = button(*scanner, "gb80_pushButton_3");
    // The dialog is never shown in this test, so isHidden() is used: isVisible() would be false in
    // both states.
    QVERIFY(manual->isHidden());
    QVERIFY(ok->isEnabled());
    button(*scanner, "gb80_pushButton_2")->click();
    QVERIFY(!manual->isHidden());
    QVERIFY(!ok->isEnabled());
    button(*scanner, "gb80_pushButton_2")->click();
    QVERIFY(manual->isHidden());
    QVERIFY(ok->isEnabled());
}

void TestScanner::rowPainting_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("colourAtLeft");  // on the separator, left of the margin
    QTest::addColumn<QString>("colourAtRight"); // on the separator, right of the margin
    QTest::addColumn<QString>("background");
    // On the selected row the separator starts after the margin: the pixel to its left keeps the
    // selection colour. The last row has one separator colour over its full width.
    QTest::newRow("first row, selected") << 0 << "#008080" << "#c5c9cb" << "#008080";
    QTest::newRow("last row") << 1 << "#9aa0a4" << "#9aa0a4" << "#ffffff";
}

void TestScanner::rowPainting()
{
    QFETCH(int, row);
    QFETCH(QString, colourAtLeft);
    QFETCH(QString, colourAtRight);
    QFETCH(QString, background);
    auto scanner = filledScanner();
    ScannerList *list = scanner->deviceList();
    // Row 0 is selected for both data rows, so the last row is always painted unselected, on
    // white.
    list->setCurrentIndex(list->model()->index(0, 0));
    scanner->show();
    // The list must be laid out and on screen before its row rectangles and pixels are read.
    QVERIFY(QTest::qWaitForWindowExposed(scanner.get()));

    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // The icon with 8 pixels above and below it: 64 in all.
    QCOMPARE(rect.height(), 8 + 48 + 8);
    // The viewport is grabbed, not the list, because visualRect() gives viewport coordinates.
    // Using them as image pixels holds for a device pixel ratio of 1.
    const QImage shown = list->viewport()->grab().toImage();
    // QRect::bottom() is top + height - 1, so a row starting at 0 has its separator at y = 63, the
    // last line inside the row.
    QCOMPARE(shown.pixelColor(2, rect.bottom()).name(), colourAtLeft);
    QCOMPARE(shown.pixelColor(20, rect.bottom()).name(), colourAtRight);
    // A point near the top right corner, away from the icon and the separator, where only the
    // background should show.
    QCOMPARE(shown.pixelColor(rect.right() - 4, rect.top() + 2).name(), background);
}

void TestScanner::portSelectForm()
{
    PortSelect select;
    QCOMPARE(select.objectName(), QStringLiteral("PortSelect"));
    QCOMPARE(select.windowTitle(), QStringLiteral("Choix du port de communication"));
    QCOMPARE(select.size(), QSize(400, 220));
    QVERIFY(select.isModal());
    // The form comes without any port; whoever opens it fills the box first.
    QCOMPARE(select.comboBoxPortSelect->count(), 0);
    QVERIFY(select.label_1->text().contains(QStringLiteral("Veuillez sélectionner le port de communication")));
    select.comboBoxPortSelect->addItems({QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")});
    select.comboBoxPortSelect->setCurrentIndex(1);
    // The dialog was never opened with exec(), yet Ok still sets its result, and the chosen text
    // can be read from the box afterwards.
    select.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(select.result(), int(QDialog::Accepted));
    QCOMPARE(select.comboBoxPortSelect->currentText(), QStringLiteral("/dev/ttyUSB0"));
}

VYR_TEST_MAIN(TestScanner)
#include "tst_scanner.moc"
