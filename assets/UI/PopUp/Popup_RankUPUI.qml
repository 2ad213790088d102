import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_RankUPUI"
    titleId: 6738
    closable: false
    spacing: Theme.gapSmall

    Item {
        Layout.fillWidth: true
        implicitHeight: 380

        Picture { objectName: "bRankImage"; x: 130; y: 100; width: 140; height: 140; opacity: 0.6 }
        Note { objectName: "beforeText"; x: 30; y: 310; width: 340; centered: true }
        Icon { x: 370; y: 134; icon: "forward"; size: 72; color: Theme.accent }
        Glory { x: 480; width: 340; height: 340 }
        Picture { objectName: "aRankImage"; x: 550; y: 70; width: 200; height: 200 }
        Label { objectName: "afterText"; x: 460; y: 308; width: 380; centered: true; bold: true }
    }
    Note { centered: true; textId: 6739 }
    Heading { objectName: "rankText"; centered: true; size: Theme.titleSize; color: Theme.accent }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
