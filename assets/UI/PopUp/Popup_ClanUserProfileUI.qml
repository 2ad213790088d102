import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// A clan member's card stands on the profile popup; this one is never opened.
Dialog {
    Code.component: "Popup_ClanUserProfileUI"
    titleId: 1500
}
