#include "engine/ui/detail/stage.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/platform/heap_reserve.h"
#include "engine/ui/detail/game_window.h"
#include "engine/ui/detail/glyphs_ahead.h"
#include "engine/ui/detail/items.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/sprite_source.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"
#include "engine/ui/window.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJSValue>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QThreadPool>

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr QSize kSmallestWindow{640, 360};
constexpr QRgb kClearColor = 0x0E141B;
/// What a frame may spend on making items ahead: a quarter of a frame at 60 a second.
constexpr int kIncubationMilliseconds = 4;
/// How many items a frame draws out of sight ahead of their first showing, unless the first it takes holds more.
constexpr int kRehearsedItemsAFrame = 400;

Stage* current = nullptr;
QtMessageHandler otherMessages = nullptr;

/// Binding loops, bad anchors and script errors name their file; what Qt says of the machine is not our mistake.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && (message.contains(".qml") || message.startsWith("Qt Quick Layouts")))
        Log::Warning("{}", message.toStdString());
    else
        otherMessages(type, context, message);
}

void ChooseGraphics(bool isWindowless) {
    // One thread: the game draws from its own state while Qt draws the widgets.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(isWindowless ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
    if (isWindowless)
        return;
    QSurfaceFormat format;
    format.setVersion(3, QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES ? 0 : 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(kDepthBits);
    format.setStencilBufferSize(kStencilBits);
    QSurfaceFormat::setDefaultFormat(format);
}

void ChooseFallbackFonts() {
    for (const char* family : {"Inter", "Inter Display", "Bebas Neue"})
        QFont::insertSubstitutions(family, {"NanumGothic", "Noto Sans Thai", "Inter"});
    // A text has the application's face until its screen gives it one of ours, and Qt loads that face to lay it out:
    // the body face, rather than the system's, which no screen draws in.
    QFont face = QGuiApplication::font();
    face.setFamilies({"Inter"});
    QGuiApplication::setFont(face);
}

int CountItems(const QQuickItem& item) {
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += CountItems(*child);
    return count;
}

void RepaintTree(QQuickItem& item) {
    if (auto* picture = qobject_cast<RasterItem*>(&item))
        picture->Repaint();
    for (QQuickItem* child : item.childItems())
        RepaintTree(*child);
}

bool Covers(const QQuickItem& item, QPointF scenePoint) {
    return QRectF{{}, item.size()}.contains(item.mapFromScene(scenePoint));
}

bool TakesPointer(const QQuickItem& item, QPointF scenePoint) {
    const View* view = View::Of(&item);
    const auto* events = view && view->object() ? view->object()->GetComponent<PointerEvents>() : nullptr;
    if (events && events->enabled())
        return Covers(item, scenePoint) &&
               (!events->hitShape || events->hitShape(view->FromPivot(current->ToScreen(scenePoint))));
    const CodeAttached* code = CodeAttached::Of(item);
    return code && code->blocksPointer && Covers(item, scenePoint);
}

const QQuickItem* FrontTaker(const QQuickItem& item, QPointF scenePoint) {
    if (!item.isVisible() || (item.clip() && !Covers(item, scenePoint)))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* taker = FrontTaker(**child, scenePoint))
            return taker;
    }
    return TakesPointer(item, scenePoint) ? &item : nullptr;
}

} // namespace

