import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "InspectionUI"
    titleId: 6620
    closable: false

    Icon { objectName: "img1"; icon: "repair"; size: 128; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
    Icon { objectName: "img2"; visible: false; icon: "warning"; size: 128; color: Theme.warning; Layout.alignment: Qt.AlignHCenter }
    Message { objectName: "NoticeText"; Layout.minimumHeight: 60; Layout.maximumHeight: 360 }
    Heading { objectName: "InspectionTimeText"; centered: true; color: Theme.accent }
    buttons: PrimaryButton { objectName: "quitButton"; textId: 6621 }
}
