// The window's message page: the editor of one message on its LED-matrix preview, the table
// of the five page messages and, behind it, the window's message list with the start-up
// test message and the flash images.
#include "mainwindow.h"

#include "aftyrec.h"
#include "portmanager.h"
#include "qledmatrix.h"
#include "qtablewidgetitemint.h"

#include <QAction>
#include <QDebug>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// matrixTableUpdate() refuses a new row beyond this count, and insertTestMessage() fills exactly
// this many.
constexpr int kMaxTableRows = 5;
// The first number after the page messages: it is kept in messageScript but gets no table row.
constexpr quint16 kTestMessage = 6;
// The resolution index for which setFlashImage() returns true.
constexpr int kFlashResolution = 1;
// Index in gb27_comboBox_3 that matrixReset() selects; matrixTableUpdate() stores that index as
// the message's show mode.
constexpr int kFullPageEffect = 13;
// Without Qt::ItemIsEditable a cell cannot be typed into: changes go through the editor, which
// keeps the table and messageScript in step.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr int kColumnWidths[] = {29, 270, 270};
constexpr int kImagesPathKind = 5;
const char kImageTag[] = "[image] : ";

// One editing command: its text and the icon of its action and button.
struct EditorCommand {
    const char *text;
    const char *icon;
};

// The tool bar's actions and the first eleven page buttons, in the same order; their slots
// follow in createMessageToolBar().
const EditorCommand kEditorCommands[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Initialiser"), ":/images/page-simple.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Diminuer"), ":/images/format-font-size-less.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Agrandir"), ":/images/format-font-size-more.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Aligner à gauche"), ":/images/format-justify-left-5.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centrer horizontalement"), ":/images/format-justify-center-5.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Aligner à droite"), ":/images/format-justify-right-5.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Caler en haut"), ":/images/align-vertical-top-2.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centrer verticalement"), ":/images/align-vertical-center-2.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Caler en bas"), ":/images/align-vertical-bottom-2.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Changer la police"), ":/images/insert-text-3.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Importer une image"), ":/images/insert-image-3.png"},
};

// Logs the font the user asked for next to the one in use: QFontInfo reports what the system
// matched, which can differ from the request held in the QFont.
void logChosenFont(const QFont &font)
{
    const QFontInfo info(font);
    const QFontMetrics metrics(font);
    qDebug() << "new font selected";
    qDebug() << "FONT FAMILY------------";
    qDebug().noquote() << "Font default familiy: " << font.defaultFamily();
    qDebug().noquote() << "Font familiy: " << info.family();
    qDebug() << "FONT INFORMATIONS------------";
    qDebug() << "Font pixel size   : " << info.pixelSize();
    qDebug() << "Font point size   : " << info.pointSize();
    qDebug() << "Font OverLine     : " << font.overline();
    qDebug() << "Font FixedPitch   : " << info.fixedPitch();
    qDebug() << "Font stretchFactor: " << font.stretch();
    qDebug() << "Font underline    : " << info.underline();
    qDebug() << "FONT METRICS ----------------";
    qDebug() << "Text Height    = " << metrics.height();
    qDebug() << "Text Ascent    = " << metrics.ascent();
    qDebug() << "Text Descent   = " << metrics.descent();
    qDebug() << "Font leading   = " << metrics.leading();
    qDebug() << "Line spacing   = " << metrics.lineSpacing();
    qDebug() << "lineWidth      = " << metrics.lineWidth();
    qDebug() << "Overline Pos   = " << metrics.overlinePos();
    qDebug() << "StrikeOut Pos  = " << metrics.strikeOutPos();
    qDebug() << "minLeftBearing = " << metrics.minLeftBearing();
    qDebug() << "minRightBearing= " << metrics.minRightBearing();
    qDebug() << "new font selected - END";
}

// Fills the cell and hands the same pointer back, so that it can go straight into setItem(), which
// makes the table its owner.
QTableWidgetItem *tableCell(QTableWidgetItem *cell, const QString &text, int alignment)
{
    cell->setText(text);
    cell->setFlags(kCellFlags);
    cell->setFont(QFont(QStringLiteral("Tahoma"), 8));
    cell->setTextAlignment(alignment);
    return cell;
}

} // namespace

