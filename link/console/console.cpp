/*
 * Shows chunks of bytes as paragraphs of text and turns some keys into a signal. Incoming data
 * goes through appendData(), which trims, decodes and scrolls to the end; keys go through
 * keyPressEvent(), which either emits getData() or, with local echo on, hands them to the editor.
 * A mouse press only takes the focus.
 */
#include "console.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>

Console::Console(QWidget *parent) : QPlainTextEdit(parent)
{
    // Beyond this count the document drops its oldest paragraphs, which bounds memory on a long
    // session.
    document()->setMaximumBlockCount(MaximumLines);
    setColors(Qt::black, Qt::green);
}

void Console::setColors(Qt::GlobalColor base, Qt::GlobalColor text)
{
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, base);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void Console::appendData(const QByteArray &data)
{
    QByteArray bytes = data;
    // One trailing carriage return goes, then everything from the first zero byte: "ab\0cd\r"
    // shows as "ab".
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    appendPlainText(QString::fromUtf8(bytes));
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}

void Console::setEchoEnabled(bool set)
{
    m_localEcho = set;
}

void Console::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Enter: // the keypad's; Key_Return is the main one
        emit getData(event->text().toLocal8Bit());
        return;
    default:
        break;
    }
    // Without echo the key ends here and leaves the text unchanged.
    if (m_localEcho)
        QPlainTextEdit::keyPressEvent(event);
}

void Console::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    setFocus();
}

void Console::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void Console::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
}
