/*
 * Tests GText, a message drawn on an LED matrix, from its default values and stream form to its
 * pictograms, user images and text drawing. The drawing tests render into a SizedMatrix and judge
 * the rectangle, the count or the colours of its LEDs. The image path and the image number are set
 * separately: the number decides between text, a pictogram of the current set and a user image,
 * and a choice that cannot be met falls back to number 0 without a path. The stream tests fix the
 * byte layout first and then the values read back.
 */
#include "gtext.h"
#include "ledbox.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "testmain.h"

#include <QDataStream>
#include <QImage>
#include <QTemporaryDir>

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestGText : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void effectTables();
    void streamLayout();
    void streamRoundTrip_data();
    void streamRoundTrip();
    void fullFillLightsEveryLed();
    void emptyTextIsDark();
    void imageOnMatrix_data();
    void imageOnMatrix();
    void pictogramChoice_data();
    void pictogramChoice();
    void pictogramResources_data();
    void pictogramResources();
    void pictogramNumberBackToZeroDrawsText();
    void imageDescription_data();
    void imageDescription();
    void userImageFile();
    void missingUserImage();
    void textAlignment();
    void textWraps();
    void fontOfEachDrawing();
};

namespace {

QByteArray streamed(const GText &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    message.fSave(out);
    return bytes;
}

// Each call uses a new message and a new matrix, so nothing carries over between two boxes under
// comparison. The box counts columns and rows from 0: right() is at most 53 and bottom() at most
// 15.
QRect renderedBox(const QString &text, int hAlign, int vAlign)
{
    GText message;
    message.setMessage(text);
    message.setHAlignment(hAlign);
    message.setVAlignment(vAlign);
    SizedMatrix matrix(16, 54);
    message.render(&matrix);
    return litRect(matrix);
}

// The colour goes in as a raw ARGB value, alpha included, so 0x00000000 and 0xFF000000 make
// different images.
QImage plainImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

void TestGText::defaults()
{
    GText message;
    message.setHAlignment(Qt::AlignRight);
    message.setVAlignment(Qt::AlignBottom);
    message.setMessage("x");
    message.setSpeed(1);
    message.setFullFill(true);
    message.setNumber(4);
    message.setPointSize(12);
    // The 64x16 set has to be in place before number 17 is chosen, as the 54x16 set ends at 16.
    message.initSymbols64x16("fr_FR");
    message.setImage(quint16(17));
    message.reset();

    // Null and not merely empty: QDataStream writes a null string as ffffffff but an empty one as
    // length 0.
    QVERIFY(message.message().isNull());
    QVERIFY(message.image().isNull());
    QCOMPARE(message.numImage(), quint16(0));
    QCOMPARE(message.number(), quint16(1));
    QCOMPARE(message.family(), QString("terminal"));
    QCOMPARE(message.pointSize(), qint16(7));
    QCOMPARE(message.weight(), quint8(0));
    QCOMPARE(message.speed(), quint16(9));
    QCOMPARE(message.stopTime(), quint16(5));
    QCOMPARE(message.reserved(), quint16(0));
    QCOMPARE(message.showMode(), quint16(13));
    QCOMPARE(message.disapMode(), quint16(12));
    QCOMPARE(message.fullFill(), false);
    QCOMPARE(message.symbols().size(), 17); // back to the 54x16 set
    // Of the values set above, the two alignments are the only ones that reset() leaves alone.
    QCOMPARE(message.alignment(), int(Qt::AlignRight | Qt::AlignBottom));

    const GText fresh;
    QCOMPARE(fresh.hAlignment(), 0);
    QCOMPARE(fresh.vAlignment(), 0);
}

void TestGText::effectTables()
{
    const GText message;
    QCOMPARE(message.showEffects().size(), 14);
    QCOMPARE(message.disapEffects().size(), 14);
    // The code of an effect equals its index in the list. The two lists share the names of codes 0
    // to 11 and part at the end: 12 is "Clignotement" in the first but "Pleine page" in the
    // second, which is code 13 in the first.
    for (int code = 0; code < 14; ++code) {
        QCOMPARE(message.showEffects().at(code).second, quint16(code));
        QCOMPARE(message.disapEffects().at(code).second, quint16(code));
        if (code < 12)
            QCOMPARE(message.showEffects().at(code).first, message.disapEffects().at(code).first);
    }
    QCOMPARE(message.showEffects().first().first, QString("Mouvement vers la gauche"));
    QCOMPARE(message.showEffects().at(8).first, QString("Du centre vers les côtés"));
    QCOMPARE(message.showEffects().at(12).first, QString("Clignotement"));
    QCOMPARE(message.showEffects().at(13).first, QString("Pleine page"));
    QCOMPARE(message.disapEffects().at(12).first, QString("Pleine page"));
    QCOMPARE(message.disapEffects().at(13).first, QString("Mode continu"));
}

void TestGText::streamLayout()
{
    GText message;
    message.setMessage("A");
    message.setNumImage(GText::userImage);
    message.setFamily("x");
    message.setHAlignment(Qt::AlignHCenter);
    message.setVAlignment(Qt::AlignVCenter);
    message.setFullFill(true);
    // QDataStream writes big-endian, and a QString as its length in bytes followed by UTF-16, so
    // "A" becomes 00000002 0041. The fields not set above keep their defaults, for example speed 9
    // and stop time 5 as 0009 and 0005. Changing the order or width of a field would make stored
    // messages unreadable.
    const QByteArray expected = QByteArray::fromHex("00000002" "0041" // text
                                                    "ffffffff"        // null image path
                                                    "ffff"            // user image
                                                    "00000002" "0078" // family
                                                    "0007" "00"       // size, weight
                                                    "0004" "0080"     // alignments in 16 bits
                                                    "0009" "0005" "0000" "000d" "000c"
                                                    "01");
    QCOMPARE(streamed(message).toHex(), expected.toHex());
}

void TestGText::streamRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("numImage");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("fullFill");
    QTest::addColumn<int>("weightRead");

