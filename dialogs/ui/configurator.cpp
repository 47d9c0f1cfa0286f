/*
 * Edits the 32-bit configuration word held by the device model through selectors, radio buttons,
 * hexadecimal text and four byte texts. These routes end in setConfWord, which writes the model,
 * the selected profile and the hexadecimal text, then lets refresh set the field widgets and toBin
 * the bytes. A selector moved by refresh runs its own handler, which calls setConfWord again; this
 * ends because a selector signals only when its index really changes. Profiles are read by load
 * and written by save, and the outcome of a hardware exchange comes back through
 * transmissionStatus.
 */
#include "configurator.h"

#include "apppaths.h"
#include "dialogresources.h"
#include "ui_Configurator.h"

#include <QDebug>
#include <QMessageBox>

namespace {

constexpr int kWordDigits = 8;

QList<QString> namesOf(const QList<IdentityItem> &items)
{
    QList<QString> names;
    for (const IdentityItem &item : items)
        names << item.name;
    return names;
}

// The entry holding a code; -1 when none does: the selector then shows no entry, and its
// field keeps the code it has until the user picks an entry.
int indexOfCode(const QList<IdentityItem> &items, int code)
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).code == code)
            return i;
    }
    return -1;
}

// Adds to what the selector already holds. Filling an empty selector selects its first entry and
// runs its change handler, which writes that entry's code into the model; current was worked out
// before the call, so selecting it writes the former code back. A text maker code of 2 thus goes
// 2, 0, 2. With -1 nothing is written back, and the word restored by the constructor makes up for
// it.
void populate(QComboBox *selector, const QList<QString> &names, int current)
{
    selector->addItems(names);
    selector->setCurrentIndex(current);
}

} // namespace

Configurator::Configurator(QWidget *parent, QorvFrame *frame)
    : QDialog(parent)
    , ui(new Ui::Configurator)
{
    ensureDialogResources();
    // setupUi also connects the slots named on_..., so filling a selector already runs its
    // handler; initialize therefore stores the frame before anything else.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Loading the profiles and filling the selectors change the model's word: put it back.
    const uint word = frame->getConfigurationWord();
    initialize(frame);
    // The word also goes into the profile load selected: if the file gives profile 0 the word 0x10
    // and the model held 0x25, profile 0 now has 0x25 in memory. The file changes only with save.
    setConfWord(word);
    identity(false);

    const QList<QPair<QToolButton *, const char *>> tools{{ui->gb64_toolButton_4, ":/images/save.png"},
                                                          {ui->gb64_toolButton_5, ":/images/22x22/edit-add-3.png"},
                                                          {ui->gb64_toolButton_7, ":/images/erase.png"},
                                                          {ui->gb64_toolButton_6, ":/images/reload.png"},
                                                          {ui->gb64_toolButton_8, ":/images/transmit.png"}};
    for (const auto &tool : tools) {
        tool.first->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool.first->setIcon(QIcon(QString::fromLatin1(tool.second)));
    }
    // setChecked does not emit clicked, so refresh can set the buttons without running
    // wordFromGUi.
    for (QRadioButton *radio : {ui->gb64_radioButton_1, ui->gb64_radioButton_2, ui->gb65_radioButton_1,
                                ui->gb65_radioButton_2, ui->gb65_radioButton_3, ui->gb65_radioButton_4})
        connect(radio, SIGNAL(clicked()), this, SLOT(wordFromGUi()));
    // setText does not emit textEdited. While the user types only the bytes follow; the model
    // takes the word when the editing is finished.
    connect(ui->gb69_lineEdit_1, SIGNAL(textEdited(QString)), this, SLOT(toBin(QString)));
    connect(ui->gb64_toolButton_4, SIGNAL(pressed()), this, SLOT(save()));
    connect(ui->gb64_toolButton_5, SIGNAL(pressed()), this, SLOT(add()));
    connect(ui->gb64_toolButton_7, SIGNAL(pressed()), this, SLOT(remove()));
    connect(ui->gb64_pushButton_2, SIGNAL(pressed()), this, SLOT(accept()));
    connect(ui->gb64_pushButton_1, SIGNAL(pressed()), this, SLOT(reject()));
    // Leaving without accepting is closing the window or Escape.
    ui->gb64_pushButton_1->hide();
}

