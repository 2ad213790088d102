import QtQuick
import Kit

// One button of the touch layout at its default place, in a ButtonFrame. The first eight below need an anchored one.
Control {
    // A name of eGameButtonType.
    property string kind
    // The middle (y up), the width and the height.
    readonly property var place: ({
        Shot: [690, -200, 220, 220],
        Reload: [490, -300, 124, 124],
        Sit: [868, -392, 124, 124],
        Jump: [868, -40, 124, 124],
        Zoom: [690, 30, 124, 124],
        Interaction: [490, -90, 112, 112],
        Walk: [724, -448, 104, 104],
        Reverse: [868, 112, 104, 104],
        Set: [0, -356, 260, 88],
        Move: [-520, -170, 280, 280],
        WeaponInfo: [0, -466, 840, 116]
    })[kind]

    x: (parent.width - width) / 2 + place[0]
    y: (parent.height - height) / 2 - place[1]
    width: place[2]
    height: place[3]
}
