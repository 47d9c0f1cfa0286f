/*
 * Reads and writes the program's INI settings: window geometry, the remembered file and folder for
 * each kind of file, and the hardware choices. Separate QSettings objects are opened on the same
 * path for each job, and the file and folder accessors find their keys through dataKeysOf.
 * checkSettings asks for the hardware choices when the file is absent or on request, stores them
 * if accepted, then copies the stored flags into currentFrame and sets menu rows and widgets from
 * them. The vertical menu must already be built by then, because its rows are looked up by text.
 */
#include "mainwindow.h"

#include "apppaths.h"
#include "overallsettings.h"
#include "portmanager.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QSettings>

namespace {

// Keys of the group "Data" by kind of file, 1 to 9; Vyrgraph shares kinds 1 to 7.
struct DataKeys {
    // Both fields hold key names without the "Data/" prefix, which readData and writeData add.
    const char *file;
    const char *path;
};
constexpr DataKeys dataKeys[] = {
    {"settingsFile", "settingsPath"},     {"messagesFile", "messagesPath"}, {"statisticsFile", "statisticsPath"},
    {"logFile", "logPath"},               {"imagesFile", "imagesPath"},     {"firmwareFile", "firmwarePath"},
    {"exportFile", "exportPath"},         {"importFile", "importPath"},     {"driveFile", "drivePath"},
};

// Null for a kind that names no key: reads give nothing and writes store nothing.
const DataKeys *dataKeysOf(int kind)
{
    // Kinds count from 1 and the array from 0: kind 4 gives dataKeys[3], logFile and logPath,
    // while 0 and 10 give null.
    if (kind < 1 || kind > int(std::size(dataKeys)))
        return nullptr;
    return &dataKeys[kind - 1];
}

QString readData(const char *key)
{
    const QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Data/") + QLatin1String(key)).toString();
}

void writeData(const char *key, const QString &value)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Data/") + QLatin1String(key), value);
}

// Only the text the program writes for a set flag counts as set.
bool isSetFlag(const QSettings &settings, const QString &key)
{
    // The number 1 reads as "1" both before and after it reaches the file; a missing key, or a
    // bool stored as "true", counts as not set.
    return settings.value(key).toString() == QLatin1String("1");
}

} // namespace

void MainWindow::loadWindowSettings()
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("window"));
    const QPoint position = settings.value(QStringLiteral("pos"), QPoint(200, 100)).toPoint();
    const QSize size = settings.value(QStringLiteral("size"), QSize(600, 670)).toSize();
    settings.endGroup();
    resize(size);
    move(position);
}

void MainWindow::saveWindowSettings()
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("window"));
    // pos() and move() both count the window frame, so a saved position loads back to the same
    // place.
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("size"), size());
    // Closed before the port manager gets the object, or its keys would land under "window/".
    settings.endGroup();
    // The current port's line settings go into the same file.
    if (PortManager *manager = portManager())
        manager->saveSettings(&settings);
}

QString MainWindow::getFile(int kind) const
{
    const DataKeys *keys = dataKeysOf(kind);
    return keys ? readData(keys->file) : QString();
}

QString MainWindow::getPath(int kind) const
{
    const DataKeys *keys = dataKeysOf(kind);
    return keys ? readData(keys->path) : QString();
}

void MainWindow::setPath(const QString &path, int kind)
{
    if (const DataKeys *keys = dataKeysOf(kind))
        writeData(keys->path, path);
}

void MainWindow::setFile(const QString &file, int kind)
{
    const DataKeys *keys = dataKeysOf(kind);
    if (!keys)
        return;
    writeData(keys->file, file);
    // The folder follows the file: "/data/a.txt" also stores "/data". setPath alone changes the
    // folder and leaves the file key.
    setPath(QFileInfo(file).absolutePath(), kind);
}

