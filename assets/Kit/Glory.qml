import QtQuick

// The rays behind a prize.
Picture {
    sprite: "Kit/rays"
    color: Theme.accent
    keepsAspect: true
}
