#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

/// Draws nothing. Placed between two views that draw straight into the window, it hands what the first
/// has drawn to the graphics driver at once, so that a driver which draws on the processor fills that in
/// while the second is still being sent, rather than waiting for the end of the frame.
class RenderBreak : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RenderBreak(QQuickItem* parent = nullptr);

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};