Configurator::~Configurator()
{
    delete ui;
}

uint Configurator::confWord() const
{
    return m_frame->getConfigurationWord();
}

QString Configurator::profilesPath()
{
    return QORV_DATADIR() + QStringLiteral("vyr_profil.bin");
}

void Configurator::initialize(QorvFrame *frame)
{
    m_frame = frame;
    qDebug() << "Initializing profil with default values";
    if (m_textMakers.isEmpty())
        m_textMakers = {{0, tr("Aucun")}, {1, QStringLiteral("Vasktel 16x64")}, {2, QStringLiteral("Revuvig")}};
    if (m_numericMakers.isEmpty())
        m_numericMakers = {{0, QStringLiteral("Vasktel")}, {1, QStringLiteral("Donnartech")}};
    if (m_radarModules.isEmpty())
        m_radarModules = {{0, QStringLiteral("Auto (Vasktel)")}, {1, QStringLiteral("AMG")}};
    if (m_modems.isEmpty())
        m_modems = {{0, QStringLiteral("Auto (GC864)")}, {1, QStringLiteral("UCC864 (3G))")}};

    populateTextDevice(namesOf(m_textMakers), indexOfCode(m_textMakers, m_frame->getTextDisplayMaker()));
    populateNumDevice(namesOf(m_numericMakers), indexOfCode(m_numericMakers, m_frame->getNumericDisplayMaker()));
    populateAntennaDevice(namesOf(m_radarModules), indexOfCode(m_radarModules, m_frame->getRadarModuleType()));
    populateModemDevice(namesOf(m_modems), indexOfCode(m_modems, m_frame->getModemType()));
    // Comes after the selectors are filled: picking the first profile runs refresh, which can only
    // place entries that exist.
    load();
    refresh();
    qDebug() << "Initialization completed";
}

// The entries must come in the order of m_textMakers, because writeSelection looks the code up in
// that table by the selector's position.
void Configurator::populateTextDevice(QList<QString> rgItems, int curr)
{
    populate(ui->gb64_comboBox_1, rgItems, curr);
}

void Configurator::populateNumDevice(QList<QString> rgItems, int curr)
{
    populate(ui->gb65_comboBox_1, rgItems, curr);
}

void Configurator::populateAntennaDevice(QList<QString> rgItems, int curr)
{
    populate(ui->gb66_comboBox_1, rgItems, curr);
}

void Configurator::populateModemDevice(QList<QString> rgItems, int curr)
{
    populate(ui->gb67_comboBox_1, rgItems, curr);
}

// Can be entered again from inside refresh, so the model is written first: the selector handlers
// read the word back from it and would otherwise spread the old one.
void Configurator::setConfWord(uint confWord)
{
    qDebug() << "Setting new word" << confWord;
    m_frame->setConfigurationWord(confWord);
    // The index is -1 while no profile is listed, as after a file with a bad magic; no profile
    // then follows the word.
    const int profile = ui->gb64_comboBox_0->currentIndex();
    if (profile >= 0 && profile < m_profiles.size())
        m_profiles[profile].word = confWord;
    ui->gb69_lineEdit_1->setText(QStringLiteral("%1").arg(confWord, kWordDigits, 16, QLatin1Char('0')));
    qDebug() << "Initializing screen selector";
    refresh();
    // A selector handler run by refresh may have set a newer word: the bytes show the word
    // the hexadecimal edit holds now.
    qDebug() << "update binary detail";
    toBin(getWord());
}

QString Configurator::getWord()
{
    return ui->gb69_lineEdit_1->text();
}

