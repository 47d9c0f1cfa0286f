#include "lostuploadproof.h"

LostUploadProof::LostUploadProof(const QStringList &keysBefore)
    : m_keysKnown(true)
    , m_keysBefore(keysBefore.cbegin(), keysBefore.cend())
{
}

LostUploadProof::Verdict LostUploadProof::judge(const QString &key, qint64 size) const
{
    if (m_keysKnown && m_keysBefore.contains(key))
        return Verdict::EarlierTask;
    // Without the keys known before, a task of this archive's size may still be the one
    // of an earlier upload of the same days.
    if (!m_keysKnown || m_archiveSize <= 0 || size != m_archiveSize)
        return Verdict::OtherTask;
    return Verdict::OwnTask;
}