Stage::Stage(int pixelWidth, int pixelHeight) {
    current = this;
    otherMessages = qInstallMessageHandler(LogQtMessage);
    ChooseGraphics(isWindowless());
    ChooseFallbackFonts();
    RegisterEngineTypes();
    engine_ = std::make_unique<QQmlEngine>();
    // Without a controller Qt makes at once what QML asks to have made in the background; without a display no frame
    // would make it.
    incubation_ = std::make_unique<QQmlIncubationController>();
    if (!isWindowless())
        engine_->setIncubationController(incubation_.get());
    for (const std::string& folder : Resources::roots())
        engine_->addImportPath(ToQt(folder));

    window_ = std::make_unique<GameWindow>();
    glyphs_ = std::make_unique<GlyphsAhead>(*engine_);
    window_->setColor(kClearColor);
    QObject::connect(window_.get(), &QQuickWindow::beforeSynchronizing, window_.get(), &RasterItem::PaintAhead,
                     Qt::DirectConnection);
    QObject::connect(window_.get(), &QQuickWindow::afterSynchronizing, window_.get(), &Sprite::Source::ForgetReadAhead,
                     Qt::DirectConnection);
    root_ = new QQuickItem{window_->contentItem()};
    root_->setTransformOrigin(QQuickItem::TopLeft);
    backstage_ = new QQuickItem{window_->contentItem()};
    // Not hidden, because the items in it would then lose their own flags.
    backstage_->setOpacity(0);
    wings_ = new QQuickItem{window_->contentItem()};
    wings_->setVisible(false);
    rehearsal_ = new QQuickItem{window_->contentItem()};
    rehearsal_->setTransformOrigin(QQuickItem::TopLeft);
    for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(window_.get(), signal, root_, [this] { FitToWindow(); });
    Resize(pixelWidth, pixelHeight);
    if (!isWindowless()) {
        window_->setMinimumSize(kSmallestWindow);
        window_->Show();
    }
}

Stage::~Stage() {
    // A worker may still be reading a picture for the last frame, and another lets go of what was read.
    QThreadPool* const pool = QThreadPool::globalInstance();
    for (int pass = 0; pass < 2; ++pass) {
        Sprite::Source::ForgetReadAhead();
        if (pool)
            pool->waitForDone();
    }
    glyphs_.reset();
    window_.reset();
    engine_.reset();
    qInstallMessageHandler(otherMessages);
    current = nullptr;
}

bool Stage::exists() {
    return current != nullptr;
}

Stage& Stage::instance() {
    if (!current)
        Log::Fatal("widgets need an Application and a Window");
    return *current;
}

bool Stage::isWindowless() const {
    return !Application::hasDisplay();
}

Vec2 Stage::size() const {
    return {root_->width(), root_->height()};
}

