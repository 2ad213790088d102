/*
 * Supplies the C++ types of the QML module `Engine`: items painted on the processor and shown as
 * shared textures, an item that wraps an OpenGL texture, and the `Code` and `Ui` helpers. A
 * changed raster item joins a waiting set. Before Qt synchronises, `PaintAhead` empties the set
 * and paints new pictures in parallel; `updatePaintNode` then fetches each by key through
 * `SharedTexture`, which paints what is still lacking. The tables behind this have no locks, so
 * one thread must do everything but `Paint`. Objects listed by raw pointer remove themselves when
 * destroyed.
 */
#include "engine/ui/detail/items.h"

#include "engine/platform/heap_reserve.h"
#include "engine/ui/color_tags.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/sprite_source.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/translator.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>
#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {
namespace {

constexpr int kFullTurn = 360;
/// QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock.
constexpr int kPainterDegree = 16;
constexpr int kTwelveOClock = 90;
constexpr int kLargestTexture = 4096;
// In item units, as `PlateItem::Paint` scales its painter before drawing.
constexpr qreal kEdgeWidth = 2;
constexpr int kSheenPercent = 112;
/// This thread and as many shared ones: each keeps what it has freed, and a few already paint a screen's pictures in a
/// fraction of the time.
constexpr std::size_t kPainters = 8;

using TexturePtr = std::shared_ptr<QSGTexture>;

// The pointers are weak, so the table keeps no texture alive by itself; the deleter set in
// `SharedTexture` takes the entry out.
QHash<QString, std::weak_ptr<QSGTexture>>& Textures() {
    static QHash<QString, std::weak_ptr<QSGTexture>> textures;
    return textures;
}

/// What `RasterItem::PaintAhead` painted for this synchronisation, by texture key.
QHash<QString, QImage>& Prepainted() {
    static QHash<QString, QImage> images;
    return images;
}

/// Whether painters have freed memory since it was last handed back.
bool& AwaitsTrimming() {
    static bool awaits = false;
    return awaits;
}

/// Items whose picture may have changed since they were last synchronised.
std::unordered_set<RasterItem*>& Unsynchronised() {
    static std::unordered_set<RasterItem*> items;
    return items;
}

/// The items with `Code.coversWorld`.
QSet<const CodeAttached*>& Covers() {
    static QSet<const CodeAttached*> items;
    return items;
}

/// Textures live as long as a node shows them.
template <class Painter>
TexturePtr SharedTexture(QQuickWindow& window, const QString& key, Painter paint) {
    if (TexturePtr known = Textures().value(key).lock())
        return known;
    // `paint` runs only when neither a living texture nor a prepainted image has this key.
    const auto prepainted = Prepainted().constFind(key);
    const QImage image = prepainted == Prepainted().cend() ? paint() : *prepainted;
    TexturePtr made{window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas), [key](QSGTexture* texture) {
                        Textures().remove(key);
                        delete texture;
                    }};
    Textures().insert(key, made);
    return made;
}

/// A fading parent for one image or one rectangle.
struct PictureNode final : QSGOpacityNode {
    TexturePtr texture;
    QSGImageNode* image = nullptr;
    QSGRectangleNode* rectangle = nullptr;
    unsigned nativeTexture = 0;

    // The body of a destructor runs before the members are destroyed, so the image node is gone
    // before `texture`, which it points to, is let go. The base class deletes a rectangle with its
    // other children.
    ~PictureNode() override { delete image; }

    void ShowImage(QQuickWindow& window, TexturePtr shown, QRectF target, QRectF share) {
        const bool isNew = !image;
        if (isNew)
            image = window.createImageNode();
        const QSizeF size = shown->textureSize();
        image->setTexture(shown.get());
        image->setFiltering(QSGTexture::Linear);
        image->setRect(target);
        // `share` is in fractions, while the node wants texture pixels: (0, 0, 0.5, 1) of a
        // 200x100 texture becomes (0, 0, 100, 100).
        image->setSourceRect(QTransform::fromScale(size.width(), size.height()).mapRect(share));
        // Replaced only after the node points to the new texture, because this may delete the old
        // one.
        texture = std::move(shown);
        if (isNew)
            appendChildNode(image);
    }

