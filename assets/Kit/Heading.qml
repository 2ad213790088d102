import QtQuick

// A label in the condensed capitals of titles and big numbers.
Label {
    size: Theme.headingSize
    face: Theme.headingFace
    keepsFace: true
    font.weight: Font.Bold
    font.letterSpacing: 1
    minimumPixelSize: Math.ceil(size * 0.5)
}
