import QtQuick
import Engine
import Kit

Dialog {
    Code.component: "NoticeUI"
    titleName: "title"

    Message { objectName: "text" }
}
