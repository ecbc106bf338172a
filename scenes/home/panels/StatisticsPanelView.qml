pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// The statistics, with the profile's editor over them.
WhileShown {
    id: view

    required property HomeSceneStatistics panel

    shown: panel.active

    Item {
        StatisticsSheet {
            panel: view.panel
        }

        WhileShown {
            shown: view.panel.EditBox.active

            ProfileEditorSheet {
                editor: view.panel.EditBox
            }
        }
    }
}