Vec2 Stage::pixelSize() const {
    const QSize pixels = window_->size() * window_->devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

void Stage::Resize(int pixelWidth, int pixelHeight) {
    window_->resize(pixelWidth, pixelHeight);
    FitToWindow();
}

void Stage::FitToWindow() {
    const QSizeF window = window_->size().expandedTo({1, 1});
    const qreal scale = window.height() / Window::kReferenceHeight;
    const QSizeF reference{std::round(window.width() / scale), Window::kReferenceHeight};
    window_->contentItem()->setSize(window);
    root_->setScale(scale);
    root_->setSize(reference);
    backstage_->setSize(reference);
    wings_->setSize(reference);
    // Scaled as the screens are, so that its pictures are painted at the size they will be shown at, and more than two
    // windows' widths to the left of the window, so that the renderer clips all of it away.
    rehearsal_->setScale(scale);
    rehearsal_->setSize(reference);
    rehearsal_->setX(-2 * window.width() - reference.width() * scale);
    View::Unsettle();
    RepaintTree(*root_);
}

Vec2 Stage::ToScreen(QPointF scenePoint) const {
    return {scenePoint.x() / root_->scale(), Window::kReferenceHeight - scenePoint.y() / root_->scale()};
}

QPointF Stage::ToScene(Vec2 screenPosition) const {
    return QPointF{screenPosition.x, Window::kReferenceHeight - screenPosition.y} * root_->scale();
}

double Stage::PixelsPerUnit(const QQuickItem& item) const {
    // Only the scales that templates set count: those that code animates would paint the picture anew in every frame.
    double scale = window_->devicePixelRatio();
    for (const QQuickItem* step = &item; step; step = step->parentItem())
        scale *= std::abs(step->scale());
    return scale;
}

void Stage::Settle() {
    if (std::exchange(settledRevision_, View::revision()) != View::revision())
        SettleTree(*root_);
}

void Stage::Draw() {
    if (isWindowless())
        return;
    const bool isSpare = !std::exchange(hasBuilt_, false);
    const bool hasOpened = std::exchange(hasOpened_, false);
    EndRehearsal();
    if (isSpare && incubation_->incubatingObjectCount() > 0) {
        incubation_->incubateFor(kIncubationMilliseconds);
        collectsGarbage_ = incubation_->incubatingObjectCount() == 0;
    } else if (isSpare && !hasOpened && std::exchange(collectsGarbage_, false)) {
        // Making items leaves garbage in the scripts' heap, and its collection, several milliseconds, would otherwise
        // fall in whichever later frame crosses the heap's limit, often one that opens a screen. Once everything asked
        // for is made, the next frame with time to spare that opens nothing collects it.
        engine_->collectGarbage();
    } else if (isSpare && !hasOpened && window_->isExposed()) {
        // An item's first shown frame makes its every node, uploads its every picture and grows the glyphs' textures:
        // what the frame that opens it would otherwise do. A window that is not shown draws nothing, so it waits.
        Rehearse();
    }
    // A share of a face's glyphs in each frame that opens nothing, beside what else it makes ahead: waiting for frames
    // that make nothing else would leave them until after the first screens that show them. Not while the window is
    // not shown, as above.
    if (isSpare && !hasOpened && window_->isExposed())
        PrepareGlyphs();
    // So that the next frame that grows the heap, often a screen's first, finds its pages ready.
    if (isSpare && !hasOpened)
        HeapReserve::Refill();
    window_->Draw();
}

void Stage::EndRehearsal() {
    glyphs_->EndFrame();
    for (QQuickItem* item : rehearsal_->childItems())
        item->setParentItem(wings_);
}

void Stage::Rehearse() {
    constexpr const char* kRehearsed = "rehearsed";
    std::vector<std::pair<int, QQuickItem*>> waiting;
    for (QQuickItem* item : wings_->childItems()) {
        if (!item->property(kRehearsed).toBool())
            waiting.emplace_back(CountItems(*item), item);
    }
    // The heaviest first, which are the screens, so that they are ready soonest; then the lighter ones, the cells
    // mostly, as many as fit.
    std::ranges::stable_sort(waiting, std::greater{}, &std::pair<int, QQuickItem*>::first);
    int count = 0;
    for (const auto& [itemCount, item] : waiting) {
        if (count > 0 && count + itemCount > kRehearsedItemsAFrame)
            break;
        count += itemCount;
        item->setProperty(kRehearsed, true);
        // Put back in the wings after the frame, it keeps its nodes and textures; taken from there meanwhile to be
        // shown, it keeps them as well, as it stays in the window.
        item->setParentItem(rehearsal_);
    }
}

void Stage::PrepareGlyphs() {
    const auto note = [this](QQuickItem& tree, const char* mark) {
        if (!tree.property(mark).toBool()) {
            tree.setProperty(mark, true);
            glyphs_->Note(tree);
        }
    };
    // The screens on the canvases, and what waits to be shown, once it is made: until then its texts have Qt's face.
    // A screen made ahead is noted again once it is shown, as its code may have given its texts other faces when it
    // took it; faces that code sets later are noted as it sets them.
    for (QQuickItem* canvas : root_->childItems()) {
        for (QQuickItem* screen : canvas->childItems())
            note(*screen, "facesNotedShown");
    }
    if (incubation_->incubatingObjectCount() == 0) {
        for (QQuickItem* item : wings_->childItems())
            note(*item, "facesNotedAhead");
    }
    glyphs_->Prepare(*rehearsal_);
}

void Stage::NoteFaces(const QQuickItem& text) {
    glyphs_->Note(text);
}

int Stage::glyphFacesDrawn() const {
    return glyphs_->drawnCount();
}

bool Stage::areGlyphsDrawn() const {
    return glyphs_->isDone();
}

bool Stage::SaveScreenshot(const std::string& pngFile) {
    constexpr int kLightCompression = 80;
    Settle();
    return window_->grabWindow().convertedTo(QImage::Format_RGB32).save(ToQt(pngFile), "png", kLightCompression);
}

Object* Stage::Pick(Vec2 screenPosition) {
    Settle();
    for (const QQuickItem* item = FrontTaker(*root_, ToScene(screenPosition)); item; item = item->parentItem()) {
        if (const View* view = View::Of(item))
            return view->object();
    }
    return nullptr;
}

namespace {

double Opacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* step = &item; step; step = step->parentItem())
        opacity *= step->opacity();
    return opacity;
}

