#pragma once
// The statistics database of one sign, opened once for one piece of work, and why it could
// not be. Callers hold a policy of their own for each outcome: no database yet is a normal
// first download; a file that is refused, busy or damaged tells the user why, and nothing
// is stored into it, nor erased from the sign, on a guess of what it holds.

#include "signerasedao.h"
#include "statsdaolayer.h"

#include <QString>

#include <memory>

class SignStatsFile
{
public:
    enum class Outcome {
        Open,    // a sound statistics database (or a new one, when it may be made)
        Missing, // none yet (or none can exist under the sign's name): nothing is stored
        Refused, // no statistics database: another program's file, no database at all, or
                 // one the system would not open
        Busy,    // another program holds it locked
        Damaged, // its pages are damaged: neither read nor written
    };
    enum class Opening {
        Existing,          // a missing file stays missing
        CreateWhenMissing, // a missing file is made with its tables
    };
    // Whether an erase that no answer confirmed waits in the file.
    enum class EraseNote {
        None,    // none waits (a missing file holds none)
        Waiting, // one waits, or its note cannot be read: the sign may have erased
        Unknown, // the file does not open: it cannot tell
    };

    // The sign's file at `path` (statisticsDatabasePath of its device file name: empty when
    // the name gives none inside the statistics folder).
    explicit SignStatsFile(const QString &path, Opening opening = Opening::Existing);
    ~SignStatsFile();
    SignStatsFile(const SignStatsFile &) = delete;
    SignStatsFile &operator=(const SignStatsFile &) = delete;

    Outcome outcome() const { return m_outcome; }
    bool isOpen() const { return m_outcome == Outcome::Open; }
    bool isMissing() const { return m_outcome == Outcome::Missing; }
    // There is a file, and it cannot be used: refused, busy or damaged.
    bool isUnavailable() const { return !isOpen() && !isMissing(); }
    // Empty when the sign's name gives no file inside the statistics folder.
    QString path() const { return m_path; }
    // Why it is unavailable, in the user's words; empty when it opened, is missing, or the
    // system only refused to open it.
    QString reason() const { return m_reason; }
    // Its tables; null unless open.
    StatsDaoLayer *layer() const { return m_layer.get(); }

    // The erase waiting, with its request when one does.
    EraseNote unconfirmedErase(SignEraseDao::Unconfirmed *request = nullptr) const;

private:
    void open(Opening opening);

    QString m_path;
    Outcome m_outcome = Outcome::Missing;
    QString m_reason;
    std::unique_ptr<StatsDaoLayer> m_layer;
};
