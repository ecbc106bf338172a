#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

/// Draws nothing. Placed between two views that draw straight into the window, it hands what the first
/// has drawn to the graphics driver at once, if that driver draws on the processor: its other cores then
/// fill that in while the second view is still being sent, rather than waiting for the end of the frame.
/// On a graphics card it does nothing, since an early flush there can only cost.
///
/// Such views draw in the order in which they first reach the window's synchronisation, and the break
/// takes its turn in that order too. Items that join the window together do so in the order of the tree.
class RenderBreak : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RenderBreak(QQuickItem* parent = nullptr);

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};