    void ShowColor(QQuickWindow& window, QColor color, QRectF target) {
        if (!rectangle)
            appendChildNode(rectangle = window.createRectangleNode());
        rectangle->setRect(target);
        rectangle->setColor(color);
    }
};

// Each side is rounded and held between 1 and 4096 by itself: 0.3 pixels become 1, and 8192x1024
// becomes 4096x1024, which the target rectangle stretches back when drawn.
QSize PixelsOf(QSizeF size, qreal pixelsPerUnit) {
    return (size * pixelsPerUnit).toSize().expandedTo({1, 1}).boundedTo({kLargestTexture, kLargestTexture});
}

// Multiplies each colour channel and leaves alpha alone: 200 tinted by 128 gives 200 * 128 / 255 =
// 100. No channel grows, so premultiplied pixels stay valid. The image must have 32 bits a pixel.
void Tint(QImage& image, QColor tint) {
    const auto times = [](int channel, int factor) { return channel * factor / 255; };
    const QRgb factors = tint.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span{reinterpret_cast<QRgb*>(image.scanLine(y)), std::size_t(image.width())})
            pixel = qRgba(times(qRed(pixel), qRed(factors)), times(qGreen(pixel), qGreen(factors)),
                          times(qBlue(pixel), qBlue(factors)), qAlpha(pixel));
    }
}

/// Clears all but the sector that begins at the top and sweeps clockwise, or the other way for a negative angle.
void KeepSector(QImage& image, int degrees) {
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    // With this mode an opaque brush erases what it covers, so the pie drawn below is the part
    // that goes.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Three times the image's width and height around the same centre, so that the pie's ellipse
    // reaches past the corners.
    const QRect beyond = image.rect().adjusted(-image.width(), -image.height(), image.width(), image.height());
    // A positive span runs anticlockwise. For 90 degrees it clears 270 from the top by way of nine
    // and six o'clock, leaving twelve to three; for -90 it clears -270 the other way, leaving nine
    // to twelve.
    const int cleared = (degrees < 0 ? -kFullTurn : kFullTurn) - degrees;
    painter.drawPie(beyond, kTwelveOClock * kPainterDegree, cleared * kPainterDegree);
}

QList<TextureItem*>& TextureItems() {
    static QList<TextureItem*> items;
    return items;
}

} // namespace

void RegisterEngineTypes() {
    constexpr const char* kModule = "Engine";
    qmlRegisterUncreatableType<CodeAttached>(kModule, 1, 0, "Code", "Code is an attached property");
    // The engine owns the singleton it gets from this function. `UiGlobal` asks for the `Stage` as
    // it is made, so one must exist by then.
    qmlRegisterSingletonType<UiGlobal>(kModule, 1, 0, "Ui", [](QQmlEngine*, QJSEngine*) { return new UiGlobal; });
    qmlRegisterType<SpriteItem>(kModule, 1, 0, "SpriteItem");
    qmlRegisterType<PlateItem>(kModule, 1, 0, "Plate");
    qmlRegisterType<TextureItem>(kModule, 1, 0, "TextureItem");
}

// The `false` keeps Qt from creating the attached object, so an item that never used `Code` gives
// null and callers must check for it.
const CodeAttached* CodeAttached::Of(const QQuickItem& item) {
    return static_cast<const CodeAttached*>(qmlAttachedPropertiesObject<CodeAttached>(&item, false));
}

CodeAttached::~CodeAttached() {
    Covers().remove(this);
}

// Membership in the set is the flag itself, so `IsWorldCovered` visits only the items that claim
// to cover.
bool CodeAttached::coversWorld() const {
    return Covers().contains(this);
}

void CodeAttached::SetCoversWorld(bool covers) {
    if (covers)
        Covers().insert(this);
    else
        Covers().remove(this);
}

