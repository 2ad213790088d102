import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    id: popup
    // Between two whole numbers while the strip slides.
    property real page: 0
    readonly property int pageCount: 4

    Code.component: "Popup_SelectMapUI"
    titleId: 6881
    frameWidth: 1720

    ColumnLayout {
        objectName: "pager"
        Code.component: "MapOnDrag"
        spacing: 0

        RowLayout {
            spacing: Theme.gap

            IconButton { objectName: "previousButton"; icon: "chevron_left"; implicitHeight: 160 }
            Item {
                id: window
                clip: true
                implicitHeight: 400
                Layout.fillWidth: true

                Row {
                    objectName: "slot"
                    x: -popup.page * (window.width + spacing)
                    spacing: Theme.gap

                    Repeater {
                        model: 11

                        Card {
                            id: card
                            required property int index
                            property bool blocked: false

                            objectName: "map" + index
                            width: (window.width - 2 * Theme.gap) / 3
                            height: window.height

                            Picture { objectName: "picture"; anchors { fill: parent; margins: 6; bottomMargin: 84 } crops: true; opacity: card.blocked ? 0.2 : 1 }
                            Heading {
                                objectName: "Text"
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
                                height: 80
                                centered: true
                                color: card.blocked ? Theme.faint : card.selected ? Theme.accent : Theme.text
                            }
                            Icon { objectName: "blockImage"; visible: false; anchors.horizontalCenter: parent.horizontalCenter; y: 96; icon: "lock"; size: 64; color: Theme.muted }
                            Label { objectName: "blockText"; visible: false; x: Theme.gap; y: 176; width: parent.width - 2 * x; textId: 6882; centered: true }
                        }
                    }
                }
            }
            IconButton { objectName: "nextButton"; icon: "chevron_right"; implicitHeight: 160 }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            ToggleGroup {
                objectName: "ToggleContent"

                Repeater {
                    model: popup.pageCount

                    Checkable {
                        id: dash
                        required property int index

                        objectName: "page" + index
                        checked: index === 0
                        implicitWidth: Theme.touch

                        Rectangle { anchors.centerIn: parent; width: 72; height: 6; color: dash.checked ? Theme.accent : Theme.line }
                    }
                }
            }
            Item {
                objectName: "MapContent"
                implicitWidth: 72
                implicitHeight: Theme.touch

                Repeater {
                    model: popup.pageCount

                    Label {
                        required property int index

                        objectName: "pageNumber" + index
                        visible: index === 0
                        anchors.fill: parent
                        text: (index + 1) + " / " + popup.pageCount
                        size: Theme.smallSize
                        color: Theme.muted
                    }
                }
            }
        }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13; implicitWidth: 320 },
        PrimaryButton { objectName: "okButton"; textId: 15 }
    ]
}