    // The null text here and the empty text of the pictogram row are different cases: the test
    // also checks that a null text comes back null and an empty one does not.
    QTest::newRow("defaults") << QString() << QString() << 0 << 7 << 0 << 0 << 0 << 9 << false << 0;
    QTest::newRow("user image, centred") << "Zone 30" << "/data/a.png" << 0xFFFF << 12 << 75 << 0x4 << 0x80 << 1
                                         << false << 75;
    QTest::newRow("pictogram, bottom right")
        << "" << ":/images/symbols_54x16/danger.bmp" << 4 << 30 << 99 << 0x2 << 0x40 << 65535 << true << 99;
    // The scale ends at 99: a weight of 200 comes back as 99, while 75 and 99 pass unchanged.
    QTest::newRow("weight beyond the scale") << "é ß ż" << QString() << 0 << 7 << 200 << 0x1 << 0x20 << 9
                                             << false << 99;
}

void TestGText::streamRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, image);
    QFETCH(int, numImage);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    QFETCH(int, hAlign);
    QFETCH(int, vAlign);
    QFETCH(int, speed);
    QFETCH(bool, fullFill);
    QFETCH(int, weightRead);

    GText saved;
    saved.setMessage(text);
    saved.setImage(image);
    saved.setNumImage(quint16(numImage));
    saved.setFamily("arial");
    saved.setPointSize(qint16(pointSize));
    saved.setWeight(quint8(weight));
    saved.setHAlignment(hAlign);
    saved.setVAlignment(vAlign);
    saved.setSpeed(quint16(speed));
    saved.setStopTime(40);
    saved.setReserved(3);
    saved.setShowMode(2);
    saved.setDisapMode(11);
    saved.setFullFill(fullFill);
    saved.setNumber(9);

    const QByteArray bytes = streamed(saved);
    GText read;
    // The reader starts with a set other than the writer's, and the writer has number 9, so the
    // last two checks can tell that neither travels in the stream.
    read.initSymbols64x16("de_DE");
    QDataStream in(bytes);
    QVERIFY(read.fLoad(in));
    // Messages follow one another in a file without a length of their own, so a byte left unread
    // here would shift everything after it.
    QVERIFY(in.atEnd());

    QCOMPARE(read.message(), text);
    QCOMPARE(read.message().isNull(), text.isNull());
    QCOMPARE(read.image(), image);
    QCOMPARE(read.numImage(), quint16(numImage));
    QCOMPARE(read.family(), QString("arial"));
    QCOMPARE(read.pointSize(), qint16(pointSize));
    QCOMPARE(read.weight(), quint8(weightRead));
    QCOMPARE(read.hAlignment(), hAlign);
    QCOMPARE(read.vAlignment(), vAlign);
    QCOMPARE(read.speed(), quint16(speed));
    QCOMPARE(read.stopTime(), quint16(40));
    QCOMPARE(read.reserved(), quint16(3));
    QCOMPARE(read.showMode(), quint16(2));
    QCOMPARE(read.disapMode(), quint16(11));
    QCOMPARE(read.fullFill(), fullFill);
    // Not part of the stream form: the number and the pictogram set stay.
    QCOMPARE(read.number(), quint16(1));
    QCOMPARE(read.symbols().size(), 18);
}