// Builds the page in a fixed order: the table, the preview, the connections, then the default
// messages, which need both the table and ledMatrix.
void MainWindow::initMessagePage()
{
    // Set before matrixReset(), which gives this number to curMessage.
    wNextNumber = 1;
    matrixTableCreate();

    // A child of gb23_widget, which therefore deletes it. It must exist before
    // setMatrixResolution() and matrixReset(), as both use it.
    ledMatrix = new QLedMatrix(gb23_widget);
    ledMatrix->setGeometry(gb23_widget->rect());
    setMatrixResolution();
    matrixReset();

    connect(gb26_pushButton_3, &QPushButton::clicked, this, &MainWindow::vInitMatrixDefaultFactory);
    connect(gb26_pushButton_4, &QPushButton::clicked, this, &MainWindow::matrixTableDelete);
    // textEdited reports edits but not setText() or clear(), so the page can fill or empty the
    // field without changing curMessage through matrixTextUpdated().
    connect(gb27_lineEdit, &QLineEdit::textEdited, this, &MainWindow::matrixTextUpdated);
    // Unlike textEdited, this signal also follows setCurrentIndex() in code whenever the index
    // really changes, so a reset or a row edit can run matrixSymbolUpdated().
    connect(gb27_comboBox_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::matrixSymbolUpdated);
    connect(gb27_lineEdit, &QLineEdit::returnPressed, this, &MainWindow::matrixTableUpdate);
    connect(gb27_pushButton_1, &QPushButton::clicked, this, &MainWindow::matrixTableUpdate);

    gb27_pushButton_2->hide();
    insertTestMessage();
    createMessageToolBar();
}

// The click connection has no matching disconnect: a second call would open each clicked row
// twice.
void MainWindow::matrixTableCreate()
{
    gb26_tableWidget->setFont(QFont(QStringLiteral("arial"), 8));
    gb26_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    gb26_tableWidget->setAlternatingRowColors(false);
    gb26_tableWidget->verticalHeader()->hide();
    gb26_tableWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gb26_tableWidget->setSortingEnabled(false);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        gb26_tableWidget->setColumnWidth(column, kColumnWidths[column]);
    connect(gb26_tableWidget, &QTableWidget::itemClicked, this,
            QOverload<QTableWidgetItem *>::of(&MainWindow::matrixTableEdit));
}

