/*
 * Helpers for tests that work on a Configurator from outside: they find its widgets by object
 * name, read their texts, and prepare or read the profiles file at Configurator::profilesPath().
 */
#pragma once

// Reaching the configurator's form widgets by name and writing its profiles file.

#include "apppaths.h"
#include "configurator.h"
#include "hardwareprofilefile.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

template<class Widget>
Widget *formWidget(const QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<Widget *>(QString::fromLatin1(name));
    // A wrong name or widget type ends the whole run here with the name in the message, so callers
    // use the result unchecked.
    if (!widget)
        qFatal("no form widget %s", name);
    return widget;
}

inline QString comboText(const Configurator &dialog, const char *name)
{
    return formWidget<QComboBox>(dialog, name)->currentText();
}

inline QString editText(const Configurator &dialog, const char *name)
{
    return formWidget<QLineEdit>(dialog, name)->text();
}

inline QStringList profileNames(const Configurator &dialog)
{
    const QComboBox *selector = formWidget<QComboBox>(dialog, "gb64_comboBox_0");
    QStringList names;
    for (int i = 0; i < selector->count(); ++i)
        names << selector->itemText(i);
    return names;
}

inline QByteArray profilesFileBytes()
{
    QFile file(Configurator::profilesPath());
    // A file that cannot be opened and an empty one give the same empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeProfilesFileBytes(const QByteArray &bytes)
{
    QFile file(Configurator::profilesPath());
    // A failed check leaves this helper only; the calling test is marked as failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Gives the data directory and no profiles file, as on a first start.
inline void startWithoutProfiles()
{
    // The roots are set once per program; later calls find the data directory and skip this.
    if (QORV_DATADIR().isEmpty()) {
        QVERIFY(setApplicationRoots());
        checkDirectories();
    }
    // The path may hold a file or a directory: the first call removes a file, the second a
    // directory with its content.
    QFile::remove(Configurator::profilesPath());
    QDir(Configurator::profilesPath()).removeRecursively();
}
