// The window's message list as a whole: the factory messages, the display model, message
// files, the rebuild after a language change, the test message dialog, and the mapping of
// vehicle speeds to message indexes.
#include "mainwindow.h"

#include "aftyrec.h"
#include "modeflags.h"
#include "testmsg.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Lies outside the page rows: its text is shown in gb35_lineEdit_1 instead of the table.
constexpr quint16 kTestMessage = 6;
// Numbers up to this one get a table row when a list is shown.
constexpr quint16 kLastPageMessage = 5;
// The flash images, which the parameter sending sends after the flash settings.
constexpr quint16 kFlashImages[] = {7, 8, 9};
constexpr int kMessagesPathKind = 2;
constexpr int kFactoryMessages = 5;
// Resolution index of a 16 x 64 display whose model was not recognised.
constexpr int kUnknownModel = 2;
// Serves both as the argument for "no model" and as the stored index that marks the display as
// unusable.
constexpr int kNoResolution = -1;
const char kFileFilter[] = QT_TRANSLATE_NOOP("MainWindow", "bin File (*.bin);;All Files (*)");
// The language of the list kept in the rebuild's temporary file.
const char kRebuildLocale[] = "fr_FR";
// Display modes whose message indexes follow the speed.
const int kSpeedModes[] = {4, 5};
constexpr int kFirstSpeedMessage = 1;
constexpr int kLastSpeedMessage = 5;
// Start value of the minimum in speedMessage(), and its result for an index out of range.
constexpr int kNoSpeed = 999;

} // namespace

