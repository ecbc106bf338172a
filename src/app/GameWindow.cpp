#include "app/GameWindow.h"

#include "engine/Engine.h"
#include "engine/Viewport.h"
#include "platform/desktop/Heap.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QResource>
#include <QRunnable>
#include <QtQuick3D/qquick3d.h>

namespace {

void loadFonts()
{
    // Used where they lie in the program. Given a file name, Qt would copy each font twice.
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
        QFontDatabase::addApplicationFontFromData(QResource(fonts.next()).uncompressedData());
}

/// A software rasteriser keeps a frame's triangles and textures until it starts on the next one, which would
/// be after the next scene has been built. An empty frame that is never shown makes it let go of them first.
void forgetLastFrame()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    QOpenGLFunctions* gl = context->functions();
    gl->glFinish();
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glFinish();
    trimHeap();
}

} // namespace

void GameWindow::chooseSurfaceFormat(int samples)
{
    // Multisampling alone leaves the thin gold lines ragged once the stage is scaled down.
    qputenv("QSG_ANTIALIASING_METHOD", "vertex");
    // By default the atlas of small pictures is larger than the window, and nearly empty.
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "512");
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat(samples));
}

GameWindow::GameWindow(Engine& engine, QSize size, QVariantMap properties) : engine_(engine)
{
    setTitle("Zendral Baccarat");
    setIcon(QIcon(":/art/icon.svg"));
    setColor(Qt::black);
    setMinimumSize({640, 360});
    resize(size);

    // A 3D table drawn under the interface leaves its own depths in the buffer.
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);
    loadFonts();

    qml_.addImportPath("qrc:/qt/qml");
    qml_.setIncubationController(incubationController());
    QQmlComponent main(&qml_, QUrl("qrc:/qt/qml/Zendral/Main.qml"));
    if (main.isError())
        qFatal("%s", qPrintable(main.errorString()));

    viewport_ = qml_.singletonInstance<Viewport*>(qmlTypeId("Zendral", 1, 0, "Viewport"));
    fitStage();
    connect(this, &QWindow::widthChanged, this, &GameWindow::fitStage);
    connect(this, &QWindow::heightChanged, this, &GameWindow::fitStage);
    connect(this, &QWindow::screenChanged, this, &GameWindow::fitStage);
    connect(&engine.scenes(), &SceneDirector::sceneLeaving, this,
            [this] { scheduleRenderJob(QRunnable::create(forgetLastFrame), NoStage); });

    properties.insert("director", QVariant::fromValue(&engine.scenes()));
    properties.insert("parent", QVariant::fromValue(contentItem()));
    stage_.reset(qobject_cast<QQuickItem*>(main.createWithInitialProperties(properties)));
    if (!stage_)
        qFatal("%s", qPrintable(main.errorString()));
}

GameWindow::~GameWindow() = default;

void GameWindow::fitStage()
{
    viewport_->fit(size(), devicePixelRatio());
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    if (!isBack) {
        event->ignore();
        QQuickWindow::keyPressEvent(event);
    }
    if (event->isAutoRepeat())
        return;
    if (isBack)
        engine_.pressBack();
    else if (!event->isAccepted())
        engine_.pressKey(event->key());
}
