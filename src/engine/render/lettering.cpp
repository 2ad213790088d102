/*
 * Draws a text into a bitmap once, with Qt, and wraps it as a texture. Letter lays the lines out
 * as one path, sizes the image from the path's extent, strokes the outline and then fills the
 * letters over it.
 */
#include "engine/render/lettering.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

constexpr int kFontPixels = 48;
constexpr int kLinePixels = 60;
constexpr int kOutlinePixels = 4;
constexpr int kMargin = kOutlinePixels * 2;
constexpr int kLargestSide = 2048;
// Alpha comes first, so the outline is slightly see-through.
constexpr QRgb kOutlineColor = 0xD00E141B;

class LetteredTexture final : public Texture {
public:
    explicit LetteredTexture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    std::optional<Bitmap> MakePixels() const override { return bitmap_; }
    bool isSurface() const override { return false; }

private:
    Bitmap bitmap_;
};

/// The lines below one another, each centred on x = 0.
QPainterPath Outline(const QStringList& lines) {
    QFont font;
    font.setFamilies({"Inter", "NanumGothic", "Noto Sans Thai"});
    font.setPixelSize(kFontPixels);
    font.setWeight(QFont::DemiBold);
    const QFontMetricsF metrics{font};
    QPainterPath path;
    // With winding fill, glyphs that overlap do not cut holes into each other.
    path.setFillRule(Qt::WindingFill);
    // Centres the capitals in the first line's 60 pixels: a cap height of 35 puts the baseline at
    // 47.5.
    qreal baseline = (kLinePixels + metrics.capHeight()) / 2;
    for (const QString& line : lines) {
        path.addText(-metrics.horizontalAdvance(line) / 2, baseline, font, line);
        baseline += kLinePixels;
    }
    return path;
}

} // namespace

Lettering Letter(std::string_view text) {
    const QStringList lines = QString::fromUtf8(text.data(), std::ssize(text)).split('\n');
    const QPainterPath path = Outline(lines);
    const QRectF ink = path.boundingRect();
    // The wider side counts twice, so that x = 0 stays in the middle: ink from -50 to 53 gives 2 *
    // (53 + 8) = 122. Beyond the largest side the text is cropped, not shrunk.
    const int width = std::min(2 * (static_cast<int>(std::max(-ink.left(), ink.right())) + kMargin), kLargestSide);
    const int height = std::min(static_cast<int>(lines.size()) * kLinePixels + 2 * kMargin, kLargestSide);

    QImage image{width, height, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width / 2.0, kMargin);
    // The pen is centred on the path, so half its width falls inside the letters and is covered by
    // the fill, which must come second. Four pixels remain outside.
    painter.strokePath(
        path, {QColor::fromRgba(kOutlineColor), 2 * kOutlinePixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.fillPath(path, Qt::white);
    // The painter must let go of the image before its format changes.
    painter.end();

    image.convertTo(QImage::Format_RGBA8888);
    // Four bytes a pixel leave no padding at the row ends, so the bytes can be copied in one run.
    Bitmap bitmap{width, height, {image.constBits(), image.constBits() + image.sizeInBytes()}};
    return {std::make_shared<LetteredTexture>(std::move(bitmap)), glm::vec2(width, height) / float{kLinePixels}};
}

} // namespace corvane