// Returns true for Yes alone. Callers choose the default button, so Enter can be made to decline a
// change that erases messages.
bool MainWindow::askMessageQuestion(const QString &text, bool yesByDefault)
{
    QMessageBox question(QMessageBox::Question, tr("Vyrcom"), text, QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(tr("Oui"));
    question.button(QMessageBox::No)->setText(tr("Non"));
    question.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void MainWindow::showMessageError(const QString &text)
{
    QMessageBox::critical(this, tr("Vyrcom"), text, QMessageBox::Ok);
}

// Replaces the whole list by the factory symbols, once confirmed. Table, list and counter are
// emptied together: a row left behind would be found by number and overwritten, so the counter
// would not move on.
void MainWindow::vInitMatrixDefaultFactory()
{
    if (!askMessageQuestion(tr("Vous allez effacer les messages existants.\nDésirez-vous continuer ?\n\n"), true))
        return;

    matrixTableClear();
    matrixReset();
    messageScript.clear();
    wNextNumber = 1;
    for (quint16 position = 0; position < kFactoryMessages; ++position) {
        // Needed on the first pass, where the reset above ran before the counter went back to 1.
        // Positions 0 to 4 thus become messages 1 to 5.
        curMessage.setNumber(wNextNumber);
        loadImageSymbols(locale());
        curMessage.setImage(factorySymbol(position));
        matrixTableUpdate();
    }
    // Clearing the list also removed messages 6 to 9; this puts them back.
    insertTestAndFlashMessages();
}

// Handles three cases: no model given rebuilds the list for the unknown model, another model
// rebuilds it after a question, and the current model changes no message. The brightness choice is
// then adjusted in each case.
void MainWindow::matrixResolutionCheck(int wRes)
{
    AftyRec *display = currentFrame.aftyRecord();
    if (wRes == kNoResolution) {
        // Set before the rebuild, because the flash images and the size of the preview are both
        // derived from this index.
        display->setResolutionIndex(kUnknownModel);
        messageScript.clear();
        wNextNumber = 1;
        insertTestMessage();
        setMatrixResolution();
        if (!currentFrame.isFunctionSupported(QorvFrame::GAFTY, currentFrame.getFirmwareRevision())) {
            qDebug() << "Block message module, as we are unable to detect appropriate device";
            // Comes last: the preview has already been sized for the unknown model, and only the
            // stored index now says that there is none.
            display->setResolutionIndex(kNoResolution);
        }
    } else if (wRes != display->getResolutionIndex()) {
        if (askMessageQuestion(
                tr("Le changement de resolution va effacer les messages existants.\nDésirez-vous continuer ?\n\n"),
                false)) {
            display->setResolutionIndex(wRes);
            messageScript.clear();
            wNextNumber = 1;
            insertTestMessage();
            setMatrixResolution();
        } else {
            // Back to the current model without coming here again: index 2 has no entry and
            // would read as "no model", which rebuilds the list.
            const QSignalBlocker blocker(gb26_comboBox_2);
            gb26_comboBox_2->setCurrentIndex(display->getResolutionIndex());
        }
    }

    // Model 0 allows a brightness choice and the unknown model leaves the control as it was. Any
    // other index, -1 included, disables it.
    switch (display->getResolutionIndex()) {
    case 0:
        gb26_comboBox_1->setEnabled(true);
        break;
    case kUnknownModel:
        break;
    default:
        gb26_comboBox_1->setEnabled(false);
        break;
    }
}

// Replaces the list by a file's messages. Cancelling the dialog returns before anything is
// cleared.
void MainWindow::loadMatrices()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Charger les messages"), getPath(kMessagesPathKind), tr(kFileFilter));
    if (file.isEmpty())
        return;

    // The old list goes before the file is read, so a failed load has nothing to return to and
    // needs the default messages.
    messageScript.clear();
    wNextNumber = 1;
    setFile(file, kMessagesPathKind);
    if (!messageScript.load(file, currentFrame.aftyRecord()->getResolutionIndex(), locale())) {
        showMessageError(tr("Erreur de chargement des données"));
        // A refused file added nothing: the list is the default one, like the table.
        insertTestMessage();
        return;
    }
    // A missing picture does not stop the loading: each is named in turn, and the messages are
    // shown afterwards.
    for (const QString &image : messageScript.missingImages())
        QMessageBox::warning(this, QStringLiteral("Vasktel"), GText::missingImageText(image), QMessageBox::Ok);
    showLoadedMessages(false);
}

void MainWindow::saveMatrices()
{
    // Copied from the control before saving, so the file carries the brightness on screen;
    // showLoadedMessages() puts it back after a load.
    messageScript.setBrightness(quint16(gb26_comboBox_1->currentIndex()));
    const QString file = QFileDialog::getSaveFileName(this, tr("Enregistrer les messages..."),
                                                      getPath(kMessagesPathKind), tr(kFileFilter));
    if (file.isEmpty())
        return;
    setFile(file, kMessagesPathKind);
    if (!messageScript.save(file, currentFrame.aftyRecord()->getResolutionIndex(), locale()))
        showMessageError(tr("Erreur à l'enregistrement des données"));
}

// Changes the language of the messages by a round trip: the list is saved under one fixed locale
// and loaded again under the new one. Until the save has succeeded the list is intact; after that,
// a failure ends with the default messages.
void MainWindow::translateMatrices()
{
    // A language change can come before initMessagePage() has created the preview; there is
    // nothing to translate then.
    if (!ledMatrix) {
        qDebug() << "Text components not initialized yet - continue";
        return;
    }

    qDebug() << "Translating matrices ...";
    // Deletes its file when it goes out of scope, so it must live until the load below is done.
    QTemporaryFile temporary;
    QString name;
    if (temporary.open()) {
        qDebug() << "Temporary file opened successfully";
        name = temporary.fileName();
    } else {
        qCritical() << "Temporary file open failed";
    }
    qDebug() << "Temporary file used" << name;

    const int resolution = currentFrame.aftyRecord()->getResolutionIndex();
    // The name stays empty when the file could not be opened; the list is then rebuilt from the
    // defaults.
    if (name.isEmpty()) {
        qCritical() << "Temporary file creation - abort";
        messageScript.clear();
        wNextNumber = 1;
        insertTestMessage();
        showMessageError(tr("Les messages n'ont pas pu être traduits : les messages par défaut sont rétablis."));
        return;
    }

    qDebug() << "Saving current file" << name;
    // On failure the old messages stay in place, untranslated, since nothing has been cleared yet.
    if (!messageScript.save(name, resolution, QLatin1String(kRebuildLocale))) {
        showMessageError(tr("Les messages n'ont pas pu être traduits dans la nouvelle langue."));
        return;
    }

    qDebug() << "Clearing matrices";
    messageScript.clear();
    wNextNumber = 1;
    if (!messageScript.load(name, resolution, locale())) {
        qCritical() << "Error while loading temporary file - abort" << name;
        insertTestMessage();
        showMessageError(tr("Les messages n'ont pas pu être traduits : les messages par défaut sont rétablis."));
        return;
    }
    qDebug() << "Loading messages";
    showLoadedMessages(true);
}

// Brings the table and the fields in line with a list just loaded, and completes the list with the
// messages it lacks. When translating, the list also takes the window's locale.
void MainWindow::showLoadedMessages(bool translating)
{
    // Storing a row replaces its entry of the list: walk the numbers read first.
    const QList<quint16> numbers = messageScript.messages().keys();
    for (quint16 number : numbers) {
        if (number <= kLastPageMessage) {
            // Fetched anew for each number, because matrixTableUpdate() blanks curMessage at its
            // end.
            curMessage = messageScript.get(number);
            if (translating)
                qDebug() << "Translating message symbol content";
            else
                qDebug() << "Translating message symbol content with file locale" << messageScript.locale();
            loadImageSymbols(messageScript.locale());
            // matrixTableUpdate() reads the effect from this control and then resets it to the
            // default, so each message must set its own first.
            gb27_comboBox_3->setCurrentIndex(curMessage.showMode());
            matrixTableUpdate();
        }
        if (translating)
            qDebug().noquote() << "Message =" << number << " / " << messageScript.get(number).message();
    }

    // Only after the loop, which still needs the list's former locale for the symbols.
    if (translating)
        messageScript.setLocale(locale());
    if (!messageScript.contains(kTestMessage)) {
        if (translating)
            qDebug() << "Insertion " << kTestMessage;
        curMessage.setNumber(kTestMessage);
        messageScript.insert(curMessage, kTestMessage);
    }
    // The list always holds its flash images: a file of fewer messages has none of its own,
    // and the list without them would send none.
    for (quint16 number : kFlashImages) {
        if (!messageScript.contains(number))
            setFlashImage(number);
    }
    gb35_lineEdit_1->setText(messageScript.get(kTestMessage).message());
    gb26_comboBox_1->setCurrentIndex(messageScript.brightness());
}

// Lets the user edit the test message in a modal dialog. The work is done on a copy, and the list
// changes only when the dialog is accepted.
void MainWindow::checkTestMsg()
{
    qDebug() << "MsgTest settings";
    collectFrameFromGui(&currentFrame);

    GText local = messageScript.get(kTestMessage);
    qDebug().noquote() << "Initial LocalMatrix.message=" << local.message();
    qDebug() << "Initial LocalMatrix.fullFill=" << (local.fullFill() ? "true" : "false");
    // The text in the field may be newer than the list's, so the dialog starts from the field.
    local.setMessage(gb35_lineEdit_1->text());

    if (!testMsgDialog) {
        testMsgDialog = new TestMsg(this);
        qDebug().noquote() << "LocalMatrix.message=" << local.message();
        qDebug() << "LocalMatrix.fullFill=" << (local.fullFill() ? "true" : "false");
        testMsgDialog->setMessage(local);
    }

    qDebug() << "Entering TestMsg settings procedure";
    testMsgDialog->gb36_checkBox_1->setVisible(QORV_DEBUGMODE());
    if (testMsgDialog->exec() == QDialog::Accepted) {
        messageScript.remove(kTestMessage);
        // Taken while the dialog still exists; the number is then forced to 6, whatever the dialog
        // returns, to match its key in the list.
        local = testMsgDialog->message();
        local.setNumber(kTestMessage);
        messageScript.insert(local, kTestMessage);
        gb35_lineEdit_1->setText(local.message());
        qDebug().noquote() << "Test message content=" << messageScript.get(kTestMessage).message();
        qDebug() << "Test message id=" << messageScript.get(kTestMessage).number();
        qDebug() << "TestMsg settings achieved";
    }

    delete testMsgDialog;
    // Lets the next call create a fresh dialog with the message of that moment.
    testMsgDialog = nullptr;
    qDebug() << "TestMsg settings ended";
}

// Returns the lowest message index whose speed reaches the given one in either mode, or 6 if none
// does. With 30, 50, 70 in mode 4 and 40, 60, 80 in mode 5, a speed of 55 gives index 3 and index
// 2, hence 2.
int MainWindow::messageSpeed(int speed, QorvFrame *pCFrame)
{
    // The mode is switched on the caller's own frame, so it is saved here and restored before
    // returning.
    const int savedMode = pCFrame->getMode();
    int result = kLastSpeedMessage + 1;
    for (int mode : kSpeedModes) {
        pCFrame->setMode(mode);
        for (int index = kFirstSpeedMessage; index <= kLastSpeedMessage; ++index) {
            if (pCFrame->getMsgDisplaySpeed(ushort(index)) >= speed) {
                result = std::min(result, index);
                // Indexes rise, so the first hit is the lowest for this mode; the other mode may
                // still lower the result.
                break;
            }
        }
    }
    pCFrame->setMode(savedMode);
    return result;
}

// The reverse of messageSpeed(): the lower of the two modes' speeds for one message, so 50 and 60
// give 50. An index outside 1 to 5 is logged and returns 999 without asking the frame.
int MainWindow::speedMessage(int iMessage, QorvFrame *pCFrame)
{
    const int savedMode = pCFrame->getMode();
    int result = kNoSpeed;
    if (iMessage < kFirstSpeedMessage || iMessage > kLastSpeedMessage) {
        qWarning("Message indice %d out of bound [%d..%d]", iMessage, kFirstSpeedMessage, kLastSpeedMessage);
    } else {
        for (int mode : kSpeedModes) {
            pCFrame->setMode(mode);
            result = std::min<int>(result, pCFrame->getMsgDisplaySpeed(ushort(iMessage)));
        }
    }
    qDebug() << "Min speed for message #" << iMessage << "=" << result;
    pCFrame->setMode(savedMode);
    return result;
}
