#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What a task of the platform tells of a statistics upload whose reply was lost once the
// archive had left. The platform lists every task of the sign, whoever sent its data: a
// task made since the upload left may be another installation's upload of the same sign.
// Only a task that carries this upload's archive is its own: a key no task list showed
// before the archive left, and the archive's size in bytes as its size. A task whose key
// was listed before is an earlier one and tells nothing; any other task of the sign may be
// anyone's, and leaves the upload unconfirmed.
class LostUploadProof
{
public:
    enum class Verdict {
        OwnTask,     // the upload's task: the platform took the archive
        EarlierTask, // listed before the archive left: says nothing of this upload
        OtherTask,   // not proved to be the upload's: the upload stays unconfirmed
    };

    // The upload left before any task list was read: no earlier task can be told apart.
    LostUploadProof() = default;
    // The keys of the sign's tasks known when the archive left.
    explicit LostUploadProof(const QStringList &keysBefore);

    // The size of the archive that left, in bytes.
    void setArchiveSize(qint64 bytes) { m_archiveSize = bytes; }
    qint64 archiveSize() const { return m_archiveSize; }

    Verdict judge(const QString &key, qint64 size) const;

private:
    bool m_keysKnown = false;
    QSet<QString> m_keysBefore;
    qint64 m_archiveSize = -1;
};