bool CodeAttached::IsWorldCovered(const QQuickItem& root) {
    const QRectF window = root.mapRectToScene(QRectF{{}, root.size()});
    return std::ranges::any_of(Covers(), [&window](const CodeAttached* code) {
        // The parent is the object that `Code` was attached to, which need not be an item.
        const auto* item = qobject_cast<const QQuickItem*>(code->parent());
        if (!item || !item->isVisible())
            return false;
        // Also what lies in the backstage, which is transparent, or fades in or out.
        for (const QQuickItem* step = item; step; step = step->parentItem()) {
            // Opacities multiply down the tree, so one see-through ancestor is enough to let the
            // world show.
            if (step->opacity() < 1)
                return false;
        }
        // One item has to hold the whole window by itself: two that cover half each do not count.
        return item->mapRectToScene(QRectF{{}, item->size()}).contains(window);
    });
}

UiGlobal::UiGlobal() : isAnimated_{!Stage::instance().isWindowless()} {
    handler_ = Translator::refreshed().Add([this] {
        // Raised before the signal, so that bindings woken by `languageChanged` read the new
        // number.
        ++language_;
        View::Unsettle();
        emit languageChanged();
    });
}

// The handler captures `this` and must not outlive it.
UiGlobal::~UiGlobal() {
    Translator::refreshed().Remove(handler_);
}

QString UiGlobal::text(int id, bool capitals, bool colorTags, int) const {
    const std::string text = Translator::Translate(id, capitals);
    return ToQt(colorTags ? ColorTagsToMarkup(text) : text);
}

int UiGlobal::extraFontSize() const {
    return Translator::extraFontSize();
}

// Qt calls `updatePaintNode` only on items with this flag. The set merely stores the pointer here,
// since `Describe` belongs to a derived class that is not constructed yet.
RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    Unsynchronised().insert(this);
    for (const auto signal : {&RasterItem::colorChanged, &RasterItem::drawnChanged})
        connect(this, signal, this, &RasterItem::Repaint);
}

RasterItem::~RasterItem() {
    Unsynchronised().erase(this);
}

// Both steps count: the set lets `PaintAhead` find the item, and `update` makes Qt call
// `updatePaintNode`. With `update` alone the picture would still appear, but be painted there, one
// after another.
void RasterItem::Repaint() {
    Unsynchronised().insert(this);
    update();
}

void RasterItem::PaintAhead() {
    // A picture that Qt did not ask for after all is painted again if it ever does.
    Prepainted().clear();
    struct Job {
        const RasterItem* item;
        RasterItem::Picture picture;
        QString key;
    };
    std::vector<Job> jobs;
    QSet<QString> keys;
    // The set is emptied at once, so an item skipped below is not looked at again until its next
    // `Repaint`, which `itemChange` or `drawnChanged` brings about.
    for (RasterItem* item : std::exchange(Unsynchronised(), {})) {
        // Qt also synchronises hidden items, which paint nothing until they are shown.
        if (!item->window() || !item->isVisible() || !item->isDrawn_)
            continue;
        Picture picture = item->Describe(Stage::instance().PixelsPerUnit(*item));
        if (picture.target.isEmpty() || picture.key.isEmpty())
            continue;
        QString key = item->TextureKey(picture);
        // A key that is not in the table gives an empty weak pointer, which counts as expired.
        // Twenty equal plates thus make one job, and none if their texture still lives.
        if (!Textures().value(key).expired() || keys.contains(key))
            continue;
        keys.insert(key);
        jobs.push_back({item, std::move(picture), std::move(key)});
    }
    // One picture is painted where it is asked for, as it gains nothing from a worker.
    if (jobs.size() < 2) {
#ifdef __GLIBC__
        // What the painters freed would otherwise stay with their threads, as much as a screen of pictures each. It
        // is handed back in a frame that paints little, as that takes a millisecond or more; the reserve at the top
        // of the heap stays.
        if (std::exchange(AwaitsTrimming(), false))
            malloc_trim(HeapReserve::kept());
#endif
        return;
    }
    std::vector<QImage> images(jobs.size());
    // Each painter claims the next index until none is left, so a slow picture holds up only one
    // of them. No two write the same element of `images`, which has its full size already and
    // needs no lock.
    std::atomic<std::size_t> next{0};
    const auto paintSome = [&jobs, &images, &next] {
        for (std::size_t index = next++; index < jobs.size(); index = next++)
            images[index] = jobs[index].item->Paint(jobs[index].picture.pixels);
    };
    // On Qt's shared threads Qt's own scaling and converting of a picture stay on the thread that paints it, where on
    // any other thread they would split into tasks for the shared threads and wait for them.
    QThreadPool* const pool = QThreadPool::globalInstance();
    // This thread is one of the painters: 3 jobs take 2 helpers and 50 take 7. At least two jobs
    // are left here, so the subtraction cannot wrap. Without a pool this thread paints them all.
    const std::size_t helpers = pool ? std::min<std::size_t>(kPainters, jobs.size()) - 1 : 0;
    std::latch painted{static_cast<std::ptrdiff_t>(helpers)};
    for (std::size_t helper = 0; helper < helpers; ++helper) {
        pool->start([&paintSome, &painted] {
            paintSome();
            painted.count_down();
        });
    }
    paintSome();
    // The helpers refer to locals of this function, so it must wait even for one that starts late
    // and finds no index left.
    painted.wait();
    AwaitsTrimming() = true;
    // Only this thread fills the table, once the painters are done.
    for (std::size_t index = 0; index < jobs.size(); ++index)
        Prepainted().insert(jobs[index].key, std::move(images[index]));
}

