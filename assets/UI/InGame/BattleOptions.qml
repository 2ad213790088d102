import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The battle's option panel, which the HUD's OptionUI makes when it is first shown.
Item {
    component Option: FormRow { captionWidth: 230; spacing: Theme.gap }
    component Half: ColumnLayout { spacing: 12; Layout.preferredWidth: 1; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop }

    anchors.fill: parent

    Dialog {
        objectName: "module"
        titleId: 6711
        closeName: "closeOptionsButton"
        frameWidth: 1720

        RowLayout {
            spacing: 64

            Half {
                Option { textId: 7120; OptionSliderBar { objectName: "CameraSensitivity" } }
                Option { textId: 7121; OptionSliderBar { objectName: "SnipertSensitivity" } }
                Option { textId: 7122; OptionSliderBar { objectName: "GyroSensitivity" } }
                Option { textId: 7123; OptionChoice { objectName: "GyroscopeTabs"; choices: [6866, 6865] } }
                Option { textId: 7124; OptionChoice { objectName: "FixedJoystickTabs"; choices: [7125, 7126] } }
                Option { objectName: "hideAutoFire"; textId: 6870; OptionChoice { objectName: "AutoFireTabs"; choices: [6866, 6865] } }
            }
            Half {
                Option { textId: 7127; OptionChoice { objectName: "SniperModeTabs"; choices: [7128, 7129] } }
                Option { textId: 7130; OptionChoice { objectName: "MeleeModeTabs"; choices: [7128, 7129] } }
                Option { textId: 7131; OptionChoice { objectName: "SittingModeTabs"; choices: [7133, 7134] } }
                Option { textId: 7132; OptionChoice { objectName: "WalkingModeTabs"; choices: [7133, 7134] } }
                Option { textId: 7135; OptionChoice { objectName: "ScopeModeTabs"; choices: [7136, 7137] } }
                Rectangle {
                    objectName: "ScopeImgs"
                    implicitHeight: Theme.touch
                    color: "#9DB2C4"
                    clip: true
                    Layout.fillWidth: true
                    Layout.leftMargin: 246

                    Repeater {
                        model: ["Cross", "Dot"]
                        Picture { objectName: "scopePicture" + index; anchors.centerIn: parent; width: 520; height: 520; sprite: "Images/Ingame/Reticle_" + modelData }
                    }
                }
            }
        }
        buttons: [
            Button { objectName: "buttonSettingButton"; textId: 7138; icon: "controls"; implicitWidth: 400 },
            Button { objectName: "leaveButton"; textId: 7140; icon: "exit"; implicitWidth: 400 }
        ]
    }
}
