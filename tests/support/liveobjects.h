#pragma once

// The QObjects made while an instance lives and not destroyed since, seen through the
// object hooks QtCore keeps for debugging tools. One instance at a time.

#include <QMutex>
#include <QObject>
#include <QSet>

extern quintptr Q_CORE_EXPORT qtHookData[];

class LiveObjects
{
public:
    LiveObjects()
    {
        s_current = this;
        m_previousAdd = qtHookData[AddQObject];
        m_previousRemove = qtHookData[RemoveQObject];
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[AddQObject] = m_previousAdd;
        qtHookData[RemoveQObject] = m_previousRemove;
        s_current = nullptr;
    }
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    // How many of the live objects are of the class T.
    template<class T> int count() const
    {
        QMutexLocker lock(&m_mutex);
        int found = 0;
        for (QObject *object : m_objects)
            found += qobject_cast<T *>(object) ? 1 : 0;
        return found;
    }

private:
    // QtCore's hook indexes (qhooks_p.h), fixed in Qt 5.
    enum Hook { AddQObject = 3, RemoveQObject = 4 };
    using Callback = void (*)(QObject *);

    static void added(QObject *object)
    {
        if (s_current) {
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_objects.insert(object);
        }
        if (s_current && s_current->m_previousAdd)
            reinterpret_cast<Callback>(s_current->m_previousAdd)(object);
    }
    static void removed(QObject *object)
    {
        if (s_current) {
            QMutexLocker lock(&s_current->m_mutex);
            s_current->m_objects.remove(object);
        }
        if (s_current && s_current->m_previousRemove)
            reinterpret_cast<Callback>(s_current->m_previousRemove)(object);
    }

    static inline LiveObjects *s_current = nullptr;
    mutable QMutex m_mutex;
    QSet<QObject *> m_objects;
    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};