void TestGText::fullFillLightsEveryLed()
{
    GText message;
    message.setMessage("Bonjour");
    message.setFullFill(true);
    SizedMatrix matrix(16, 54);
    message.render(&matrix);
    // 864 is 16 rows times 54 columns. Full fill wins over the text here and over the pictogram
    // chosen next.
    QCOMPARE(litCount(matrix), 864);
    message.setImage(quint16(4));
    message.render(&matrix);
    QCOMPARE(litCount(matrix), 864);
}

void TestGText::emptyTextIsDark()
{
    const GText message;
    SizedMatrix matrix(16, 54);
    // Row 3 is lit beforehand, so a render that only added lit LEDs and never cleared old ones
    // would fail.
    for (int c = 0; c < 54; ++c)
        matrix.setColorAt(3, c, GText::litColor);
    message.render(&matrix);
    QCOMPARE(ledColors(matrix), QVector<QRgb>(864, GText::unlitColor));
}

void TestGText::imageOnMatrix_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QRect>("lit");
    QTest::addColumn<bool>("warned");

    const QImage white64 = plainImage(64, 16, 0xFFFFFFFF);
    // Images are neither scaled nor centred: columns beyond the matrix are cut off, and a smaller
    // image stays in the top left corner.
    QTest::newRow("64 wide on 54 columns") << white64 << 54 << QRect(0, 0, 54, 16) << false;
    QTest::newRow("54 wide on 64 columns") << plainImage(54, 16, 0xFFFFFFFF) << 64 << QRect(0, 0, 54, 16)
                                           << false;
    QTest::newRow("8 rows high") << plainImage(64, 8, 0xFF123456) << 64 << QRect(0, 0, 64, 8) << false;
    // What counts is the whole pixel value: transparent black, 0x00000000, lights the LED, while
    // opaque black, 0xFF000000, leaves it dark.
    QTest::newRow("transparent lights") << plainImage(10, 16, 0x00000000) << 54 << QRect(0, 0, 10, 16) << false;
    QTest::newRow("opaque black is dark") << plainImage(64, 16, 0xFF000000) << 64 << QRect() << false;
    QTest::newRow("empty image") << QImage() << 54 << QRect() << true;
}

void TestGText::imageOnMatrix()
{
    QFETCH(QImage, image);
    QFETCH(int, columns);
    QFETCH(QRect, lit);
    QFETCH(bool, warned);

    SizedMatrix matrix(16, columns);
    // The bottom row starts lit, so the image 8 rows high and the images without a lit pixel must
    // also darken what they do not cover.
    for (int c = 0; c < columns; ++c)
        matrix.setColorAt(15, c, GText::litColor);
    MessageCapture log;
    GText().imageToMatrix(&matrix, image);
    QCOMPARE(litRect(matrix), lit);
    // A count equal to the area means that the lit rectangle has no holes; a null QRect has width
    // and height 0 and so asks for no lit LED.
    QCOMPARE(litCount(matrix), lit.width() * lit.height());
    // No LED may hold a third colour: lit and unlit ones together make up the whole matrix.
    QCOMPARE(litCount(matrix) + ledColors(matrix).count(GText::unlitColor), 16 * columns);
    QCOMPARE(log.contains("Image error width"), warned);
}

