#include "table/stage/view/RenderBreak.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGNode>

#include <optional>

namespace {

/// Whether the current context's driver rasterises on the processor.
bool drawsOnProcessor()
{
    const auto* renderer = reinterpret_cast<const char*>(
        QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer).toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swiftshader") ||
           name.contains("software rasterizer");
}

/// Flushes in each frame's main pass, on a driver that draws on the processor, for as long as the scene
/// graph keeps it.
class BreakNode : public QSGNode {
public:
    explicit BreakNode(QQuickWindow* window)
    {
        QObject::connect(
            window, &QQuickWindow::beforeRenderPassRecording, &receiver_,
            [this, window] {
                if (!useful_.has_value())
                    useful_ = drawsOnProcessor();
                if (!*useful_)
                    return;
                window->beginExternalCommands();
                QOpenGLContext::currentContext()->functions()->glFlush();
                window->endExternalCommands();
            },
            Qt::DirectConnection);
    }

private:
    std::optional<bool> useful_;
    QObject receiver_;
};

} // namespace

RenderBreak::RenderBreak(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode* RenderBreak::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Made on the break's first synchronisation, after the views that reached it before the break
    // connected to the window, and before those that reach it later do.
    if (node || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return node;
    return new BreakNode(window());
}
