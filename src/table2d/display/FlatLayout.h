#pragma once

#include "table/rules/ChipPlace.h"

#include <QMatrix4x4>
#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

/// The table's layout as it is seen from straight above, in design units from the middle of the dealer's
/// edge.
class FlatLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRectF tray READ tray CONSTANT FINAL)
    Q_PROPERTY(QPointF shoeMouth READ shoeMouth CONSTANT FINAL)

public:
    /// Design units for each unit of the felt: the most at which all five wedges clear the HUD.
    static constexpr double kScale = 5.9;

    /// Takes the felt's own units to a view in which the middle of the dealer's edge is at `origin`.
    Q_INVOKABLE static QMatrix4x4 projection(QPointF origin);

    static QRectF tray();
    static QPointF shoeMouth() { return {300, 36}; }
    Q_INVOKABLE static QRectF cardRect(int slot);
    static QPointF placePoint(const ChipPlace& place);

    /// The centre of the plate of seat 2 to 5: on the rail, clear of every spot.
    Q_INVOKABLE static QPointF platePoint(int seat);

    /// The border of a seat's spot; empty for a key that names none.
    Q_INVOKABLE static QList<QPointF> outline(const QString& key);

    /// The distance in which the speeds of the hand and the chips are given.
    static double screenWidths(QPointF from, QPointF to);
};