void TestGText::pictogramChoice_data()
{
    QTest::addColumn<QString>("locale"); // null: the 54x16 set
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");

    QTest::newRow("54x16 first") << QString() << 1 << ":/images/symbols_54x16/merci.bmp";
    QTest::newRow("54x16 last") << QString() << 16 << ":/images/symbols_54x16/limitation_70.bmp";
    QTest::newRow("54x16 has no 17") << QString() << 17 << QString();
    QTest::newRow("54x16 none") << QString() << 0 << QString();
    QTest::newRow("64x16 fr 17") << "fr_FR" << 17 << ":/images/fr/symbols_64x16/tropvite.bmp";
    QTest::newRow("64x16 pl 12") << "pl_PL" << 12 << ":/images/pl/symbols_64x16/sucession_de_virages_D_et_G.bmp";
    // The language alone finds the folder, without a country. The empty locale of the next row
    // leads to the folder without a language, unlike a null locale, with which the test keeps the
    // 54x16 set.
    QTest::newRow("64x16 language alone") << "nl" << 8 << ":/images/nl/symbols_64x16/rappel_ecole.bmp";
    QTest::newRow("64x16 no locale") << "" << 2 << ":/images/symbols_64x16/prudence.bmp";
    QTest::newRow("64x16 beyond") << "en_GB" << 18 << QString();
}

void TestGText::pictogramChoice()
{
    QFETCH(QString, locale);
    QFETCH(int, number);
    QFETCH(QString, path);

    GText message;
    if (!locale.isNull())
        message.initSymbols64x16(locale);
    // A valid choice comes first, so that a refused one has a path and a number to clear.
    message.setImage(quint16(1));
    QCOMPARE(message.setImage(quint16(number)), !path.isNull());
    QCOMPARE(message.image(), path);
    QCOMPARE(message.image().isNull(), path.isNull());
    QCOMPARE(message.numImage(), quint16(path.isNull() ? 0 : number));
}

void TestGText::pictogramResources_data()
{
    QTest::addColumn<QString>("locale"); // null: the 54x16 set
    QTest::addColumn<int>("width");

    QTest::newRow("54x16") << QString() << 54;
    // XX is no real country: the two letters before the underscore are enough to pick the set.
    for (const char *language : {"de", "en", "es", "fi", "fr", "it", "nl", "pl"})
        QTest::newRow(language) << QString(language) + "_XX" << 64;
}

void TestGText::pictogramResources()
{
    QFETCH(QString, locale);
    QFETCH(int, width);

    GText message;
    GText french;
    french.initSymbols64x16("fr_FR");
    if (!locale.isNull())
        message.initSymbols64x16(locale);
    const QList<GText::Symbol> symbols = message.symbols();
    // Entry 0 is "aucune" and has no path, so the sets hold 16 and 17 pictograms and the index of
    // an entry is its pictogram number. The loop below therefore starts at 1.
    QCOMPARE(symbols.size(), width == 54 ? 17 : 18);
    QCOMPARE(symbols.first().first, QString("aucune"));
    QVERIFY(symbols.first().second.isEmpty());
    int differentFromFrench = 0;
    for (int n = 1; n < symbols.size(); ++n) {
        const QImage image(symbols.at(n).second);
        QVERIFY2(!image.isNull(), qPrintable(symbols.at(n).second));
        // One picture of the 54x16 set is only 48 columns wide; the others fill the width of their
        // set.
        const bool narrow = width == 54 && symbols.at(n).second.endsWith("/prudence.bmp");
        QCOMPARE(image.size(), QSize(narrow ? 48 : width, 16));
        QCOMPARE(image.depth(), 1);
        // The black reference is converted to the format of the picture because QImages of
        // different formats compare as unequal, which would let a blank picture pass.
        QVERIFY(image != plainImage(image.width(), 16, 0xFF000000).convertToFormat(image.format()));
        // The French list has 18 entries, so index n exists in it for the shorter 54x16 set as
        // well.
        if (image != QImage(french.symbols().at(n).second))
            ++differentFromFrench;
    }
    // Without this, a language folder filled with copies of the French pictures would go
    // unnoticed.
    if (width == 64 && !locale.startsWith("fr"))
        QVERIFY(differentFromFrench > 0);

    for (int flash = 1; flash <= 3; ++flash)
        QCOMPARE(QImage(QString(":/images/64x16/flash_msg-%1.bmp").arg(flash)).size(), QSize(64, 16));
}

