#include "compacttabstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace vyrgraph {

CompactTabStyle::CompactTabStyle(QWidget *owner)
    // A base of its own: the proxy owns its base, and the application's style is not ours to own.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->objectName()))
{
    setParent(owner);
    owner->setStyle(this);
}

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? value / 2 : value;
}

} // namespace vyrgraph
