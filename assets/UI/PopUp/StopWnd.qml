import Engine
import Kit

Overlay {
    Code.component: "StopWnd"
    Code.blocksPointer: true
}
