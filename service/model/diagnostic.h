#pragma once

#include <QString>
#include <QStringList>

class QorvFrame;

// Grades the state of a sign, as its device model last recorded it, into one level per
// function: 0 (best), 1, 2, 4, 8 (a fault); general() also gives -1 without a device model.
// Nothing is sent to the sign and, except selfCheck(), nothing in the model is changed.
// A small value built on the stack around the caller's model; the model is not owned.
class Diagnostic
{
public:
    Diagnostic() = default;
    explicit Diagnostic(QorvFrame *frame) : m_frame(frame) {}

    // Without a device model only general() and platformName() may be called.
    int general() const;
    int clock() const;
    int battery() const;
    int temperature() const;
    int luminosity() const;
    int communication() const;
    int memory() const;
    int radar() const;
    int numericDisplay() const;
    int textDisplay() const;
    int numericDisplayDefaults() const;
    int textDisplayDefaults() const;
    int modemBasic() const;
    int antenna() const;
    int gprsFunctionality() const;

    static bool isInternetAvailable();
    // The origin that statistics files carry: "Q_OS_WIN32", the value every existing file
    // holds and the statistics loader chooses its codec by, whatever the platform.
    static QString platformName();

    // Writes known values into the device model it was given and checks the levels of the
    // clock, battery, temperature, communication and memory against them (one warning per
    // mismatch). Never to be called on the model of a connected sign.
    void selfCheck();

    // The plain-text audit report at `path`; every history line ends in its own line feed.
    // True only when the whole report was written and the file committed.
    bool writeAuditReport(const QString &path, const QStringList &history, const QString &program,
                          const QString &revision, const QString &date) const;

    void setCounter(int counter) { m_counter = counter; }
    int counter() const { return m_counter; }

private:
    QorvFrame *m_frame = nullptr;
    int m_counter = 0;
};
