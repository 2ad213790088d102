// A small muted label: column heads, hints, units.
Label {
    size: Theme.smallSize
    color: Theme.muted
}
