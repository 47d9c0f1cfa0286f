#pragma once

#include <QDialog>

class ExtendedSlot;
class SlotRec;

namespace Ui {
class SlotEditor;
}

// The modal editor of one time-slot definition: a QML form over an ExtendedSlot. Save copies
// the form into the caller's record (in memory only) and accepts; Cancel leaves it untouched.
// The record must outlive the editor.
class SlotEditor : public QDialog
{
    Q_OBJECT
public:
    SlotEditor(SlotRec *slot, QWidget *parent = nullptr);
    ~SlotEditor() override;

signals:
    void updateConfirmed();
    void updateCancelled();

private slots:
    void confirmed();
    void rejected();

private:
    Ui::SlotEditor *ui;
    SlotRec *m_slot;
    ExtendedSlot *m_extendedSlot = nullptr;
};