void TestGText::pictogramNumberBackToZeroDrawsText()
{
    GText pictogram;
    pictogram.setMessage("AB");
    QVERIFY(pictogram.setImage(quint16(3)));
    SizedMatrix shown(16, 54);
    pictogram.render(&shown);
    SizedMatrix expected(16, 54);
    pictogram.imageToMatrix(&expected, QImage(pictogram.image()));
    QCOMPARE(ledColors(shown), ledColors(expected));

    // Only the number is changed by the test, and that must be enough for render() to draw the
    // text. The matrix still shows the pictogram, so any LED left over from it would break the
    // comparison.
    pictogram.setNumImage(0);
    pictogram.render(&shown);
    GText text;
    text.setMessage("AB");
    text.render(&expected);
    // Two dark matrices would compare equal, so the text must first be seen to light something.
    QVERIFY(litCount(expected) > 0);
    QCOMPARE(ledColors(shown), ledColors(expected));
}

void TestGText::imageDescription_data()
{
    QTest::addColumn<QString>("locale"); // null: the 54x16 set
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("numberAfter");

    QTest::newRow("none") << QString() << 0 << QString() << "aucune" << 0;
    QTest::newRow("pictogram") << QString() << 3 << QString() << "Ralentir" << 3;
    // A number past the end of the set is described as "aucune" and ends up as 0. The same 17 is
    // valid in the next row, where the 64x16 set is used.
    QTest::newRow("beyond the 54x16 set") << QString() << 17 << QString() << "aucune" << 0;
    QTest::newRow("in the 64x16 set") << "it_IT" << 17 << QString() << "Trop vite" << 17;
    QTest::newRow("beyond the 64x16 set") << "it_IT" << 18 << QString() << "aucune" << 0;
    // The description is the file name up to its first dot, not its last: sortie.ecole.png gives
    // "sortie".
    QTest::newRow("user image") << QString() << 0xFFFF << "/home/u/images/sortie.ecole.png" << "sortie" << 0xFFFF;
}

void TestGText::imageDescription()
{
    QFETCH(QString, locale);
    QFETCH(int, number);
    QFETCH(QString, image);
    QFETCH(QString, description);
    QFETCH(int, numberAfter);

    GText message;
    if (!locale.isNull())
        message.initSymbols64x16(locale);
    // Setting the path as a string does not touch the number: in the pictogram row, 3 stays 3
    // although the path given is null.
    message.setNumImage(quint16(number));
    message.setImage(image);
    QCOMPARE(message.imageDescription(), description);
    QCOMPARE(message.numImage(), quint16(numberAfter));
}

void TestGText::userImageFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sortie.png");
    QVERIFY(plainImage(20, 10, 0xFFFFFFFF).save(path));

    GText message;
    message.setNumImage(GText::userImage);
    // setImage(GText::userImage) works on the path already stored, so the path has to be set
    // before it. The "[image] : " prefix is accepted here and is gone from image() afterwards.
    message.setImage("[image] : " + path);
    ModalAnswer unexpected(QMessageBox::Ok);
    QVERIFY(message.setImage(GText::userImage));
    QVERIFY(!unexpected.answered());
    QCOMPARE(message.image(), path);
    QCOMPARE(message.numImage(), GText::userImage);

    SizedMatrix matrix(16, 54);
    message.render(&matrix);
    // The picture is drawn at its own size, one pixel for each LED: 20 columns by 10 rows from the
    // top left corner.
    QCOMPARE(litRect(matrix), QRect(0, 0, 20, 10));
}

