#pragma once

#include "ui_Campaign.h"

#include <QDialog>

// The title and description of a measuring campaign, asked for once its statistics are
// stored. Tab moves between the two fields, so the description never receives a tab.
class Campaign : public QDialog, public Ui::Campaign
{
    Q_OBJECT

public:
    explicit Campaign(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