// Size and colour come before the item's own key, as in "120x40 ffff0000 plate ff000000 0.25".
// `rgb` always reports full alpha, so items that differ only in opacity share a texture.
QString RasterItem::TextureKey(const Picture& picture) const {
    return QString::asprintf("%dx%d %x ", picture.pixels.width(), picture.pixels.height(), color_.rgb()) + picture.key;
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move keeps the picture, as Qt shifts the node itself.
    if (now.size() != before.size())
        Repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The flag is cleared only when the item becomes visible, because `&&` stops before the
    // exchange otherwise.
    if (change == ItemVisibleHasChanged && value.boolValue && std::exchange(awaitsShowing_, false))
        Repaint();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!isVisible()) {
        awaitsShowing_ = true;
        return old;
    }
    const Picture picture = Describe(Stage::instance().PixelsPerUnit(*this));
    const bool isShown = isDrawn_ && !picture.target.isEmpty();
    // Owning the old node means that returning null, or putting a new node in its place, deletes
    // it and lets go of its texture.
    std::unique_ptr<PictureNode> node{static_cast<PictureNode*>(old)};
    if (!isShown)
        return nullptr;
    // A node holds either an image or a rectangle. When a keyed picture follows a plain colour, or
    // the reverse, the two sides differ and a fresh node is made.
    if (!node || picture.key.isEmpty() != (node->image == nullptr))
        node = std::make_unique<PictureNode>();
    node->setOpacity(color_.alphaF());
    if (picture.key.isEmpty()) {
        node->ShowColor(*window(), opaqueColor(), picture.target);
    } else {
        // Fetched while the node still holds its old texture, so an unchanged key finds that one
        // alive and paints nothing.
        TexturePtr texture = SharedTexture(*window(), TextureKey(picture), [&] { return Paint(picture.pixels); });
        node->ShowImage(*window(), std::move(texture), picture.target, picture.shownShare);
    }
    return node.release();
}

SpriteItem::SpriteItem() {
    for (const auto signal : {&SpriteItem::spriteChanged, &SpriteItem::shapeChanged, &SpriteItem::fillAmountChanged})
        connect(this, signal, this, &SpriteItem::Repaint);
}

void SpriteItem::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = std::move(sprite);
    // A shown picture is painted when the frame is drawn: its file is read meanwhile, beside what the frame still does.
    if (sprite_ && isVisible() && window() && !Stage::instance().isWindowless())
        sprite_->source().ReadAhead();
    emit spriteChanged();
}

QString SpriteItem::path() const {
    return sprite_ ? ToQt(sprite_->path()) : QString{};
}

void SpriteItem::SetPath(const QString& path) {
    SetSprite(path.isEmpty() ? nullptr : Sprite::Load(path.toStdString()));
}

