#include "table/stage/view/RenderBreak.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGNode>

#include <memory>

namespace {

/// Flushes in each frame's main pass for as long as the scene graph keeps it.
class BreakNode : public QSGNode {
public:
    explicit BreakNode(QQuickWindow* window)
    {
        QObject::connect(
            window, &QQuickWindow::beforeRenderPassRecording, &receiver_,
            [window] {
                window->beginExternalCommands();
                QOpenGLContext::currentContext()->functions()->glFlush();
                window->endExternalCommands();
            },
            Qt::DirectConnection);
    }

private:
    QObject receiver_;
};

} // namespace

RenderBreak::RenderBreak(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode* RenderBreak::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Made while the window takes in the items in the order of the tree: the views before this one have
    // joined the window's pass, and those after it have not, so they take their turns in that order.
    if (node || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return node;
    return new BreakNode(window());
}
