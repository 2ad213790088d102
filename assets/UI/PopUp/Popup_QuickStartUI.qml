import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    component Digit: Picture {
        width: 48
        height: 80
        color: Theme.text
    }

    Code.component: "Popup_QuickStartUI"
    titleId: 6820
    frameWidth: 820
    closable: false

    Item {
        implicitHeight: 160
        implicitWidth: 440
        Layout.alignment: Qt.AlignHCenter

        Item {
            objectName: "spinnerPlace"
            width: 160
            height: 160

            Spinner { objectName: "loadingRect"; x: 20; y: 20; size: 120; turns: false }
        }
        Item {
            objectName: "timerImage"
            x: 190
            y: 40

            Digit { objectName: "seconds"; x: 182 }
            Digit { objectName: "tensOfSeconds"; x: 130 }
            Digit { objectName: "minutes"; x: 52 }
            Digit { objectName: "tensOfMinutes"; x: 0 }
            Rectangle { x: 110; y: 22; width: 10; height: 10; color: Theme.text }
            Rectangle { x: 110; y: 48; width: 10; height: 10; color: Theme.text }
        }
    }
    Paragraph { textId: 6821; centered: true; color: Theme.muted }
    buttons: Button { objectName: "cancelButton"; textId: 13; implicitWidth: 320 }
}