bool IsClippedAbove(const QQuickItem& item) {
    for (const QQuickItem* step = item.parentItem(); step; step = step->parentItem()) {
        if (step->clip())
            return true;
    }
    return false;
}

std::string Holder(const QQuickItem& item) {
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        if (const View* view = View::Of(step); view && view->object())
            return view->object()->path();
    }
    return "?";
}

bool IsControl(const QQuickItem& item) {
    const CodeAttached* code = CodeAttached::Of(item);
    return code && (code->widget == "Button" || code->widget == "Toggle" || code->widget == "Dropdown");
}

/// `control` is the innermost control that the item lies in: its caption must stay on it.
void FindCutTexts(const QQuickItem& item, const QQuickItem& root, const QQuickItem* control,
                  std::vector<std::string>& found) {
    constexpr double kSlack = 2;
    if (!item.isVisible() || Opacity(item) <= 0)
        return;
    const QString text = item.inherits("QQuickText") ? item.property("text").toString() : QString{};
    if (!text.trimmed().isEmpty()) {
        // A text's bounding rectangle is where its letters are drawn.
        const QRectF box = item.mapRectToItem(&root, item.boundingRect());
        const auto leaves = [&](const QRectF& frame) {
            return box.left() < frame.left() - kSlack || box.right() > frame.right() + kSlack;
        };
        const char* fault = nullptr;
        if (item.property("truncated").toBool())
            fault = "is cut short";
        // One line may reach over its box by the font's leading: only a wrapped text that runs out of it is cut.
        else if (item.property("lineCount").toInt() > 1 &&
                 item.property("contentHeight").toDouble() > item.height() + kSlack)
            fault = "is taller than its box";
        else if (!IsClippedAbove(item) && (leaves(QRectF{0, 0, root.width(), root.height()}) || box.top() < -kSlack ||
                                           box.bottom() > root.height() + kSlack))
            fault = "runs off the screen";
        else if (control && leaves(control->mapRectToItem(&root, QRectF{0, 0, control->width(), control->height()})))
            fault = "runs over the edge of its control";
        if (fault)
            found.push_back(Holder(item) + " \"" + text.toStdString() + "\" " + fault);
    }
    for (const QQuickItem* child : item.childItems())
        FindCutTexts(*child, root, IsControl(item) ? &item : control, found);
}

/// A text, or a picture, as it is drawn.
struct Drawn {
    const QQuickItem* item;
    /// The object directly on a canvas that it belongs to.
    const Object* screen;
    QRectF area;
    bool isText;
    /// A picture with words in it reads as a text: nothing may be written on it.
    bool hasWords;
    std::string what;
    /// A surface that nothing under it shows through, as the panel of a menu that folds out over a page.
    bool isOpaque = false;
};

bool IsOpaqueSurface(const QQuickItem& item) {
    if (!item.inherits("QQuickRectangle") && !qobject_cast<const PlateItem*>(&item))
        return false;
    // A gradient, which replaces the colour, may fade to nothing.
    if (const QJSValue gradient = item.property("gradient").value<QJSValue>();
        !gradient.isUndefined() && !gradient.isNull())
        return false;
    return item.property("color").value<QColor>().alpha() == 255 && Opacity(item) >= 1;
}

const Object* ScreenOf(const QQuickItem& item) {
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        if (const View* view = View::Of(step); view && view->object()) {
            const Object* screen = view->object();
            while (screen->parent() && !screen->parent()->GetComponent<Canvas>())
                screen = screen->parent();
            return screen;
        }
    }
    return nullptr;
}