void Configurator::refresh()
{
    // Setting the index a selector already has does nothing. A real move runs the handler, which
    // writes the same code back and refreshes again; that inner pass finds this selector in place
    // and goes on to the next.
    ui->gb64_comboBox_1->setCurrentIndex(indexOfCode(m_textMakers, m_frame->getTextDisplayMaker()));
    (m_frame->isTextDisplayConnected() ? ui->gb64_radioButton_1 : ui->gb64_radioButton_2)->setChecked(true);
    ui->gb65_comboBox_1->setCurrentIndex(indexOfCode(m_numericMakers, m_frame->getNumericDisplayMaker()));
    (m_frame->isNumericDisplayBicolor() ? ui->gb65_radioButton_1 : ui->gb65_radioButton_2)->setChecked(true);
    (m_frame->isSmileySymbol() ? ui->gb65_radioButton_4 : ui->gb65_radioButton_3)->setChecked(true);
    ui->gb66_comboBox_1->setCurrentIndex(indexOfCode(m_radarModules, m_frame->getRadarModuleType()));
    ui->gb67_comboBox_1->setCurrentIndex(indexOfCode(m_modems, m_frame->getModemType()));
}

// Shows szWord as four groups of eight binary digits without touching the model. The word
// 0x00000102 puts 00000010 in gb69_lineEdit_5, 00000001 in gb69_lineEdit_4 and zeros in the two
// others.
void Configurator::toBin(QString szWord)
{
    bool isNumber = false;
    const uint word = szWord.toUInt(&isNumber, 16);
    // Text that is empty, not hexadecimal or beyond 32 bits ends here, and the byte edits keep
    // what they show.
    if (!isNumber)
        return;
    QLineEdit *const bytes[] = {ui->gb69_lineEdit_5, ui->gb69_lineEdit_4, ui->gb69_lineEdit_3, ui->gb69_lineEdit_2};
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * i;
        const uint mask = 0xFFu << shift;
        const uint byte = (word & mask) >> shift;
        const QString text = QStringLiteral("%1").arg(byte, 8, 2, QLatin1Char('0'));
        qDebug() << "CONFWORD" << szWord << word << "curr" << (word & mask) << "Mask" << mask << "value" << byte
                 << "Result" << text;
        bytes[i]->setText(text);
    }
}

void Configurator::on_gb69_lineEdit_1_editingFinished()
{
    // A text that is not hexadecimal gives 0.
    setConfWord(ui->gb69_lineEdit_1->text().toUInt(nullptr, 16));
}

// Rebuilds the whole word from the four edits, whichever of them was finished. With 00000001 in
// gb69_lineEdit_4, 00000010 in gb69_lineEdit_5 and zeros elsewhere it gives 0x100 | 0x02 = 0x102.
void Configurator::wordFromBinary()
{
    // Each edit is ORed in at its byte's place as it reads, longer than eight digits or not.
    const QLineEdit *const bytes[] = {ui->gb69_lineEdit_5, ui->gb69_lineEdit_4, ui->gb69_lineEdit_3,
                                      ui->gb69_lineEdit_2};
    uint word = 0;
    for (int i = 0; i < 4; ++i) {
        const uint shifted = bytes[i]->text().toUInt(nullptr, 2) << (8 * i);
        qDebug() << "i=" << i + 1 << "parsing" << bytes[i]->text() << "result=" << shifted;
        word |= shifted;
    }
    setConfWord(word);
}

void Configurator::on_gb69_lineEdit_2_editingFinished()
{
    wordFromBinary();
}

void Configurator::on_gb69_lineEdit_3_editingFinished()
{
    wordFromBinary();
}

void Configurator::on_gb69_lineEdit_4_editingFinished()
{
    wordFromBinary();
}

void Configurator::on_gb69_lineEdit_5_editingFinished()
{
    wordFromBinary();
}

bool Configurator::writeSelection(const QComboBox *selector, const QList<IdentityItem> &items, FieldSetter setter)
{
    const int index = selector->currentIndex();
    // Leaving the field alone lets a code the table does not know survive edits made to other
    // fields.
    if (index < 0 || index >= items.size())
        return false;
    (m_frame->*setter)(items.at(index).code);
    return true;
}

