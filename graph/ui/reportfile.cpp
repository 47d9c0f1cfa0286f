#include "reportfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace vyrgraph {

ReportFile::ReportFile(const QString &target)
    : m_target(target), m_temporary(QFileInfo(target).absoluteFilePath() + QStringLiteral(".XXXXXX"))
{
}

bool ReportFile::open()
{
    if (!m_temporary.open())
        return false;
    // The printer opens the file by its name.
    m_temporary.close();
    return true;
}

// A PDF writer that stops part-way leaves no end-of-file marker in the last bytes.
bool ReportFile::isWholePdf() const
{
    QFile file(m_temporary.fileName());
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    QByteArray head = file.read(5);
    file.seek(qMax<qint64>(0, file.size() - 1024));
    const QByteArray tail = file.readAll();
    return head == "%PDF-" && tail.contains("%%EOF");
}

bool ReportFile::commit()
{
    if (!isWholePdf()) {
        qWarning() << "Report" << m_target << "incomplete, previous file kept [Failed]";
        return false;
    }
    // The temporary file is private to its owner; a report is read like any other document.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (QFileInfo::exists(m_target))
        permissions = QFile::permissions(m_target);
    QFile::setPermissions(m_temporary.fileName(), permissions);
    // rename() replaces the target in one step on the same file system.
    if (std::rename(QFile::encodeName(m_temporary.fileName()).constData(), QFile::encodeName(m_target).constData())
        != 0) {
        qWarning() << "Report" << m_target << "not moved into place [Failed]";
        return false;
    }
    m_temporary.setAutoRemove(false);
    return true;
}

} // namespace vyrgraph