bool HasWords(const SpriteItem& picture) {
    const Sprite::Source& source = picture.sprite()->source();
    if (!source.isVector())
        return false;
    QFile file{source.file};
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("<text");
}

/// Texts and pictures in the order they are drawn, each as much of it as its clipping frames show.
void FindDrawn(const QQuickItem& item, const QQuickItem& root, QRectF frame, std::vector<Drawn>& found) {
    if (!item.isVisible() || Opacity(item) <= 0)
        return;
    if (item.clip())
        frame &= item.mapRectToItem(&root, QRectF{0, 0, item.width(), item.height()});
    if (frame.isEmpty())
        return;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto under = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != under; ++child)
        FindDrawn(**child, root, frame, found);
    const QString text = item.inherits("QQuickText") ? item.property("text").toString() : QString{};
    const auto* picture = qobject_cast<const SpriteItem*>(&item);
    if (!text.trimmed().isEmpty()) {
        const QRectF area = item.mapRectToItem(&root, item.boundingRect()) & frame;
        if (!area.isEmpty())
            found.push_back({&item, ScreenOf(item), area, true, false, "\"" + text.toStdString() + "\""});
    } else if (IsOpaqueSurface(item)) {
        const QRectF area = item.mapRectToItem(&root, QRectF{0, 0, item.width(), item.height()}) & frame;
        if (!area.isEmpty())
            found.push_back({&item, ScreenOf(item), area, false, false, "surface", true});
    } else if (picture && picture->sprite() && picture->property("drawn").toBool()) {
        const QRectF area = item.mapRectToItem(&root, picture->paintedArea()) & frame;
        if (!area.isEmpty())
            found.push_back(
                {&item, ScreenOf(item), area, false, HasWords(*picture), "picture " + picture->sprite()->path()});
    }
    for (auto child = under; child != children.end(); ++child)
        FindDrawn(**child, root, frame, found);
}

} // namespace

std::vector<std::string> Stage::CoveredTexts() {
    constexpr double kSlack = 2;
    Settle();
    std::vector<Drawn> drawn;
    FindDrawn(*root_, *root_, QRectF{0, 0, root_->width(), root_->height()}, drawn);
    // What an opaque surface of its screen lies wholly on cannot be seen, and so neither covers nor is covered.
    std::vector<bool> isHidden(drawn.size(), false);
    for (std::size_t surface = 0; surface < drawn.size(); ++surface) {
        if (!drawn[surface].isOpaque)
            continue;
        const QRectF reach = drawn[surface].area.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        for (std::size_t under = 0; under < surface; ++under)
            isHidden[under] =
                isHidden[under] || (drawn[under].screen == drawn[surface].screen && reach.contains(drawn[under].area));
    }
    std::vector<Drawn> seen;
    for (std::size_t one = 0; one < drawn.size(); ++one) {
        if (!isHidden[one] && !drawn[one].isOpaque)
            seen.push_back(std::move(drawn[one]));
    }
    drawn = std::move(seen);
    std::vector<std::string> found;
    for (auto under = drawn.begin(); under != drawn.end(); ++under) {
        for (auto over = std::next(under); over != drawn.end(); ++over) {
            // A text may stand on a picture without words; anything drawn on a text, or on words, hides them.
            if (under->screen != over->screen || !over->screen || (!under->isText && !under->hasWords))
                continue;
            const QRectF common = under->area & over->area;
            if (common.width() > kSlack && common.height() > kSlack)
                found.push_back(fmt::format("{} {} is drawn over {} {}", Holder(*over->item), over->what,
                                            Holder(*under->item), under->what));
        }
    }
    return found;
}

std::vector<std::string> Stage::CutTexts() {
    Settle();
    std::vector<std::string> found;
    FindCutTexts(*root_, *root_, nullptr, found);
    return found;
}

void Stage::SetEditor(QQuickItem* editor) {
    window_->SetEditor(editor);
}

} // namespace corvane
