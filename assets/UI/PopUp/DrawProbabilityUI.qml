import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    component Odds: Label { bold: true; centered: true; Layout.preferredWidth: 240 }

    Code.component: "DrawProbabilityUI"
    titleId: 7325
    frameWidth: 1100

    GridLayout {
        columns: 3
        rowSpacing: Theme.padding
        Item { Layout.fillWidth: true }
        Odds { textId: 7322; color: Theme.muted }
        Odds { textId: 7323; color: Theme.muted }
        Label { textId: 7328; Layout.fillWidth: true }
        Odds { text: "2.0 %"; color: Theme.accent }
        Odds { text: "3.9 %"; color: Theme.accent }
        Label { textId: 7329; Layout.fillWidth: true }
        Odds { text: "14.0 %" }
        Odds { text: "13.7 %" }
    }
    Divider {}
    Paragraph { textId: 7330; color: Theme.muted }
}
