import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Overlay {
    Code.component: "LoadingUI"
    Code.fields: ({
        i_LoadingList: ["Images/Loading/Desertcamp", "Images/Loading/Missle", "Images/Loading/Shanghai", "Images/Loading/Nervegas"],
        i_BgList: ["Images/Loading/ffa_Desert", "Images/Loading/ffa_shanghai", "Images/Loading/ffa_RepairCenter",
                   "Images/Loading/ffa_cargoship", "Images/Loading/ffa_warehouse", "Images/Loading/toytower",
                   "Images/Loading/Snipe_ValleySniper"]
    })

    Backdrop {}
    Picture { objectName: "bg"; anchors.fill: parent; crops: true }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 360
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.backdrop, 0) }
            GradientStop { position: 0.7; color: Theme.faded(Theme.backdrop, 0.92) }
        }
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.margin }
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding
            Spinner { size: 56 }
            Heading { objectName: "t_notice"; size: Theme.titleSize; Layout.fillWidth: true }
            Heading { text: Math.floor(100 * bar.fillAmount) + "%"; size: Theme.titleSize; color: Theme.accent }
        }
        ProgressBar { id: bar; objectName: "i_progress"; Layout.fillWidth: true }
    }
}