void TestGText::missingUserImage()
{
    // The test relies on there being no file of this name in the temporary folder.
    const QString path = QDir::temp().filePath("disparue.png");
    GText message;
    message.setNumImage(GText::userImage);
    message.setImage("[image] : " + path);
    // The path without its prefix has to be asked for before setImage() fails, since the failure
    // clears it.
    QCOMPARE(message.userImagePath(), path);
    // The model shows no box: it answers false, and the window tells the user.
    ModalAnswer answer(QMessageBox::Ok, 200);
    QVERIFY(!message.setImage(GText::userImage));
    QVERIFY(!answer.answered());
    QCOMPARE(GText::missingImageText(path), QString("Le fichier image\n\n%1\n\n est introuvable ?").arg(path));
    QCOMPARE(message.numImage(), quint16(0));
    QVERIFY(message.image().isNull());
}

void TestGText::textAlignment()
{
    const QRect left = renderedBox("II", Qt::AlignLeft, Qt::AlignTop);
    const QRect centre = renderedBox("II", Qt::AlignHCenter, Qt::AlignVCenter);
    const QRect right = renderedBox("II", Qt::AlignRight, Qt::AlignBottom);
    const QRect none = renderedBox("II", 0, 0);
    QVERIFY(!left.isNull() && !centre.isNull() && !right.isNull());
    // Alignment 0, which a new message has, draws like left and top.
    QCOMPARE(none, left);

    QVERIFY(left.left() <= 2);
    QVERIFY(right.right() >= 51);
    // Compares the dark margins on both sides, with one column allowed for rounding: a box from
    // column 24 to 29 leaves 24 on the left and 53 - 29 = 24 on the right.
    QVERIFY2(qAbs(centre.left() - (53 - centre.right())) <= 1, qPrintable(QString::number(centre.left())));
    QVERIFY(left.top() < centre.top() && centre.top() < right.top());
    // The same text wherever it is placed (give or take a column of rounding).
    QCOMPARE(left.height(), centre.height());
    QCOMPARE(right.height(), centre.height());
    QVERIFY(qAbs(left.width() - centre.width()) <= 1 && qAbs(right.width() - centre.width()) <= 1);
}

void TestGText::textWraps()
{
    const QRect word = renderedBox("Zone", Qt::AlignLeft, Qt::AlignTop);
    // Six words are too wide for one line of 54 columns. The letters of "Zone" do not reach below
    // the baseline, so a box at least 3 rows deeper than that of one word can only come from a
    // further line.
    const QRect words = renderedBox("Zone Zone Zone Zone Zone Zone", Qt::AlignLeft, Qt::AlignTop);
    QVERIFY(!word.isNull());
    // The second line starts below the first, within the 16 rows; no word leaves the matrix.
    QVERIFY2(words.bottom() > word.bottom() + 2, qPrintable(QString("%1 %2").arg(words.bottom()).arg(word.bottom())));
    QVERIFY(words.right() <= 53);
    QCOMPARE(words.top(), word.top());
}

void TestGText::fontOfEachDrawing()
{
    // render() takes the message's font, renderText() the application font.
    QRect rendered[2];
    QRect renderedText[2];
    const qint16 sizes[2] = {6, 11};
    for (int i = 0; i < 2; ++i) {
        GText message;
        message.setMessage("H");
        // With the family of the application font, the two rounds differ in point size alone.
        // render() must then give a clearly taller letter at 11 than at 6, and renderText() the
        // same box both times.
        message.setFamily(QApplication::font().family());
        message.setPointSize(sizes[i]);
        SizedMatrix matrix(16, 54);
        message.render(&matrix);
        rendered[i] = litRect(matrix);
        message.renderText(&matrix);
        renderedText[i] = litRect(matrix);
    }
    QVERIFY2(rendered[1].height() > rendered[0].height() + 2,
             qPrintable(QString("%1 %2").arg(rendered[0].height()).arg(rendered[1].height())));
    QCOMPARE(renderedText[0], renderedText[1]);
}

VYR_TEST_MAIN(TestGText)
#include "tst_gtext.moc"
