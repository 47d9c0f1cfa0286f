#pragma once

#include <QString>
#include <QTemporaryFile>

namespace vyrgraph {

// A PDF report printed into a temporary file in its target's folder and moved over the
// target only once complete: a failed report never replaces a good one with a short file.
class ReportFile
{
public:
    explicit ReportFile(const QString &target);

    // Makes the temporary file; false when the folder takes no file.
    bool open();
    // Where the printer writes.
    QString temporaryPath() const { return m_temporary.fileName(); }
    // Moves the temporary file over the target when it holds a whole PDF document; otherwise
    // (or when the move fails) the temporary file is removed and the target left as it was.
    bool commit();

private:
    bool isWholePdf() const;

    QString m_target;
    QTemporaryFile m_temporary;
};

} // namespace vyrgraph
