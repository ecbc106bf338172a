// The floor: a bare Qt Quick 3D window with one textured rectangle. It is a program of its own, so that it
// pays for none of the game's libraries. Reports "floor.start", "floor.frame" and "floor.memory".

#include "frames/Measure.h"
#include "pilot/Stepper.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/qquick3d.h>

namespace {

// The rectangle fills the window, as the card room does.
constexpr auto kScene = R"(
import QtQuick
import QtQuick3D

View3D {
    anchors.fill: parent
    renderMode: View3D.Underlay

    OrthographicCamera { z: 100 }
    Model {
        scale: Qt.vector3d(12.8, 7.2, 1)
        source: "#Rectangle"
        materials: DefaultMaterial {
            diffuseMap: Texture { source: "qrc:/art/cards/back0.svg" }
            lighting: DefaultMaterial.NoLighting
        }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat(0));

    QQmlEngine qml;
    QQuickWindow window;
    window.resize(kWindowSize);
    QQmlComponent component(&qml);
    component.setData(kScene, {});
    const std::unique_ptr<QObject> scene(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}}));
    if (!scene)
        qFatal("%s", qPrintable(component.errorString()));
    showFirstFrame(window);
    report("floor.start", millisecondsSinceLaunch());

    QList<double> frames(400);
    for (double& frame : frames)
        frame = millisecondsFor([&] { Stepper::draw(window); });
    report("floor.frame", median(frames));
    report("floor.memory", peakMegabytes());
}
