#pragma once

#include "engine/ui/sprite.h"

#include <QImage>

#include <memory>

namespace corvane {

class PictureReading;

/// A sprite's pixels. A file is read only when it is first drawn or measured, which a windowless run seldom does.
struct Sprite::Source {
    bool isVector() const { return file.endsWith(".svg"); }
    QSize size() const;
    QImage Render(QSize pixels) const;
    /// Starts reading a plain picture's file on a worker, so that painting it later in the frame only has to scale it.
    void ReadAhead() const;
    /// Lets go of what was read ahead and has not been painted in the frame that read it; on the game's thread, while
    /// nothing paints.
    static void ForgetReadAhead();

    /// Never used twice, unlike an address.
    quint64 id = 0;
    std::string path;
    QString file;
    QImage downloaded;
    mutable QSize knownSize;
    mutable std::shared_ptr<PictureReading> readAhead;
};

} // namespace corvane
