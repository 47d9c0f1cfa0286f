#include "framefile.h"

#include "savefile.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Looked up as the device model's other texts are; lupdate does not collect these log words.
QString frameFileText(const char *text)
{
    return QCoreApplication::translate("QorvFrame", text);
}

} // namespace

FrameFileWriter::FrameFileWriter(const QString &path)
    : m_path(path)
    , m_file(path)
{
}

bool FrameFileWriter::open(qint32 revision)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        qCritical().noquote() << frameFileText("File open error") << m_file.errorString();
        return false;
    }
    // The line both files' logs have always had, the raw statistics' too.
    qDebug() << "Ecriture parametres MODE";
    m_out.setDevice(&m_file);
    m_out << kFrameFileMagic << revision;
    m_out.setVersion(kFrameFileStreamVersion);
    return true;
}

bool FrameFileWriter::commit()
{
    if (m_out.status() != QDataStream::Ok || !commitSaveFile(m_file)) {
        qCritical().noquote() << frameFileText("File write error") << m_path << m_file.errorString();
        return false;
    }
    return true;
}
