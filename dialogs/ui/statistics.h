#pragma once

#include "ui_Statistics.h"

#include <QDialog>

// How the sign records its traffic statistics: extended or condensed, and whether the
// statistics it holds are downloaded first. The opener reads and sets the widgets.
class Statistics : public QDialog, public Ui::Statistics
{
    Q_OBJECT

public:
    explicit Statistics(QWidget *parent = nullptr);
};
