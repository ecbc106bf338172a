/*
 * Blends colours and draws the two shapes that other painters share. pool() derives its fading
 * stops with faded() and puts the painter's state back, whereas diamond() leaves its pen and brush
 * set on the painter.
 */
#include "table/stage/paint/Paint.h"

#include <QPainter>

#include <cmath>

QColor Paint::mixed(const QColor& from, const QColor& to, float share)
{
    // Alpha is not blended: the result is opaque whatever the two colours were.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor Paint::faded(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

void Paint::pool(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour)
{
    // A gradient of radius 1 round the origin, which the scale below stretches into an ellipse:
    // radii of 48 and 15 give a pool 96 wide and 30 high.
    QRadialGradient light({0, 0}, 1);
    light.setStops({{0, colour},
                    {0.35, faded(colour, colour.alphaF() * 0.55F)},
                    {0.7, faded(colour, colour.alphaF() * 0.14F)},
                    {1, faded(colour, 0)}});
    painter.save();
    painter.translate(centre);
    painter.scale(radii.width(), radii.height());
    painter.fillRect(QRectF(-1, -1, 2, 2), light);
    painter.restore();
}

void Paint::diamond(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour)
{
    const QPointF across(radii.width(), 0);
    const QPointF down(0, radii.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({centre - across, centre - down, centre + across, centre + down}));
}
