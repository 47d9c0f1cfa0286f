#pragma once

// The texts a painter draws, each line with the box it covers on the device: what a widget
// or a scale draw really paints, read without looking at pixels. A line's box runs from its
// ascent down to its baseline, so the lines of one text stack without meeting while two
// texts on one baseline meet wherever one covers the other.

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QScreen>
#include <QStringList>
#include <QTransform>
#include <QVector>

struct DrawnText
{
    QString text;
    QRectF box;
};

class DrawnTexts : public QPaintDevice
{
public:
    QVector<DrawnText> texts() const { return m_engine.texts; }

    // "text@x,y" of each pair of lines that cover each other.
    QStringList overlaps() const
    {
        QStringList found;
        const QVector<DrawnText> &all = m_engine.texts;
        const auto where = [](const DrawnText &drawn) {
            return QStringLiteral("\"%1\"@%2,%3").arg(drawn.text).arg(drawn.box.x()).arg(drawn.box.y());
        };
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j)
                if (all.at(i).box.intersects(all.at(j).box))
                    found << where(all.at(i)) + QStringLiteral(" over ") + where(all.at(j));
        return found;
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 4000;
        case PdmWidthMM:
        case PdmHeightMM:
            return int(4000 * 25.4 / screen->logicalDotsPerInch());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return int(screen->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return int(screen->logicalDotsPerInchY());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Takes every primitive as it comes (all features claimed): text items arrive with the
    // painter's transformation in the state, which places them.
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent());
            texts.append({item.text(), m_transform.mapRect(box)});
        }
        Type type() const override { return QPaintEngine::User; }

        QVector<DrawnText> texts;

    private:
        QTransform m_transform;
    };

    mutable Engine m_engine;
};
