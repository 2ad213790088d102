pragma Singleton
import QtQuick

// Every colour, size and face of the screens. Lengths are reference pixels: the screen is 1080 high.
QtObject {
    readonly property color backdrop: "#0E141B"
    readonly property color well: "#0A0F15"
    readonly property color panel: "#17212C"
    readonly property color raised: "#212E3D"
    readonly property color hover: "#2B3B4E"
    readonly property color edge: "#243243"
    readonly property color line: "#2E3E51"
    readonly property color text: "#E8EDF2"
    readonly property color muted: "#8A97A6"
    readonly property color faint: "#556373"
    readonly property color accent: "#FFB020"
    readonly property color accentText: "#17120A"
    readonly property color accentWash: "#33302A"
    readonly property color redTeam: "#E5484D"
    readonly property color blueTeam: "#3E8BFF"
    readonly property color good: "#5FCF8B"
    readonly property color warning: "#FF7A45"
    readonly property color dimmer: "#C805080C"
    readonly property color glass: "#B00E141B"

    readonly property string bodyFace: "Inter"
    readonly property string headingFace: "Bebas Neue"
    readonly property int smallSize: 24
    readonly property int bodySize: 28
    readonly property int largeSize: 34
    readonly property int captionSize: 38
    readonly property int headingSize: 46
    readonly property int titleSize: 64

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 32
    readonly property int padding: 24
    readonly property int margin: 40
    readonly property int touch: 88
    readonly property int iconSize: 44
    readonly property int radius: 4
    readonly property int cut: 16
    readonly property int stroke: 2
    readonly property int topBar: 112
    readonly property int designWidth: 1920

    readonly property real disabledOpacity: 0.38
    readonly property int quick: 110

    function faded(colour: color, alpha: real): color {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha);
    }
}
