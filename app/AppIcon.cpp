#include "app/AppIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

QImage DrawOstryxIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the rounded tile leaves the corners uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 by 64 grid: at size 16 the scale is 0.25, so the ring's
    // pen of 5 comes out 1.25 pixels wide.
    painter.scale(size / 64.0, size / 64.0);

    // A dark slate tile, a glowing ring, and a flame-coloured arrow that points into it: "start the game".
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(0x4a, 0x3b, 0x2c));
    tile.setColorAt(1, QColor(0x1e, 0x17, 0x11));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    painter.setPen(QPen(QColor(0xc8, 0x8a, 0x3c), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(32, 32), 20, 20);

    QPainterPath arrow;
    arrow.moveTo(25, 18);
    arrow.lineTo(47, 32);
    arrow.lineTo(25, 46);
    arrow.closeSubpath();
    QLinearGradient flame(25, 18, 47, 46);
    flame.setColorAt(0, QColor(0xff, 0xd0, 0x60));
    flame.setColorAt(1, QColor(0xe0, 0x5a, 0x1a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(flame);
    painter.drawPath(arrow);
    return image;
}

namespace {

// A picture that scales: it names no sizes of its own (platforms then ask for the few they use), draws each size
// asked for once, and leaves the looks of a disabled or selected icon to the style, as Qt's own icons do.
class TOstryxIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new TOstryxIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        auto drawn = FDrawn.constFind(side);
        if (drawn == FDrawn.constEnd())
            drawn = FDrawn.insert(side, QPixmap::fromImage(DrawOstryxIcon(side)));
        if (mode == QIcon::Normal || !QApplication::style())
            return *drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, *drawn, &option);
    }

private:
    QHash<int, QPixmap> FDrawn;   // by side
};

}   // namespace

QIcon OstryxIcon()
{
    return QIcon(new TOstryxIconEngine);
}
