/*
 * Turns an object's signals into text by connecting each signal its class declares to the record()
 * overload with the same parameter list; add() then asks Qt which signal arrived and appends its
 * name and arguments.
 */
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// Every signal of an object, in order of emission, as "name(arg,arg)".
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SignalRecorder(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal)
                continue;
            // "1" and "2" are the prefixes SLOT() and SIGNAL() put before a signature. A signal
            // with parameters (QString,int) gets "1record(QString,int)", so each parameter list
            // needs its overload below.
            const QByteArray slot = "1record(" + signal.parameterTypes().join(',') + ")";
            connect(source, QByteArray("2" + signal.methodSignature()).constData(), this, slot.constData());
        }
    }
    QStringList records;

private slots:
    void record() { add({}); }
    void record(int a) { add({QString::number(a)}); }
    void record(float a) { add({QString::number(double(a))}); }
    void record(QString a) { add({a}); }
    void record(QString a, bool b) { add({a, b ? "true" : "false"}); }
    void record(QString a, int b) { add({a, QString::number(b)}); }
    void record(QString a, QString b) { add({a, b}); }

private:
    void add(const QStringList &arguments)
    {
        // sender() and senderSignalIndex() are valid just while a slot runs for a signal, so add()
        // must be called from within record().
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        records << QString::fromLatin1(signal.name()) + '(' + arguments.join(',') + ')';
    }
};