// fManual asks for the settings even when the file exists, and skips the language choice. The part
// after the dialog runs on every call, accepted or not.
void MainWindow::checkSettings(bool fManual)
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    qDebug() << "fichier paramètre" << settings.fileName();
    const bool fileExists = QFile::exists(settings.fileName());

    if (!fileExists && !fManual) {
        qDebug() << "Settings file" << settings.fileName();
        const QString systemLocale = QLocale::system().name();
        qDebug() << "Current locale" << systemLocale;
        // Comes first, so that the settings dialog below is created after any change of
        // translator.
        chooseLanguage(systemLocale);
    }

    if (!fileExists || fManual) {
        qDebug() << "Demande de paramétrage";
        if (!pOverallSettings) {
            pOverallSettings = new OVERALL_SETTINGS(this);
            pOverallSettings->settings_model_2->setChecked(currentFrame.isDangerReminder());
            pOverallSettings->settings_model_1->setChecked(!currentFrame.isDangerReminder());
            pOverallSettings->settings_message->setChecked(currentFrame.isMessageModulePresent());
        }
        if (pOverallSettings->exec() == QDialog::Accepted) {
            qDebug() << "Enregistrement des paramètres par defaut";
            if (pOverallSettings->settings_model_1->isChecked()) {
                qDebug() << "Modèle standard";
                currentFrame.setDangerReminder(false);
            } else if (pOverallSettings->settings_model_2->isChecked()) {
                qDebug() << "Modèle rappel danger";
                currentFrame.setDangerReminder(true);
            }
            currentFrame.setMessageModulePresent(pOverallSettings->settings_message->isChecked());
            // Written as 1 or 0, not as a bool: isSetFlag would read "true" as not set.
            settings.setValue(QStringLiteral("hardware/model"), currentFrame.isDangerReminder() ? 1 : 0);
            settings.setValue(QStringLiteral("hardware/message"), currentFrame.isMessageModulePresent() ? 1 : 0);
            // Still true at the first start: the object writes the file only when it goes.
            if (!QFile::exists(settings.fileName())) {
                settings.setValue(QStringLiteral("misc/reseller"), 1);
                settings.setValue(QStringLiteral("misc/technical"), 1);
            }
        }
        delete pOverallSettings;
        pOverallSettings = nullptr;
    }

    // Passing false applies the remembered row states; true would flip them.
    showHideReseller(false);
    showHideTechnical(false);

    // After a cancelled dialog the flags still come from the stored settings, and a missing key
    // clears its flag in currentFrame.
    currentFrame.setDangerReminder(isSetFlag(settings, QStringLiteral("hardware/model")));
    currentFrame.setMessageModulePresent(isSetFlag(settings, QStringLiteral("hardware/message")));

    gb2_label_3->hide();
    gb2_label_4->hide();

    // Needs the flags set just above, since the danger reminder is one of the three conditions.
    const bool alternativeDisplay = currentFrame.isDangerReminder() && currentFrame.isNotRevision100()
                                    && currentFrame.hasSupportedFunction(8);
    for (QWidget *widget : {static_cast<QWidget *>(gb2_label_2), static_cast<QWidget *>(gb2_radioButton_3),
                            static_cast<QWidget *>(gb2_radioButton_4), static_cast<QWidget *>(gb2_toolButton_2)})
        widget->setVisible(alternativeDisplay);

    const int messagesRow = menuRow(szMenuMessages);
    if (currentFrame.isMessageModulePresent()) {
        if (messagesRow >= 0)
            setMenuRowHidden(messagesRow, false);
        groupBox_3->setEnabled(true);
    } else {
        if (messagesRow >= 0) {
            setMenuRowHidden(messagesRow, true);
            toolBar_text->hide();
            // Hiding a row does not change the page, so row 0 is made current and the Messages
            // page does not stay open.
            listWidget->setCurrentRow(0);
        }
        groupBox_3->setEnabled(false);
    }

    if (!currentFrame.hasSupportedFunction(128)) {
        for (QWidget *widget : {static_cast<QWidget *>(gb2_label_5), static_cast<QWidget *>(gb2_radioButton_5),
                                static_cast<QWidget *>(gb2_radioButton_6), static_cast<QWidget *>(gb2_toolButton_3)})
            widget->setVisible(false);
    }
}
