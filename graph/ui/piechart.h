#pragma once

#include "intervalrecord.h"
#include "piechartpainter.h"

#include <QColor>
#include <QMap>
#include <QWidget>

namespace vyrgraph {

// The speed-class shares of one direction as a solid pie with a list legend, whose counts
// are whole vehicles that add up to the direction's total.
class pieChart : public QWidget
{
    Q_OBJECT

public:
    pieChart(QWidget *parent, const SpeedBandMap &distribution, int vehicleDivider, const QString &title,
             const QString &units, int vehicleCount, const QString &lastClassSuffix);
    ~pieChart() override;

    static const QMap<int, QColor> &colourTable();

    // Whole vehicles per class (keyed by the class's lower bound) for a divider above 1.
    QMap<double, int> roundedVehicles() const;
    // The slices the chart paints, in key order.
    QVector<PieSlice> slices() const;
    QString classLabel(const SpeedClass &speedClass, bool last) const;

    void print(const QString &documentName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int divider() const { return qMax(vehicleDivider, 1); }
    float minimumShare() const;

    QMap<int, QColor> colorTable;
    SpeedBandMap rgDistribution;
    int vehicleDivider = 1;
    int vehicleCount = 0;
    QString title;
    QString units;
    QString lastClassSuffix;
};

} // namespace vyrgraph
