#include "testmsg.h"

#include "qledmatrix.h"

#include <QDebug>

namespace {

constexpr int kPreviewColumns = 54;
constexpr int kPreviewRows = 16;
// Room left around the preview inside its group box.
constexpr int kPreviewMargin = 8;

} // namespace

TestMsg::TestMsg(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    ledMatrix = new QLedMatrix(gb36_display);
    ledMatrix->setColumnCount(kPreviewColumns);
    ledMatrix->setRowCount(kPreviewRows);
    ledMatrix->setGeometry(gb36_display->rect().adjusted(kPreviewMargin, kPreviewMargin, -kPreviewMargin,
                                                         -kPreviewMargin));
    ledMatrix->show();

    connect(gb36_lineEdit_1, &QLineEdit::textChanged, this, &TestMsg::updateMatrix);
    connect(gb36_checkBox_1, &QCheckBox::stateChanged, this, &TestMsg::updateFull);
}

TestMsg::~TestMsg()
{
    qDebug() << "Deleting TestMsg";
    delete ledMatrix;
}

void TestMsg::setMessage(const GText &message)
{
    m_message = message;
    qDebug().noquote() << "MatrixRef.message" << m_message.message();
    qDebug() << "MatrixRef.fFullFill" << (m_message.fullFill() ? "true" : "false");
    gb36_lineEdit_1->setText(m_message.message());
    gb36_checkBox_1->setChecked(m_message.fullFill());
    // The widgets redraw only when they change: a message equal in text and flag to the
    // one shown still needs its own drawing (font, alignment).
    m_message.render(ledMatrix);
}

void TestMsg::updateMatrix(QString szMessage)
{
    m_message.setMessage(szMessage);
    m_message.render(ledMatrix);
}

void TestMsg::updateFull(int fFull)
{
    qDebug() << "FullFill=" << fFull;
    m_message.setFullFill(fFull != 0);
    m_message.render(ledMatrix);
}
