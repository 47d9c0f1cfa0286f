#pragma once

#include <QString>

namespace vyrgraph {

// Numbers in legends, value labels, tables and CSV files are written without locale: a
// point as decimal separator, no grouping, two decimals.
inline QString fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace vyrgraph