void Configurator::wordFromGUi()
{
    writeSelection(ui->gb64_comboBox_1, m_textMakers, &QorvFrame::setTextDisplayMaker);
    writeSelection(ui->gb65_comboBox_1, m_numericMakers, &QorvFrame::setNumericDisplayMaker);
    writeSelection(ui->gb66_comboBox_1, m_radarModules, &QorvFrame::setRadarModuleType);
    writeSelection(ui->gb67_comboBox_1, m_modems, &QorvFrame::setModemType);
    m_frame->setTextDisplayConnected(ui->gb64_radioButton_1->isChecked());
    // Asked the other way round: gb65_radioButton_1 stands for bicolour while the setter takes
    // monochrome.
    m_frame->setNumericDisplayMonochrome(!ui->gb65_radioButton_1->isChecked());
    m_frame->setSmileySymbol(!ui->gb65_radioButton_3->isChecked());
    setConfWord(m_frame->getConfigurationWord());
}

// The entry is read from the selector itself; index serves only for the log, and a null unknown
// logs the index alone. The word is spread even when nothing was written.
void Configurator::selectorChanged(const QComboBox *selector, const QList<IdentityItem> &items, FieldSetter setter,
                                   const char *unknown, int index)
{
    if (!writeSelection(selector, items, setter)) {
        if (unknown)
            qWarning() << unknown << index;
        else
            qWarning() << index;
    }
    setConfWord(m_frame->getConfigurationWord());
}

void Configurator::on_gb64_comboBox_1_currentIndexChanged(int index)
{
    selectorChanged(ui->gb64_comboBox_1, m_textMakers, &QorvFrame::setTextDisplayMaker, "Text unknown", index);
}

void Configurator::on_gb65_comboBox_1_currentIndexChanged(int index)
{
    selectorChanged(ui->gb65_comboBox_1, m_numericMakers, &QorvFrame::setNumericDisplayMaker, "Num unknown", index);
}

void Configurator::on_gb66_comboBox_1_currentIndexChanged(int index)
{
    selectorChanged(ui->gb66_comboBox_1, m_radarModules, &QorvFrame::setRadarModuleType, "Antenna unknown", index);
}

void Configurator::on_gb67_comboBox_1_currentIndexChanged(int index)
{
    selectorChanged(ui->gb67_comboBox_1, m_modems, &QorvFrame::setModemType, nullptr, index);
}

// Makes the chosen profile's word the model's. The profile left behind needs no storing here,
// since setConfWord has already put its edits into it.
void Configurator::on_gb64_comboBox_0_currentIndexChanged(int index)
{
    qDebug() << "Selection nouvel index" << index;
    if (index < 0 || index >= m_profiles.size())
        return;
    ui->gb64_lineEdit_0->setText(m_profiles.at(index).name);
    setConfWord(m_profiles.at(index).word);
}

