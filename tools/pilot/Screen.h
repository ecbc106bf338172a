#pragma once

#include <QList>
#include <QRectF>
#include <QVariant>

#include <optional>

class QQuickItem;
class QQuickWindow;

/// The window as a player meets it: what can be read, and what a finger can reach.
class Screen {
public:
    struct Control {
        QString name;
        QRectF area;
    };

    explicit Screen(QQuickWindow& window) : window_(window) {}

    QStringList texts() const;
    QList<Control> controls() const;
    /// The value of a property that the scene's view declares, if it does.
    QVariant viewProperty(const char* name) const;
    bool isLoadingPictures() const;
    bool canTap(const QString& name) const { return reach(name).has_value(); }

    /// These throw a `CommandError` when a player could not do it.
    void tap(const QString& name);
    void type(const QString& text);
    void pressBack();

private:
    QList<QQuickItem*> visibleItems() const;
    QList<QQuickItem*> visibleControls(const QString& name) const;
    std::optional<QPoint> pointOn(QQuickItem& control) const;
    std::optional<QPoint> reach(const QString& name) const;
    std::optional<QPoint> reachByScrolling(const QString& name) const;
    QString whyUnreachable(const QString& name) const;

    QQuickWindow& window_;
};
