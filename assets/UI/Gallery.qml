import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// Every piece of the kit, in all four languages at once.
Page {
    id: page

    readonly property var captions: ["Start match", "게임 시작", "เริ่มการแข่งขัน", "Simulan ang laban"]
    readonly property var icons: ["rifle", "pistol", "knife", "grenade", "helmet", "skull", "crosshair", "clan", "trophy", "shop", "inventory", "gift", "mail", "settings"]

    title: "Gallery"
    topInset: 0
    header: [
        ToggleGroup {
            objectName: "tabs"
            TabToggle { objectName: "english"; text: "Weapons"; icon: "rifle"; checked: true }
            TabToggle { objectName: "korean"; text: "캐릭터" }
            TabToggle { objectName: "thai"; text: "ร้านค้าที่นี่" }
            TabToggle { objectName: "filipino"; text: "Kagamitan" }
        },
        Spacer {},
        CurrencyChip { text: "128,400" },
        CurrencyChip { text: "2,150"; icon: "gem"; tint: Theme.blueTeam; implicitWidth: 200 }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.padding

        Panel {
            title: "Buttons"
            Layout.preferredWidth: 580
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                Repeater {
                    model: 2
                    PrimaryButton { objectName: "primary" + index; text: page.captions[index]; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
                Button { objectName: "plain"; text: page.captions[2]; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Button { objectName: "long"; text: page.captions[3]; icon: "play"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Button { objectName: "selected"; text: "Selected"; selected: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Button { objectName: "locked"; text: "Locked"; icon: "lock"; interactable: false; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
            RowLayout {
                spacing: Theme.gap

                IconButton { objectName: "back"; icon: "back" }
                IconButton { objectName: "mail"; icon: "mail"; Badge { text: "3"; x: 64; y: -10 } }
                IconButton { objectName: "refresh"; icon: "refresh"; flat: true }
                Spacer {}
                Picture { sprite: "Icons/circle"; color: Theme.blueTeam; fill: Picture.Clockwise; fillAmount: 0.7; implicitWidth: 64; implicitHeight: 64 }
                Spinner { size: 72 }
            }
            Divider {}
            Paragraph { text: "분대와 함께 폭탄을 설치하세요. ป้องกันพื้นที่เป้าหมายให้ได้ Ipagtanggol ang inyong base." }
            Label { colorTags: true; text: "<font color='#E5484D'>Viper</font> eliminated <font color='#3E8BFF'>Halden</font>" }
            Note { text: "Season ends in 12 days" }
            ProgressBar { objectName: "progress"; fillAmount: 0.62; Layout.fillWidth: true }
        }
        Panel {
            title: "Controls"
            Layout.preferredWidth: 600
            Layout.fillWidth: true
            Layout.fillHeight: true

            InputField { objectName: "search"; icon: "search"; placeholder: "닉네임을 입력하세요"; Layout.fillWidth: true }
            InputField { objectName: "password"; text: "secret"; masked: true; Layout.fillWidth: true }
            FormRow {
                text: "Mode"
                captionWidth: 140
                Dropdown { objectName: "mode"; options: ["Team deathmatch", "폭파 미션", "สไนเปอร์ขั้นสูง", "Kanya-kanya"]; Layout.fillWidth: true }
            }
            FormRow {
                text: "ระดับเสียง"
                captionWidth: 140
                Slider { objectName: "volume"; value: 0.65; Layout.fillWidth: true }
            }
            RowLayout {
                Toggle { objectName: "autoFire"; text: "Auto fire"; checked: true; Layout.fillWidth: true }
                Switch { objectName: "shadows"; checked: true }
                Switch { objectName: "bloom" }
            }
            ToggleGroup {
                objectName: "quality"
                Toggle { objectName: "low"; text: "Mababa"; round: true }
                Toggle { objectName: "medium"; text: "보통"; round: true; checked: true }
                Toggle { objectName: "high"; text: "สูงที่สุด"; round: true }
            }
            ScrollList { objectName: "emptyList"; emptyText: "No requests yet."; emptyIcon: "users"; implicitHeight: 120; Layout.fillWidth: true; Layout.fillHeight: true }
        }
        Panel {
            title: "Lists"
            Layout.preferredWidth: 600
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                objectName: "list"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Repeater {
                    model: 9
                    ListRow {
                        objectName: "row" + index
                        selected: index === 1

                        Cells {
                            Heading { text: index + 1; color: Theme.muted; Layout.preferredWidth: 32 }
                            Label { text: page.captions[index % 4]; Layout.fillWidth: true }
                            Note { text: (index + 3) + " / 16" }
                            Icon { icon: "signal"; size: 32; color: Theme.good }
                        }
                    }
                }
            }
            ScrollGrid {
                objectName: "grid"
                minimumCellWidth: 120
                Layout.fillWidth: true
                Layout.fillHeight: true

                Repeater {
                    model: page.icons
                    Card {
                        objectName: modelData
                        selected: index === 0
                        implicitHeight: 112

                        Icon { anchors.centerIn: parent; icon: modelData; size: 68 }
                    }
                }
            }
        }
    }
}
