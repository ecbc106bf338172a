#pragma once

#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

/// Paints one of the tables, and the carpet around it, from straight above.
class FlatTablePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Which table it is; see TableLook.
    Q_PROPERTY(int look MEMBER look_ NOTIFY changed FINAL)
    /// Where in the item the middle of the dealer's edge lies.
    Q_PROPERTY(QPointF origin MEMBER origin_ NOTIFY changed FINAL)
    /// Window coordinates for each unit of the item, so that a scaled stage stays sharp.
    Q_PROPERTY(double density MEMBER density_ NOTIFY changed FINAL)

public:
    explicit FlatTablePicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void repaint();

    int look_ = 0;
    double density_ = 1;
    QPointF origin_;
};