// The rectangle of the whole sprite, which may reach beyond the item. A 50x50 sprite in a 200x100
// item becomes 100x100 from x = 50 when it keeps its aspect, and 200x200 from y = -50 when it
// crops. `crops_` wins if both are set; with neither, the sprite is stretched.
QRectF SpriteItem::spriteBounds() const {
    QRectF bounds = boundingRect();
    if (sprite_ && (keepsAspect_ || crops_)) {
        const auto mode = crops_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        bounds.setSize(QSizeF{sprite_->source().size()}.scaled(size(), mode));
        bounds.moveCenter(boundingRect().center());
    }
    return bounds;
}

// A round fill counts with its whole rectangle as soon as one degree shows, since `Filled` cuts
// only straight fills.
QRectF SpriteItem::paintedArea() const {
    const QRectF bounds = spriteBounds();
    if (!sprite_ || bounds.isEmpty() || sweptDegrees() == 0)
        return {};
    return Filled(bounds & boundingRect());
}

// Cuts off the empty part at the far side: 200 wide at 0.25 leaves 0 to 50 from the left, or 150
// to 200 from the right. Amounts outside 0 to 1 are clamped.
QRectF SpriteItem::Filled(QRectF whole) const {
    const QSizeF empty = whole.size() * (1 - std::clamp(fillAmount_, 0.0, 1.0));
    switch (fill_) {
    case FromLeft: return whole.adjusted(0, 0, -empty.width(), 0);
    case FromRight: return whole.adjusted(empty.width(), 0, 0, 0);
    case FromBottom: return whole.adjusted(0, empty.height(), 0, 0);
    case FromTop: return whole.adjusted(0, 0, 0, -empty.height());
    default: return whole;
    }
}

// Straight fills report a full turn, so callers need not ask for the kind of fill. Whole degrees
// limit how many pictures an animated sweep can paint; 0.001 of a turn rounds to 0 and shows
// nothing.
int SpriteItem::sweptDegrees() const {
    return fill_ == Clockwise || fill_ == Anticlockwise ? qRound(std::clamp(fillAmount_, 0.0, 1.0) * kFullTurn)
                                                        : kFullTurn;
}

RasterItem::Picture SpriteItem::Describe(qreal pixelsPerUnit) const {
    const QRectF bounds = spriteBounds();
    if ((!sprite_ && !isSolid_) || bounds.isEmpty() || sweptDegrees() == 0)
        return {};
    Picture picture;
    picture.target = Filled(bounds & boundingRect());
    // A plain colour without a sector needs no texture: the empty key makes `updatePaintNode` use
    // a rectangle.
    if (!sprite_ && sweptDegrees() == kFullTurn)
        return picture;
    // The visible part as fractions of the whole sprite. In the cropping case of 200x200 from y =
    // -50, the target of 200x100 gives (0, 0.25, 1, 0.5). A straight fill moves only this and the
    // target, so animating it repaints no pixels.
    picture.shownShare = QTransform::fromScale(1 / bounds.width(), 1 / bounds.height())
                             .mapRect(picture.target.translated(-bounds.topLeft()));
    picture.pixels = PixelsOf(bounds.size(), pixelsPerUnit);
    // A plain picture is not painted larger than it is: 64x64 shown at 300x300 stays 64x64 and is
    // enlarged when drawn.
    if (sprite_ && !sprite_->source().isVector())
        picture.pixels = picture.pixels.boundedTo(sprite_->source().size());
    // The degrees alone would not tell a clockwise sweep from an anticlockwise one, hence the fill
    // as well.
    picture.key =
        QString::asprintf("sprite %llu %d %d", sprite_ ? sprite_->source().id : 0, int{fill_}, sweptDegrees());
    return picture;
}

// May run on a worker, so it only reads the item. White is skipped because multiplying by 255 /
// 255 changes nothing.
QImage SpriteItem::Paint(QSize pixels) const {
    QImage image = sprite_ ? sprite_->source().Render(pixels) : QImage{pixels, QImage::Format_ARGB32_Premultiplied};
    if (!sprite_)
        image.fill(opaqueColor());
    else if (opaqueColor() != Qt::white)
        Tint(image, opaqueColor());
    // Only the two round fills come below a full turn, and the sign passes on their direction.
    // Zero does not get here, as `Describe` returns no key for it.
    if (sweptDegrees() < kFullTurn)
        KeepSector(image, fill_ == Clockwise ? sweptDegrees() : -sweptDegrees());
    return image;
}

