import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The icon of cash or of SP.
Icon {
    property bool isCash: false

    icon: isCash ? "gem" : "coin"
    color: isCash ? "#62C8FF" : Theme.accent
}