void Configurator::add()
{
    const QString name = ui->gb64_lineEdit_0->text().trimmed();
    if (ui->gb64_comboBox_0->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    // The list grows before the selector, because the selection handler looks the new entry up in
    // the list.
    m_profiles.append({name, m_frame->getConfigurationWord()});
    ui->gb64_comboBox_0->addItem(name);
    ui->gb64_comboBox_0->setCurrentIndex(ui->gb64_comboBox_0->count() - 1);
}

void Configurator::remove()
{
    const int index = ui->gb64_comboBox_0->currentIndex();
    if (ui->gb64_comboBox_0->count() <= 1 || index < 1)
        return;
    // The list loses the profile first, so that the selection the removal causes stays parallel.
    m_profiles.removeAt(index);
    ui->gb64_comboBox_0->removeItem(index);
    // Removing entry 2 ends on entry 1. The index is at least 1 here, so the result is a valid
    // entry, and the selection handler makes its word the model's.
    ui->gb64_comboBox_0->setCurrentIndex(index - 1);
}

// Replaces the list and the selector by what the file holds, and returns true only when it was
// read. If the file cannot be opened or is damaged, a single default profile takes the model's
// present word; with a bad magic or revision both stay empty and the model's word is left alone.
bool Configurator::load()
{
    const QString path = profilesPath();
    qDebug() << "Loading profils from" << path;
    HardwareProfileList profiles;
    const ProfileFileStatus status = readProfileFile(path, &profiles);
    ui->gb64_comboBox_0->clear();
    ui->gb64_lineEdit_0->setText(tr("défaut"));
    m_profiles.clear();

    m_profilesDamaged = status == ProfileFileStatus::Damaged;
    switch (status) {
    case ProfileFileStatus::NotOpened:
    case ProfileFileStatus::Damaged:
        qDebug() << (status == ProfileFileStatus::NotOpened ? "File open error, filling with defaults"
                                                            : "Damaged profil file, filling with defaults");
        m_profiles.append({tr("défaut"), m_frame->getConfigurationWord()});
        ui->gb64_comboBox_0->insertItem(0, tr("défaut"));
        ui->gb64_comboBox_0->setCurrentIndex(0);
        // A damaged file is left as it is; the next save keeps it beside the new one.
        if (m_profilesDamaged)
            QMessageBox::warning(this, tr("Configurateur"),
                                 tr("Le fichier des profils %1 est incomplet et n'a pas pu être lu : ses profils ne "
                                    "sont pas proposés.\n\nIl sera conservé sous le nom %2 au prochain "
                                    "enregistrement.")
                                     .arg(path, damagedProfilesPath(path)));
        return false;
    case ProfileFileStatus::BadMagic:
        qDebug().noquote() << tr("Bad file format");
        return false;
    case ProfileFileStatus::BadRevision:
        qDebug().noquote() << tr("Bad serialization key");
        return false;
    case ProfileFileStatus::Read:
        break;
    }

    ui->gb64_lineEdit_0->clear();
    // The first item inserted becomes the current one, which selects its profile.
    for (int i = 0; i < profiles.size(); ++i) {
        // Added before its item: inserting the first item selects it at once, and the handler
        // looks it up in m_profiles.
        m_profiles.append(profiles.at(i));
        ui->gb64_comboBox_0->insertItem(i, profiles.at(i).name);
    }
    ui->gb64_comboBox_0->setCurrentIndex(0);
    qDebug() << "Loading profils[Done]";
    if (!m_profiles.isEmpty())
        setConfWord(m_profiles.first().word);
    return true;
}

bool Configurator::save()
{
    const QString path = profilesPath();
    qDebug() << "Saving profils into" << path;
    QString error;
    // A damaged file that cannot be kept stops the save before anything is written, and the flag
    // stays set so that the next save tries again.
    if (m_profilesDamaged && !keepDamagedProfileFile(path, &error)) {
        qWarning().noquote() << "Damaged profil file not kept" << error;
        QMessageBox::warning(this, tr("Configurateur"),
                             tr("Les profils n'ont pas été enregistrés : le fichier incomplet %1 n'a pas pu être "
                                "conservé sous le nom %2 :\n%3")
                                 .arg(path, damagedProfilesPath(path), error));
        return false;
    }
    // Cleared before writing: the damaged file has been kept by now, so a retry after a failed
    // write must not set a file aside again.
    m_profilesDamaged = false;
    if (!writeProfileFile(path, m_profiles, &error)) {
        qWarning().noquote() << tr("File open error") << error;
        QMessageBox::warning(this, tr("Configurateur"),
                             tr("Les profils n'ont pas pu être enregistrés dans %1 :\n%2").arg(path, error));
        return false;
    }
    qDebug() << "Saving profils[Done]";
    return true;
}

// Shows the model's fields as text, or with fClear blanks the labels, which then stay empty until
// transmissionStatus reports a success.
void Configurator::identity(bool fClear)
{
    qDebug() << "Identity. mode" << (fClear ? "true" : "false");
    QLabel *const values[] = {ui->gb68_label_1, ui->gb68_label_3, ui->gb68_label_4, ui->gb68_label_6,
                              ui->gb68_label_7, ui->gb68_label_8, ui->gb68_label_10, ui->gb68_label_12};
    if (fClear) {
        for (QLabel *label : values)
            label->clear();
        return;
    }
    qDebug() << "Identity. configuration word" << m_frame->getConfigurationWord();
    const int textMaker = m_frame->getTextDisplayMaker();
    const int numericMaker = m_frame->getNumericDisplayMaker();
    const int radar = m_frame->getRadarModuleType();
    const int modem = m_frame->getModemType();
    const QString unknown = tr("Inconnu");
    ui->gb68_label_1->setText(m_frame->getUnid());
    ui->gb68_label_3->setText(textMaker == 1 ? QStringLiteral("Vasktel")
                              : textMaker == 2 ? QStringLiteral("Revuvig") : unknown);
    ui->gb68_label_4->setText(m_frame->isTextDisplayConnected() ? tr("Connecté") : tr("Déconnecté"));
    ui->gb68_label_6->setText(numericMaker == 0 ? QStringLiteral("Vasktel")
                              : numericMaker == 1 ? QStringLiteral("Donartech") : unknown);
    ui->gb68_label_7->setText(m_frame->isNumericDisplayBicolor() ? tr("Bicolore") : tr("Monochrone"));
    ui->gb68_label_8->setText(m_frame->isSmileySymbol() ? tr("Smiley") : tr("Danger"));
    ui->gb68_label_10->setText(radar == 0 ? QStringLiteral("Vasktel") : radar == 1 ? QStringLiteral("AMG") : unknown);
    ui->gb68_label_12->setText(modem == 0 ? tr("GC864 / Auto") : modem == 1 ? tr("UC864") : unknown);
}

void Configurator::on_gb64_toolButton_6_clicked()
{
    qDebug() << "Getting configuration from Hardware ...";
    // Blanked before the request: with a direct connection transmissionStatus can fill the labels
    // before the emit returns, and clearing afterwards would wipe them.
    identity(true);
    emit sendHardwareConfiguration(QorvFrame::GCFGW);
    qDebug() << "Getting configuration from Hardware done";
}

void Configurator::on_gb64_toolButton_8_clicked()
{
    qDebug() << "Sending configuration to Hardware ...";
    emit sendHardwareConfiguration(QorvFrame::SCFGW);
    qDebug() << "Sending configuration to Hardware done";
}

// Status 0 is success and 1 failure; another value is logged as an answer nobody asked for. Only a
// success changes anything, so after a failed GCFGW the labels stay blank.
void Configurator::transmissionStatus(QorvFrame::FunctionCode frameId, int status)
{
    qDebug() << "Transmission terminated with status" << status << "frame" << frameId;
    if (status == 1) {
        qWarning() << "Configurator Frame" << frameId << "execution [Failed]" << status;
        return;
    }
    if (status != 0) {
        qWarning() << "Configurator Frame" << frameId << "not sollicited ?" << status;
        return;
    }
    if (frameId != QorvFrame::GCFGW && frameId != QorvFrame::SCFGW && frameId != QorvFrame::RESET)
        return;
    qDebug() << "Frame" << frameId << "executed successfully [Ok]";
    // The word the exchange left in the model is taken before profile 0 is selected, whose
    // selection would otherwise put profile 0's stored word in its place.
    const uint word = m_frame->getConfigurationWord();
    {
        const QSignalBlocker blocker(ui->gb64_comboBox_0);
        ui->gb64_comboBox_0->setCurrentIndex(0);
    }
    if (!m_profiles.isEmpty())
        ui->gb64_lineEdit_0->setText(m_profiles.first().name);
    // Profile 0 is selected by now and takes the word: if 0x31 was read while profile 2 was
    // selected, profile 0 becomes 0x31 and profile 2 keeps its own.
    setConfWord(word);
    identity(false);
    // A successful RESET comes through here too; asking for a reset after it would repeat the
    // reset without end.
    if (frameId == QorvFrame::SCFGW) {
        qDebug() << "Sending hardware reset as parameter has been sent successfully";
        emit sendHardwareReset();
    }
}