PlateItem::PlateItem() {
    connect(this, &PlateItem::shapeChanged, this, &PlateItem::Repaint);
}

RasterItem::Picture PlateItem::Describe(qreal pixelsPerUnit) const {
    // The edge's alpha is painted into the image and so belongs in the key, unlike that of
    // `color_`. The cut counts relative to the height, as 10 of 40 gives 0.25. With no height the
    // target is empty and the key goes unused.
    return {.target = boundingRect(),
            .pixels = PixelsOf(size(), pixelsPerUnit),
            .key = QString::asprintf("plate %x %g", edge_.rgba(), cut_ / height())};
}

QImage PlateItem::Paint(QSize pixels) const {
    QImage image{pixels, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in item units, whatever the resolution.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    QLinearGradient sheen{0, 0, 0, height()};
    // From 1.12 times the colour's brightness at the top to the colour divided by 1.12 at the
    // bottom.
    sheen.setStops({{0, opaqueColor().lighter(kSheenPercent)}, {1, opaqueColor().darker(kSheenPercent)}});
    painter.setBrush(sheen);
    painter.setPen(QPen{edge_, kEdgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin});
    // A pen draws half its width to either side of the line, so the outline is moved in by 1 to
    // keep the stroke within the image.
    const QRectF box = boundingRect() - QMarginsF{1, 1, 1, 1} * (kEdgeWidth / 2);
    const QPointF across{cut_, 0};
    const QPointF down{0, cut_};
    // Cuts the top left and bottom right corners. At 100x40 with a cut of 10 the points are (11,
    // 1), (99, 1), (99, 29), (89, 39), (1, 39) and (1, 11); a cut of 0 makes pairs coincide and
    // leaves a rectangle.
    painter.drawPolygon(QPolygonF{{box.topLeft() + across, box.topRight(), box.bottomRight() - down,
                                   box.bottomRight() - across, box.bottomLeft(), box.topLeft() + down}});
    return image;
}

TextureItem::TextureItem() {
    setFlag(ItemHasContents);
    connect(this, &TextureItem::changed, this, &QQuickItem::update);
    TextureItems().append(this);
}

TextureItem::~TextureItem() {
    TextureItems().removeOne(this);
}

// This is the live list: making or destroying a `TextureItem` while going through it changes it.
const QList<TextureItem*>& TextureItem::all() {
    return TextureItems();
}

void TextureItem::Show(unsigned texture, QSize pixels) {
    texture_ = texture;
    pixels_ = pixels;
    update();
}

QSGNode* TextureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<PictureNode> node{static_cast<PictureNode*>(old)};
    if (!isDrawn_ || texture_ == 0)
        return nullptr;
    if (!node)
        node = std::make_unique<PictureNode>();
    TexturePtr texture = node->texture;
    // A new node has `nativeTexture` 0 and `texture_` is not 0 here, so the first test succeeds
    // and the null `texture` is not read. The wrapper is kept while name and size stay the same;
    // it does not own the OpenGL texture, so deleting it leaves that alone.
    if (std::exchange(node->nativeTexture, texture_) != texture_ || texture->textureSize() != pixels_)
        texture.reset(QNativeInterface::QSGOpenGLTexture::fromNative(texture_, window(), pixels_,
                                                                     QQuickWindow::TextureHasAlphaChannel));
    node->setOpacity(color_.alphaF());
    node->ShowImage(*window(), std::move(texture), boundingRect(), {0, 0, 1, 1});
    // OpenGL counts rows from the bottom and Qt Quick from the top. This has to follow
    // `ShowImage`, which creates the image node.
    node->image->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
    return node.release();
}

} // namespace corvane

// What moc makes of items.h belongs in this file alone.
#include <moc_items.cpp> // NOLINT(bugprone-suspicious-include)
