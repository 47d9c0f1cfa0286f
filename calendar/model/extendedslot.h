#pragma once

#include "slotrec.h"

#include <QObject>
#include <QString>

// The slot editor's form data: a slot's name, colour and four daily windows, the windows
// shown to the form as "hh:mm" texts and read back into minutes of the day.
class ExtendedSlot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString start1 READ start1 WRITE setStart1 NOTIFY start1Changed)
    Q_PROPERTY(QString start2 READ start2 WRITE setStart2 NOTIFY start2Changed)
    Q_PROPERTY(QString start3 READ start3 WRITE setStart3 NOTIFY start3Changed)
    Q_PROPERTY(QString start4 READ start4 WRITE setStart4 NOTIFY start4Changed)
    Q_PROPERTY(QString end1 READ end1 WRITE setEnd1 NOTIFY end1Changed)
    Q_PROPERTY(QString end2 READ end2 WRITE setEnd2 NOTIFY end2Changed)
    Q_PROPERTY(QString end3 READ end3 WRITE setEnd3 NOTIFY end3Changed)
    Q_PROPERTY(QString end4 READ end4 WRITE setEnd4 NOTIFY end4Changed)

public:
    static constexpr int windowCount = 4;

    explicit ExtendedSlot(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString color() const { return m_color; }
    void setColor(const QString &color); // the empty text is stored as "#000000"

    SlotRec::TimeRanges getTimeRanges() const { return m_ranges; }
    // Keeps the windows in key order and fills the missing ones up to four with empty windows.
    void setTimeRanges(const SlotRec::TimeRanges &ranges);

    // "hh:mm" of a minute count, and the minute count of a typed time: hours before the
    // colon, minutes after it, blanks ignored, a part that is no number counting 0; a text
    // without a colon reads its first two characters as hours and its last two as minutes.
    static QString minutesToText(int minutes);
    static int textToMinutes(const QString &text);

    Q_INVOKABLE void confirmed();
    Q_INVOKABLE void rejected();

public slots:
    QString start1() const { return windowText(0, Start); }
    void setStart1(const QString &szHour);
    QString start2() const { return windowText(1, Start); }
    void setStart2(const QString &szHour);
    QString start3() const { return windowText(2, Start); }
    void setStart3(const QString &szHour);
    QString start4() const { return windowText(3, Start); }
    void setStart4(const QString &szHour);
    QString end1() const { return windowText(0, End); }
    void setEnd1(const QString &szHour);
    QString end2() const { return windowText(1, End); }
    void setEnd2(const QString &szHour);
    QString end3() const { return windowText(2, End); }
    void setEnd3(const QString &szHour);
    QString end4() const { return windowText(3, End); }
    void setEnd4(const QString &szHour);

signals:
    void nameChanged();
    void colorChanged();
    void updateConfirmed();
    void updateRejected();
    void start1Changed();
    void start2Changed();
    void start3Changed();
    void start4Changed();
    void end1Changed();
    void end2Changed();
    void end3Changed();
    void end4Changed();

private:
    enum Edge { Start, End };

    QString windowText(int index, Edge edge) const;
    void setWindowEdge(int index, Edge edge, const QString &text, void (ExtendedSlot::*changed)());

    QString m_name;
    QString m_color;
    SlotRec::TimeRanges m_ranges;
};