// Can run again after a language change: old actions are deleted and old connections cut before
// new ones are made, so one click still runs its command once.
void MainWindow::createMessageToolBar()
{
    // kEditorCommands, commandSlots and buttons are read with the same index and must keep the
    // same order and length. Index 1, for example, joins "Diminuer", matrixFontDown() and
    // tb4_toolButton_2.
    void (MainWindow::*const commandSlots[])() = {
        &MainWindow::matrixReset,        &MainWindow::matrixFontDown,     &MainWindow::matrixFontUp,
        &MainWindow::matrixAlignLeft,    &MainWindow::matrixAlignHCenter, &MainWindow::matrixAlignRight,
        &MainWindow::matrixAlignTop,     &MainWindow::matrixAlignVCenter, &MainWindow::matrixAlignBottom,
        &MainWindow::matrixFontSelect,   &MainWindow::matrixImageSelect,
    };
    QToolButton *const buttons[] = {tb4_toolButton_1, tb4_toolButton_2,  tb4_toolButton_3,  tb4_toolButton_4,
                                    tb4_toolButton_5, tb4_toolButton_6,  tb4_toolButton_7,  tb4_toolButton_8,
                                    tb4_toolButton_9, tb4_toolButton_10, tb4_toolButton_11};

    // The actions of an earlier build belong to the tool bar: clear() alone would keep them.
    const QList<QAction *> oldActions = toolBar_text->actions();
    toolBar_text->clear();
    // Walks the list copied before clear(), since the tool bar no longer knows its actions by now.
    // An action with another parent is only taken off the bar, not deleted.
    for (QAction *action : oldActions) {
        if (action->parent() == toolBar_text)
            delete action;
    }

    for (int i = 0; i < int(std::size(kEditorCommands)); ++i) {
        const QIcon icon(QString::fromLatin1(kEditorCommands[i].icon));
        // The table holds source texts marked for translation; the lookup happens here, so a
        // rebuild takes the language now in force.
        const QString text = tr(kEditorCommands[i].text);
        QAction *action = toolBar_text->addAction(icon, text);
        connect(action, &QAction::triggered, this, commandSlots[i]);

        buttons[i]->setIcon(icon);
        buttons[i]->setToolTip(text);
        // Cuts every connection from this button to the window; without it each rebuild would add
        // one more call per click.
        disconnect(buttons[i], nullptr, this, nullptr);
        connect(buttons[i], &QToolButton::clicked, this, commandSlots[i]);
    }

    tb4_toolButton_12->setIcon(QIcon(QStringLiteral(":/images/transmit.png")));
    tb4_toolButton_12->setToolTip(tr("Envoyer les messages"));
    tb4_toolButton_13->setIcon(QIcon(QStringLiteral(":/images/test.png")));
    tb4_toolButton_13->setToolTip(tr("Tester le matériel"));
    // Every language change disconnects the page buttons: the sending and the hardware test
    // are connected here.
    disconnect(tb4_toolButton_12, nullptr, this, nullptr);
    connect(tb4_toolButton_12, &QToolButton::clicked, this, &MainWindow::matrixSend);
    disconnect(tb4_toolButton_13, nullptr, this, nullptr);
    connect(tb4_toolButton_13, &QToolButton::clicked, this, &MainWindow::testMode);
    PortManager *manager = portManager();
    // The state is read once, while the bar is built; with no port manager the sending button
    // stays disabled.
    tb4_toolButton_12->setEnabled(manager && manager->isOpen(QString()));

    tb3_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/open.png")));
    tb3_toolButton_2->setIcon(QIcon(QStringLiteral(":/images/save.png")));

    gb26_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/open.png")));
    gb26_toolButton_1->setToolTip(tr("Charger une configuration de messages"));
    gb26_toolButton_2->setIcon(QIcon(QStringLiteral(":/images/save.png")));
    gb26_toolButton_2->setToolTip(tr("Sauvegarder la configuration de messages"));
    disconnect(gb26_toolButton_1, nullptr, this, nullptr);
    disconnect(gb26_toolButton_2, nullptr, this, nullptr);
    connect(gb26_toolButton_1, &QToolButton::clicked, this, &MainWindow::loadMatrices);
    connect(gb26_toolButton_2, &QToolButton::clicked, this, &MainWindow::saveMatrices);
}

// Sizes the preview to the current display model. It reads the model from the frame's record, so a
// new resolution index must be set there first.
void MainWindow::setMatrixResolution()
{
    int rows = 0;
    int columns = 0;
    currentFrame.aftyRecord()->getMessageResolution(&rows, &columns);
    ledMatrix->setColumnCount(columns);
    ledMatrix->setRowCount(rows);
    qDebug() << "Selected matrix resolution" << rows << "X" << columns;
    ledMatrix->show();
}

// Chooses the symbol set by firmware generation and keeps the "Trop vite" entry in step with it:
// added for V4 and V5, removed otherwise. Only the 64x16 set takes the locale.
void MainWindow::loadImageSymbols(QString szLocale)
{
    // Revision 499 belongs to neither generation and takes the older set.
    if (currentFrame.isV4Firmware() || currentFrame.isV5Firmware()) {
        curMessage.initSymbols64x16(szLocale);
        insertImageItem();
    } else {
        curMessage.initSymbols54x16();
        removeImageItem();
    }
}

