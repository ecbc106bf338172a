import QtQuick
import Zendral

// The first scene shows nothing but its splash.
LoadingCover {
    required property BootScene scene

    screen: scene.splash
}
