#pragma once

#include "gtext.h"
#include "ui_TestMsg.h"

#include <QDialog>

class QLedMatrix;

// Edits the sign's start-up test message: its text, previewed on a 54 x 16 matrix at every
// change, and its full-fill flag (every LED lit), which the opener shows only in debug mode.
class TestMsg : public QDialog, public Ui::TestMsg
{
    Q_OBJECT

public:
    explicit TestMsg(QWidget *parent = nullptr);
    ~TestMsg() override;

    // Copies the message into the dialog and shows its text and full-fill flag.
    void setMessage(const GText &message);
    GText message() const { return m_message; }

public slots:
    void updateMatrix(QString szMessage);
    void updateFull(int fFull);

private:
    QLedMatrix *ledMatrix;
    GText m_message;
};
