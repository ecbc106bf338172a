#pragma once

#include "table/common/TableFelt.h"

#include <QMatrix4x4>
#include <QPolygonF>

/// One of the local player's spots as it appears on the screen.
class SpotMark : public QObject {
    Q_OBJECT
    QML_VIEW_STATE

    OBSERVABLE(QString, name)
    OBSERVABLE(QRectF, bounds)
    /// The near edge of the spot's pile, where its label hangs.
    OBSERVABLE(QPointF, pileFoot)
    /// Empty while nothing is staked.
    OBSERVABLE(QString, stakeText)
    OBSERVABLE(bool, won)

public:
    using QObject::QObject;

    void setOutline(const QPolygonF& outline);

    /// Makes the mark a containment mask for an item that covers its bounds.
    Q_INVOKABLE bool contains(const QPointF& point) const;

private:
    QPolygonF outline_;
};

/// Follows the local player's seven spots to the screen, through a camera or a flat view alike.
class SpotMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TableFelt* felt MEMBER felt_ WRITE setFelt FINAL)
    /// Takes (x, y, 0) of the table's layout to the screen.
    Q_PROPERTY(QMatrix4x4 projection MEMBER projection_ WRITE setProjection FINAL)
    Q_PROPERTY(QVariant spots READ spots CONSTANT FINAL)

public:
    explicit SpotMarks(QObject* parent = nullptr);

    void setFelt(TableFelt* felt);
    void setProjection(const QMatrix4x4& projection);
    QVariant spots() const { return QVariant::fromValue(QObjectList(spots_.begin(), spots_.end())); }
    const SpotMark& spot(BetLine line) const { return *spots_.at(int(line)); }
    Q_INVOKABLE bool isOnOtherSeat(const QPointF& point) const;

private:
    void readFelt();

    TableFelt* felt_ = nullptr;
    QMatrix4x4 projection_;
    QList<SpotMark*> spots_;
};
