#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

/// Fits the stage into the window. The stage is measured in design units: it is at least 1920 x 1080 and
/// grows along one axis to take the window's shape.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double width READ width NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height NOTIFY changed FINAL)
    Q_PROPERTY(double scale READ scale NOTIFY changed FINAL)
    Q_PROPERTY(double pixelRatio READ pixelRatio NOTIFY changed FINAL)

public:
    static constexpr QSizeF kDesignSize{1920, 1080};

    void fit(QSizeF windowSize, double devicePixelRatio);

    double width() const { return windowSize_.width() / scale(); }
    double height() const { return windowSize_.height() / scale(); }
    /// Window coordinates for each design unit.
    double scale() const;
    /// Device pixels for each design unit.
    double pixelRatio() const { return scale() * devicePixelRatio_; }

signals:
    void changed();

private:
    QSizeF windowSize_ = kDesignSize;
    double devicePixelRatio_ = 1;
};
