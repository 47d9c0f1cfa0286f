#pragma once

#include <QDialog>
#include <QMessageBox>

class VyrxxDaoLayer;

namespace Ui {
class SlotSelector;
}

// The modal list of every time-slot definition of the application database: create, edit
// (double click) and delete the selected ones. Each change is written at once; a slot that
// a calendar day still uses is not deleted. The database facade outlives the dialog.
class SlotSelector : public QDialog
{
    Q_OBJECT
public:
    SlotSelector(VyrxxDaoLayer *db, QWidget *parent = nullptr);
    ~SlotSelector() override;

private slots:
    void cellSelected(int, int);
    void slotForm();
    void updateSlot();
    void createSlot();
    void removeSlot();

private:
    void populateSlots();
    int selectedSlotId() const;
    void showBox(QMessageBox::Icon icon, const QString &text);

    Ui::SlotSelector *ui;
    VyrxxDaoLayer *m_db;
};
