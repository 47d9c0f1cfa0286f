#include "logauthentication.h"

#include "ui_LogAuthentication.h"

#include "apppaths.h"
#include "serviceresources.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace {

// The digest the settings expect, upper-cased; empty when it is missing or not 128
// hexadecimal digits, so that nothing can match it.
QString expectedDigest()
{
    const QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    const QString digest = settings.value(QStringLiteral("maintenance/recordPasswordDigest")).toString().toUpper();
    static const QRegularExpression hexDigits(QStringLiteral("\\A[0-9A-F]{128}\\z"));
    return hexDigits.match(digest).hasMatch() ? digest : QString();
}

} // namespace

LogAuthentication::LogAuthentication(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LogAuthentication)
{
    ensureServiceResources();
    ui->setupUi(this);
}

LogAuthentication::~LogAuthentication()
{
    delete ui;
}

QString LogAuthentication::password() const
{
    return ui->gb82_lineEdit->text();
}

bool LogAuthentication::checkPassword()
{
    const QString expected = expectedDigest();
    // The original Keccak padding (0x01), not the FIPS 202 SHA3-512 one: existing digests use it.
    QByteArray typed = ui->gb82_lineEdit->text().toLocal8Bit();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(typed, QCryptographicHash::Keccak_512).toHex()).toUpper();
    typed.fill('\0');
    ui->gb82_lineEdit->clear();
    return !expected.isEmpty() && digest == expected;
}

bool LogAuthentication::checkKeyFile(const QString &path)
{
    const QString expected = expectedDigest();
    QByteArray line;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        line = file.readLine();
        file.close();
    }
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return !expected.isEmpty() && QString::fromLatin1(line.constData(), line.size()).toUpper() == expected;
}
