#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

// The terminal console: green text on black, one paragraph per chunk of bytes sent or
// received, at most 1000 lines. Keys are not sent anywhere by the console itself: the
// cursor and editing keys leave as getData(), other keys show only with local echo on.
class Console : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int MaximumLines = 1000;

    explicit Console(QWidget *parent = nullptr);

    void appendData(const QByteArray &data);
    void setEchoEnabled(bool set);
    // Background and text colours in every colour group.
    void setColors(Qt::GlobalColor base, Qt::GlobalColor text);

signals:
    void getData(QByteArray data);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_localEcho = false;
};
