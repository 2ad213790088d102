#pragma once

#include "engine/ui/sprite.h"

#include <QImage>

namespace corvane {

/// A sprite's pixels. A file is read only when it is first drawn or measured, which a windowless run seldom does.
struct Sprite::Source {
    bool isVector() const { return file.endsWith(".svg"); }
    QSize size() const;
    QImage Render(QSize pixels) const;

    /// Never used twice, unlike an address.
    quint64 id = 0;
    std::string path;
    QString file;
    QImage downloaded;
    mutable QSize knownSize;
};

} // namespace corvane
