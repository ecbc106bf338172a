pragma Singleton
import QtQuick

// The colours, type and measures of every screen, in design units.
QtObject {
    readonly property color ink: "#0B1220"
    readonly property color panel: "#1C2740"
    readonly property color raised: "#25324F"
    readonly property color line: "#33415F"
    readonly property color felt: "#0E5A45"
    readonly property color deepGold: "#B48A32"
    readonly property color gold: "#D9B45B"
    readonly property color brightGold: "#F3D886"
    readonly property color goldLine: "#8A7544"
    readonly property color inkOnGold: "#241A05"
    readonly property color ivory: "#F6F0E1"
    readonly property color muted: "#B9C2D4"
    readonly property color faint: "#7F8AA3"
    readonly property color player: "#3B82D6"
    readonly property color banker: "#D1453B"
    readonly property color tie: "#2FA36B"
    // Red and green that can be read as small text on the dark faces.
    readonly property color alert: "#FF7A6E"
    readonly property color gain: "#5FE39A"
    readonly property color glass: "#D90B1220"
    readonly property color dim: "#C405080F"
    readonly property color blackout: "#ED05080F"

    readonly property Gradient goldFace: Gradient {
        GradientStop { position: 0; color: "#FAE6A6" }
        GradientStop { position: 0.45; color: "#E3C06A" }
        GradientStop { position: 1; color: "#B98D33" }
    }
    readonly property Gradient darkFace: Gradient {
        GradientStop { position: 0; color: "#273555" }
        GradientStop { position: 1; color: "#101829" }
    }
    readonly property Gradient panelFace: Gradient {
        GradientStop { position: 0; color: "#1C2740" }
        GradientStop { position: 1; color: "#0D1526" }
    }

    readonly property string textFont: "Inter Tabular"
    readonly property string titleFont: "EB Garamond 08"
    readonly property string iconFont: "FontAwesome"

    readonly property int smallText: 22
    readonly property int bodyText: 28
    readonly property int largeText: 36
    readonly property int headingText: 44
    readonly property int titleText: 58

    readonly property int tapSize: 88
    readonly property int gap: 16
    readonly property int margin: 40
    readonly property int radius: 20
    readonly property int panelRadius: 32
    readonly property int hairline: 2

    readonly property int easeMs: 160
}
