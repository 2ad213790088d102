import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Overlay {
    Toggle { objectName: "toggle"; text: "Log"; x: Theme.margin }
    ScrollList { objectName: "scrollview"; visible: false; x: Theme.margin; y: Theme.touch; width: 800; height: 400 }
    Prototype {
        Label { objectName: "result_text"; width: 800; size: Theme.smallSize; outlined: true }
    }
}
