import QtQuick
import Zendral

// The window's content: the current scene's view on a stage of design units, under the overlays.
Item {
    id: root

    required property SceneDirector director
    required property GeneralFX fx
    required property StandInSheet standInSheet

    function viewOf(sceneName: string): url {
        return Qt.resolvedUrl(sceneName + "View.qml");
    }

    function showScene() {
        if (root.director.scene)
            sceneView.setSource(root.viewOf(root.director.name), { "scene": root.director.scene });
    }

    width: Viewport.width
    height: Viewport.height
    scale: Viewport.scale
    transformOrigin: Item.TopLeft

    Component.onCompleted: showScene()

    Connections {
        function onSceneExpected(name: string) { preloaded.view = Qt.createComponent(root.viewOf(name)); }
        function onSceneLeaving() { sceneView.source = ""; }
        function onSceneEntered() { root.showScene(); }

        target: root.director
    }

    QtObject {
        id: preloaded

        property var view
    }

    Loader {
        id: sceneView

        anchors.fill: parent
        focus: true
    }

    FeedbackOverlay {
        fx: root.fx
    }

    StandInCard {
        sheet: root.standInSheet
    }
}