// Finds the entry by its translated text, so the choice must be in the language tr() now gives; a
// missing entry is no error.
void MainWindow::removeImageItem()
{
    const int index = gb27_comboBox_2->findText(tr("Trop vite"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        gb27_comboBox_2->removeItem(index);
}

// Runs at every reset and every stored row, hence the search before adding. Appending at the end
// leaves the other indexes alone, which matters because an index is used as the image number.
void MainWindow::insertImageItem()
{
    const QString text = tr("Trop vite");
    if (gb27_comboBox_2->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        gb27_comboBox_2->addItem(text);
}

// Brings the editor back to a blank message numbered wNextNumber. The number is not used up here:
// repeated resets give the same one until matrixTableUpdate() adds a row. Neither the table nor
// messageScript changes.
void MainWindow::matrixReset()
{
    qDebug() << "matrixReset" << locale();
    gb27_lineEdit->clear();
    // Moving the choice to 0 can run matrixSymbolUpdated() on the outgoing curMessage. The widgets
    // are therefore reset first, and curMessage.reset() below wipes whatever that call left.
    gb27_comboBox_2->setCurrentIndex(0);
    gb27_comboBox_3->setCurrentIndex(kFullPageEffect);
    ledMatrix->clear();
    curMessage.reset();
    curMessage.setNumber(wNextNumber);
    loadImageSymbols(locale());
    // The quint16 argument names the overload for an image number; the QString overload takes a
    // file path.
    curMessage.setImage(quint16(0));
    curMessage.render(ledMatrix);
}

// Like the other editor commands, changes curMessage and redraws the preview; the entry in
// messageScript keeps its old look until matrixTableUpdate() stores the message.
void MainWindow::matrixFontUp()
{
    qDebug() << "FontUp";
    curMessage.setPointSize(qint16(curMessage.pointSize() + 1));
    curMessage.render(ledMatrix);
}

void MainWindow::matrixFontDown()
{
    qDebug() << "FontDown";
    curMessage.setPointSize(qint16(curMessage.pointSize() - 1));
    curMessage.render(ledMatrix);
}

// Left, centre and right go through setHAlignment(), top, middle and bottom through
// setVAlignment(), so one click sets one axis.
void MainWindow::matrixAlignLeft()
{
    curMessage.setHAlignment(Qt::AlignLeft);
    curMessage.render(ledMatrix);
}

void MainWindow::matrixAlignHCenter()
{
    curMessage.setHAlignment(Qt::AlignHCenter);
    curMessage.render(ledMatrix);
}

void MainWindow::matrixAlignRight()
{
    curMessage.setHAlignment(Qt::AlignRight);
    curMessage.render(ledMatrix);
}

void MainWindow::matrixAlignTop()
{
    curMessage.setVAlignment(Qt::AlignTop);
    curMessage.render(ledMatrix);
}

void MainWindow::matrixAlignVCenter()
{
    curMessage.setVAlignment(Qt::AlignVCenter);
    curMessage.render(ledMatrix);
}

void MainWindow::matrixAlignBottom()
{
    curMessage.setVAlignment(Qt::AlignBottom);
    curMessage.render(ledMatrix);
}

// Cancelling leaves the message as it was. Of the chosen font only family, point size and weight
// reach the message; italic or underline does not.
void MainWindow::matrixFontSelect()
{
    bool accepted = false;
    const QFont preselected(curMessage.family(), curMessage.pointSize());
    const QFont font = QFontDialog::getFont(&accepted, preselected, this, QString());
    if (!accepted)
        return;
    logChosenFont(font);
    curMessage.setFamily(font.family());
    curMessage.setPointSize(qint16(font.pointSize()));
    curMessage.setWeight(quint8(font.weight()));
    curMessage.render(ledMatrix);
}

void MainWindow::matrixImageSelect()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Image"), getPath(kImagesPathKind),
                                                      tr("Image Files (*.png *.jpg *.bmp)"));
    // An empty name means the dialog was cancelled: the message and the field stay untouched.
    if (file.isEmpty())
        return;
    setFile(file, kImagesPathKind);
    gb27_lineEdit->clear();
    // Must come before the image is set: a change of index runs matrixSymbolUpdated(), which would
    // put symbol 0 in the place of the file.
    gb27_comboBox_2->setCurrentIndex(0);
    // Inserted as typed text, so the message takes the same text.
    gb27_lineEdit->insert(QLatin1String(kImageTag) + file);
    // Set only after the insertion above, whose textEdited signal runs matrixTextUpdated(): that
    // slot would drop an image already in place.
    curMessage.setNumImage(GText::userImage);
    curMessage.setImage(file);
    curMessage.render(ledMatrix);
}

// Typed text and an image exclude each other. While an image is set, the first edit empties the
// field instead of extending it: adding "x" to "[image] : a.png" leaves nothing, and the next key
// starts a new text.
void MainWindow::matrixTextUpdated(QString szText)
{
    if (!curMessage.image().isEmpty()) {
        // The keystroke that leaves image mode is dropped with the image.
        curMessage.setImage(QString());
        curMessage.setMessage(QString());
        // clear() emits no textEdited, so this slot does not call itself again.
        gb27_lineEdit->clear();
    } else {
        curMessage.setMessage(szText);
    }
    curMessage.render(ledMatrix);
}

// The index of the choice is the image number. A negative index without a user image counts as 0:
// std::max(-1, 0) gives symbol 0. matrixSendQorv() also calls this directly with a stored image
// number.
void MainWindow::matrixSymbolUpdated(int indice)
{
    // A user image has no entry in the choice: the choice then has no current entry, and
    // the image file is checked again instead of being dropped.
    const bool userImage = indice < 0 && curMessage.numImage() == GText::userImage;
    // Read before setImage(), so that the warning can name the file whatever that call does to the
    // message.
    const QString userImagePath = curMessage.userImagePath();
    // A refused image takes the message text with it, leaving a blank message. Only a user image
    // brings a warning, since only then is there a file to name.
    if (!curMessage.setImage(userImage ? GText::userImage : quint16(std::max(indice, 0)))) {
        if (userImage)
            QMessageBox::warning(this, QStringLiteral("Vasktel"), GText::missingImageText(userImagePath), QMessageBox::Ok);
        curMessage.setImage(QString());
        curMessage.setMessage(QString());
        gb27_lineEdit->clear();
    }
    curMessage.render(ledMatrix);
}

// Returns the row showing this message number, or -1. Rows are found by the text of column 0, not
// by position, so callers need not assume that message 3 stands in row 2.
int MainWindow::matrixTableSearch(ushort id)
{
    for (int row = 0; row < gb26_tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *cell = gb26_tableWidget->item(row, 0);
        if (cell && cell->text().toInt() == id)
            return row;
    }
    return -1;
}

// Stores curMessage in messageScript and in the table, then blanks the editor. The number decides:
// a number already shown replaces its row, another one adds a row.
void MainWindow::matrixTableUpdate()
{
    int row = matrixTableSearch(curMessage.number());
    // With sorting on, filling the first cell could move the row, and the next cells would land in
    // another one.
    gb26_tableWidget->setSortingEnabled(false);
    if (row < 0) {
        // Refused before anything changes: the list, the counter and the message in the editor
        // stay as they are.
        if (gb26_tableWidget->rowCount() >= kMaxTableRows) {
            qDebug() << "Total max number of messages reached";
            return;
        }
        row = gb26_tableWidget->rowCount();
        gb26_tableWidget->insertRow(row);
        // Counts on only for an added row; storing message 3 again leaves the next number alone.
        ++wNextNumber;
    } else {
        qDebug() << "Removing existing record from GScript (before insert)";
        messageScript.remove(curMessage.number());
    }

    // The page connects no slot to this choice, so the effect is picked up only here. Code that
    // stores a message must first set gb27_comboBox_3 to its show mode, or the effect on screen
    // replaces it.
    curMessage.setShowMode(quint16(gb27_comboBox_3->currentIndex()));
    loadImageSymbols(locale());
    messageScript.insert(curMessage, curMessage.number());

    // A numeric cell, so that a sort would compare values and not digits. setItem() takes
    // ownership of the new cells and deletes the ones they replace.
    auto *number = new QTableWidgetItemInt;
    number->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    gb26_tableWidget->setItem(row, 0,
                              tableCell(number, QString::number(curMessage.number()), Qt::AlignCenter));
    gb26_tableWidget->setItem(row, 1,
                              tableCell(new QTableWidgetItem, curMessage.message(), Qt::AlignLeft | Qt::AlignVCenter));
    gb26_tableWidget->setItem(row, 2, tableCell(new QTableWidgetItem, curMessage.imageDescription(),
                                                Qt::AlignLeft | Qt::AlignVCenter));
    // The list keeps its own GText, so blanking curMessage does not touch what was stored. A loop
    // over messages must fill curMessage again after each call.
    matrixReset();
}

// Opens the clicked row for editing, whichever cell was hit: column 0 gives the number and
// messageScript the full message. The number stays with curMessage, so storing it replaces this
// row.
void MainWindow::matrixTableEdit(QTableWidgetItem *item)
{
    const QTableWidgetItem *numberCell = gb26_tableWidget->item(item->row(), 0);
    if (!numberCell)
        return;
    const quint16 number = quint16(numberCell->text().toUInt());
    // Must precede the assignment below, as it blanks curMessage.
    matrixReset();
    curMessage = messageScript.get(number);
    qDebug().noquote() << "Current text=" << curMessage.message();
    gb27_lineEdit->setText(curMessage.message());
    gb27_lineEdit->setFocus();
    gb27_comboBox_2->setCurrentIndex(curMessage.numImage());
    // The reset left the choice at 0, so image number 0 changes no index and triggers no redraw;
    // this call covers that case.
    curMessage.render(ledMatrix);
    // Replaces the default effect selected by the reset; otherwise storing the message again would
    // change its show mode.
    gb27_comboBox_3->setCurrentIndex(curMessage.showMode());
}

// Edits the current row; without one, currentRow() is -1 and nothing happens.
void MainWindow::matrixTableEdit()
{
    const int row = gb26_tableWidget->currentRow();
    if (row >= 0 && row < gb26_tableWidget->rowCount()) {
        if (QTableWidgetItem *cell = gb26_tableWidget->item(row, 0))
            matrixTableEdit(cell);
    }
}

// Empties a message without removing its row. For message 3, the reset gives a blank message,
// which takes number 3 back, and matrixTableUpdate() finds that row and overwrites it. The numbers
// of the other rows do not move.
void MainWindow::matrixTableDelete()
{
    const int row = gb26_tableWidget->currentRow();
    const QTableWidgetItem *cell = row >= 0 ? gb26_tableWidget->item(row, 0) : nullptr;
    if (!cell)
        return;
    matrixReset();
    // After the reset, which has just put wNextNumber here; with that number the update would not
    // find the row.
    curMessage.setNumber(quint16(cell->text().toUInt()));
    matrixTableUpdate();
}

// Only prepares a blank editor: the row appears when the message is stored, and a full table
// refuses it then.
void MainWindow::matrixTableInsert()
{
    qDebug() << "New message insertion request";
    matrixReset();
    gb27_lineEdit->setFocus();
}

// Removes the rows only; messageScript and wNextNumber are left to the caller.
void MainWindow::matrixTableClear()
{
    qDebug() << "[matrixTableaClear] Message array clearing" << gb26_tableWidget->rowCount();
    // Runs from the last row up, so a removal does not shift the rows still to be removed.
    for (int row = gb26_tableWidget->rowCount() - 1; row >= 0; --row)
        gb26_tableWidget->removeRow(row);
}

// Stores a flash image in the list under its number, replacing an earlier one. The result tells
// only whether the display model has the flash resolution; the image is stored in both cases.
bool MainWindow::setFlashImage(int number)
{
    // A separate message, so the one in the editor is not disturbed.
    GText flash;
    qDebug() << "Inserting flash message ID=" << number;
    flash.setNumber(quint16(number));
    // Message numbers 7, 8 and 9 map to pictures 1, 2 and 3: 7 - 6 gives flash_msg-1.bmp.
    const QString path = QStringLiteral(":/images/64x16/flash_msg-%1.bmp").arg(number - 6);
    const bool result = currentFrame.aftyRecord()->getResolutionIndex() == kFlashResolution;
    if (!result)
        qDebug() << "Revuvi unsupported for flash functionnality";
    qDebug() << "Flash message name" << number << path;
    flash.setNumImage(GText::userImage);
    flash.setImage(path);
    messageScript.remove(quint16(number));
    messageScript.insert(flash, quint16(number));
    qDebug() << "Flash image updated" << number << path;
    return result;
}

// Rebuilds the default content: five blank rows, then the test message and flash images. Callers
// set wNextNumber to 1 beforehand, so the rows become 1 to 5 and the counter ends at 6.
bool MainWindow::insertTestMessage()
{
    matrixTableClear();
    matrixReset();
    for (int i = 0; i < kMaxTableRows; ++i) {
        curMessage.setNumber(wNextNumber);
        loadImageSymbols(locale());
        matrixTableUpdate();
    }

    return insertTestAndFlashMessages();
}

// Adds messages 6 to 9, which exist in the list but not in the table. curMessage serves as the
// carrier of the test message and still holds it afterwards.
bool MainWindow::insertTestAndFlashMessages()
{
    qDebug() << "Inserting test message ID=" << kTestMessage;
    curMessage.setNumber(kTestMessage);
    loadImageSymbols(locale());
    curMessage.setMessage(tr("DEMARRAGE"));
    messageScript.insert(curMessage, kTestMessage);

    messageScript.setLocale(locale());
    setFlashImage(7);
    setFlashImage(8);
    // The three calls test the same resolution index, so the last result speaks for all.
    return setFlashImage(9);
}
