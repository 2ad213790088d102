import QtQuick
import Kit

// The sniper scope, then the sights of the five scoped rifles. The second child of each is its reticle.
Item {
    id: scopes

    property int scopeMode: 0

    component Scope: Item {
        property alias reticle: reticle.sprite
        property color shade: "black"
        property int lens: 1080

        anchors.fill: parent

        Picture {
            id: tube
            objectName: "tube"
            anchors.centerIn: parent
            width: parent.lens
            height: parent.lens
            sprite: "Images/Ingame/" + (parent.shade.a > 0 ? "Ingame_ScopeMask" : "Ingame_ScopeRing")
        }
        Rectangle { visible: color.a > 0; width: tube.x + 1; height: parent.height; color: parent.shade }
        Rectangle { visible: color.a > 0; anchors.right: parent.right; width: tube.x + 1; height: parent.height; color: parent.shade }
        Picture { id: reticle; objectName: "reticle"; anchors.fill: tube }
    }
    component Sight: Scope { shade: "transparent"; lens: 760 }

    anchors.fill: parent

    Scope { objectName: "sniperScope"; reticle: "Images/Ingame/Reticle_" + (scopes.scopeMode === 1 ? "Dot" : "Cross") }
    Sight { objectName: "M4A1"; reticle: "Images/Ingame/Reticle_Chevron" }
    Sight { objectName: "G36C"; reticle: "Images/Ingame/Reticle_Ring" }
    Sight { objectName: "KRISS"; reticle: "Images/Ingame/Reticle_Dot" }
    Sight { objectName: "XM-8"; reticle: "Images/Ingame/Reticle_Chevron" }
    Sight { objectName: "MP7A1"; reticle: "Images/Ingame/Reticle_Ring" }
}
