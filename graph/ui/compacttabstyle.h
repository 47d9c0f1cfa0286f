#pragma once

#include <QProxyStyle>

namespace vyrgraph {

// The application's style with half its padding beside each tab's text, so that the main
// window's seven tabs fit its default width in the wider fonts of Linux desktops instead of
// hiding the last ones behind scroll arrows. Owned by the widget it is given to.
class CompactTabStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CompactTabStyle(QWidget *owner);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

} // namespace vyrgraph
