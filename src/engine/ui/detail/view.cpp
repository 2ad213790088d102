/*
 * Wraps a Qt Quick item for the engine: it reads and writes QML properties as Data, parents and
 * stacks the item, and converts between screen, scene and item coordinates. A global table leads
 * from an item back to its view, so an item that QML deletes can be replaced in the view that held
 * it. Changes pass through Unsettle, which raises one global revision, and Settle compares against
 * that revision before it forces Qt's pending layout. Positions set by code live in a Placement
 * transform, leaving the template's x and y alone. Engine offsets count y upwards from pivot to
 * pivot, while Qt counts it downwards from the top left.
 */
#include "engine/ui/detail/view.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/detail/items.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMatrix4x4>
#include <QQmlContext>
#include <QQmlProperty>

#include <optional>
#include <unordered_map>

namespace corvane {
namespace {

std::uint64_t layoutRevision = 1;

// Allocated once and deliberately never freed, so items destroyed late in the program's exit can
// still look themselves up here.
std::unordered_map<const QQuickItem*, View*>& Views() {
    static auto* const views = new std::unordered_map<const QQuickItem*, View*>;
    return *views;
}

Vec2 ToVec(QPointF point) {
    return {point.x(), point.y()};
}

QQuickItem* ItemAt(const QQuickItem& item, const char* property) {
    return item.property(property).value<QQuickItem*>();
}

bool IsQuickLayout(const QQuickItem* item) {
    return item && item->inherits("QQuickLayout");
}

// Layouts also size their children, whereas positioners such as Row and Column only place them.
// SetWidth and SetHeight therefore ask for a layout alone, and SetPosition asks for either.
bool ArrangesChildren(const QQuickItem* item) {
    return IsQuickLayout(item) || (item && item->inherits("QQuickBasePositioner"));
}

/// From the pivot of the item's parent to its own, as the template places it.
Vec2 DesignedPosition(const QQuickItem& item) {
    // The item must have a parent. With the item at (10, 20), its pivot at (50, 10) and the
    // parent's pivot at (100, 100), way is (-40, -70) and the result (-40, 70).
    const QPointF way = item.position() + item.transformOriginPoint() - item.parentItem()->transformOriginPoint();
    return {way.x(), -way.y()};
}

void Write(QQuickItem& item, const char* property, const QVariant& value) {
    View::Unsettle(&item);
    if (!QQmlProperty{&item, QString::fromLatin1(property), qmlContext(&item)}.write(value))
        Log::Warning("the widget \"{}\" has no property \"{}\" to set", item.objectName().toStdString(), property);
}

} // namespace

/// What code does to an item, laid over the template's geometry so that it never fights anchors or layouts.
class Placement final : public QQuickTransform {
public:
    // The item is the QObject parent, so the transform is freed with it and no view needs to
    // delete it.
    explicit Placement(QQuickItem& item) : QQuickTransform{&item}, item_{item} {
        appendToItem(&item);
        connect(&item, &QQuickItem::widthChanged, this, &Placement::Refresh);
        connect(&item, &QQuickItem::heightChanged, this, &Placement::Refresh);
    }

    /// An item that code has placed keeps its pivot there when it changes size.
    void Refresh() {
        // Growth can move the designed pivot, and the shift makes up for it: pinned at x 100, an
        // item whose designed x goes from 0 to 10 has its shift go from 100 to 90.
        if (pin && item_.parentItem())
            shift = *pin - DesignedPosition(item_);
        update();
    }

    // Qt's matrix calls apply to a point in reverse order: the pivot is moved to the origin, the
    // axes turn and scale, then the pivot goes back with the shift added. The two negated terms
    // restate the y-up axes for Qt's y-down space, so a quarter turn with axes (0, 1) and (-1, 0)
    // sends Qt's point (1, 0) to (0, -1), which is up.
    void applyTo(QMatrix4x4* matrix) const override {
        const Vec2 pivot = ToVec(item_.transformOriginPoint());
        matrix->translate(pivot.x + shift.x, pivot.y - shift.y);
        if (axes != glm::mat2{1})
            *matrix *= QMatrix4x4{QTransform{axes[0].x, -axes[0].y, -axes[1].x, axes[1].y, 0, 0}};
        matrix->translate(-pivot.x, -pivot.y);
    }

    Vec2 shift{0};
    // While set, the position from the parent's pivot that Refresh holds by recomputing shift;
    // while empty, shift is a free offset from wherever the template puts the item.
    std::optional<Vec2> pin;
    glm::mat2 axes{1};

private:
    QQuickItem& item_;
};

QVariant ToVariant(const Data& value) {
    switch (value.kind()) {
    case Data::Kind::Null: return {};
    case Data::Kind::Bool: return value.AsBool();
    case Data::Kind::Number: return value.AsDouble();
    case Data::Kind::String: return ToQt(value.AsString());
    case Data::Kind::List: {
        QVariantList list;
        for (const Data& item : value.items())
            list.append(ToVariant(item));
        return list;
    }
    case Data::Kind::Record: {
        QVariantMap map;
        for (const auto& [name, member] : value.members())
            map.insert(ToQt(name), ToVariant(member));
        return map;
    }
    }
    return {};
}

Data ToData(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return ToData(value.value<QJSValue>().toVariant());
    if (const QObject* item = value.value<QObject*>())
        return item->objectName().toStdString();
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return {};
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QColor: {
        const auto color = value.value<QColor>();
        return std::vector<Data>{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        std::vector<Data> items;
        for (const QVariant& item : value.toList())
            items.push_back(ToData(item));
        return items;
    }
    case QMetaType::QVariantMap: {
        std::vector<Data::Member> members;
        const QVariantMap map = value.toMap();
        for (auto member = map.begin(); member != map.end(); ++member)
            members.push_back({member.key().toStdString(), ToData(member.value())});
        return members;
    }
    default: return value.toDouble();
    }
}

void SettleTree(QQuickItem& item) {
    const auto settleChildren = [&item] {
        for (QQuickItem* child : item.childItems()) {
            // isVisible() is the effective state, so everything below a hidden item is hidden too.
            // The comparison skips hidden branches of a visible tree, yet still walks a tree that
            // is hidden as a whole.
            if (child->isVisible() == item.isVisible())
                SettleTree(*child);
        }
    };
    // Widths pass down and heights pass up, so a layout is settled both before and after what is in it.
    const bool isOutermostLayout = IsQuickLayout(&item) && !IsQuickLayout(item.parentItem());
    if (isOutermostLayout)
        item.ensurePolished();
    const QSizeF sizeBefore = item.size();
    settleChildren();
    if (!ArrangesChildren(&item))
        return;
    item.ensurePolished();
    // A new size can change what the children were given, so they are settled a second time; an
    // unchanged size saves that walk.
    if (item.size() != sizeBefore)
        settleChildren();
}

View::View() : View{*new QQuickItem{&Stage::instance().backstage()}} {}

View::View(QQuickItem& item) {
    Hold(item);
}

// The item is used only as a key once it is destroyed, since its QQuickItem part is gone by then.
// If the view has already left the table, the handler finds nothing and does nothing. The old
// placement pointer is cleared because that transform belonged to the former item.
void View::Hold(QQuickItem& item) {
    item_ = &item;
    placement_ = nullptr;
    Views()[item_] = this;
    QObject::connect(item_, &QObject::destroyed, [gone = item_] {
        if (auto orphan = Views().extract(gone))
            orphan.mapped()->ReplaceLostItem();
    });
}

void View::ReplaceLostItem() {
    Log::Warning("QML deleted the item of \"{}\"; a Repeater or Loader of named items must never change",
                 object_->path());
    Hold(*new QQuickItem{&Stage::instance().backstage()});
}

// Only forgets the item; deleting it is left to DeleteItem or to its QObject parent.
View::~View() {
    Views().erase(item_);
}

View* View::Of(const QQuickItem* item) {
    const auto found = Views().find(item);
    return found == Views().end() ? nullptr : found->second;
}

std::uint64_t View::revision() {
    return layoutRevision;
}

// Stamps the view of the changed item and those of all its visual ancestors, so each can tell that
// something within it changed. Call it while the item still hangs where the change matters, as the
// walk follows parentItem().
void View::Unsettle(const QQuickItem* changed) {
    ++layoutRevision;
    for (const QQuickItem* item = changed; item; item = item->parentItem()) {
        if (View* view = Of(item))
            view->innerRevision_ = layoutRevision;
    }
}

// The order matters: Unsettle needs the living item to reach its ancestors, and erasing the entry
// before the delete keeps the destroyed handler from making a replacement. item_ is not reset, so
// the item must not be used through this view afterwards.
void View::DeleteItem() {
    Unsettle(item_);
    Views().erase(item_);
    delete item_;
}

// Tells whether deleting the other view's item would take this one along, by climbing QObject
// parents and, where an item has none, its visual parent. A view goes with itself.
bool View::GoesWith(const View& other) const {
    // What a Repeater made has no owner but the Repeater, which leaks its bookkeeping if anyone else deletes that.
    const auto ownerOf = [](const QObject* part) -> const QObject* {
        const auto* item = part->parent() ? nullptr : qobject_cast<const QQuickItem*>(part);
        return item ? item->parentItem() : part->parent();
    };
    const QObject* owner = item_;
    while (owner && owner != other.item_)
        owner = ownerOf(owner);
    return owner != nullptr;
}

bool View::isPlaced() const {
    return item_->parentItem() != &Stage::instance().backstage();
}

bool View::isOnStage() const {
    return item_->parentItem() == &Stage::instance().root();
}

bool View::Has(const char* property) const {
    return item_->metaObject()->indexOfProperty(property) >= 0;
}

Data View::Get(const char* property) const {
    return ToData(item_->property(property));
}

void View::Set(const char* property, const Data& value) {
    Write(*item_, property, ToVariant(value));
}

Color View::color() const {
    // A QColor may round the channels, so the exact colour last set is returned as long as the
    // property still matches it. If QML has changed the property since, the property wins.
    if (color_ && ToQt(*color_) == item_->property("color"))
        return *color_;
    return Get("color").AsColor();
}

void View::SetColor(Color color) {
    color_ = color;
    Write(*item_, "color", ToQt(color));
}

SpritePtr View::sprite() const {
    const auto* picture = qobject_cast<SpriteItem*>(item_);
    return picture ? picture->sprite() : nullptr;
}

void View::SetSprite(SpritePtr sprite) {
    if (auto* picture = qobject_cast<SpriteItem*>(item_))
        picture->SetSprite(std::move(sprite));
    else
        Log::Warning("the widget \"{}\" cannot show a sprite", item_->objectName().toStdString());
}

Object* View::ObjectAt(const char* property) const {
    const View* view = Of(ItemAt(*item_, property));
    return view ? view->object() : nullptr;
}

void View::SetVisible(bool visible) {
    Unsettle(item_);
    item_->setVisible(visible);
}

void View::PlaceIn(const View* parent) {
    QQuickItem* slot = parent ? ItemAt(parent->item(), "slot") : nullptr;
    // A template can name an inner item as its "slot" for children; without one they go straight
    // into the parent's item, and without a parent the item waits backstage.
    MoveInto(slot ? *slot : parent ? parent->item() : Stage::instance().backstage());
}

void View::PlaceOnStage() {
    QQuickItem& stage = Stage::instance().root();
    MoveInto(stage);
    const auto cover = [item = item_, &stage] { item->setSize(stage.size()); };
    QObject::connect(&stage, &QQuickItem::widthChanged, item_, cover);
    cover();
}

void View::PlaceOverEverything() {
    Unsettle(item_);
    // Only the visual parent changes here, so the item's QObject owner stays what it was, unlike
    // in MoveInto.
    item_->setParentItem(&Stage::instance().root());
    item_->setZ(std::numeric_limits<int>::max());
}

// Unsettle runs twice because the old ancestors lose a child and the new ones gain one. An
// arranging holder decides positions itself, so pin and shift are dropped there while scale and
// rotation stay; elsewhere a pinned item keeps the same offset from its new parent's pivot.
void View::MoveInto(QQuickItem& holder) {
    Unsettle(item_);
    item_->setParent(&holder);
    item_->setParentItem(&holder);
    Unsettle(item_);
    if (!placement_)
        return;
    if (ArrangesChildren(&holder))
        SetShift(Vec2{0});
    placement_->Refresh();
}

// Qt can only order siblings, so false means that the items have different parents and nothing was
// restacked.
bool View::StackAfter(const View& sibling) {
    const bool liesWith = sibling.item_->parentItem() == item_->parentItem();
    if (liesWith)
        item_->stackAfter(sibling.item_);
    Unsettle(item_);
    return liesWith;
}

bool View::StackBefore(const View& sibling) {
    const bool liesWith = sibling.item_->parentItem() == item_->parentItem();
    if (liesWith)
        item_->stackBefore(sibling.item_);
    Unsettle(item_);
    return liesWith;
}

bool View::isArranged() const {
    return ArrangesChildren(item_->parentItem());
}

void View::Settle() const {
    // The revision is stored before the walk, so a change noted during it makes the next call
    // settle again. Any change to any view counts, as the counter is global.
    if (std::exchange(settledRevision_, layoutRevision) == layoutRevision)
        return;
    // An arranged item's size can depend on arrangers far above it, so the climb goes on past
    // plain items: for an item in a Column in an Item in a RowLayout, settling starts at the
    // RowLayout.
    QQuickItem* outermost = item_;
    for (QQuickItem* above = item_->parentItem(); above; above = above->parentItem()) {
        if (ArrangesChildren(above))
            outermost = above;
    }
    SettleTree(*outermost);
    // SettleTree does not enter a hidden branch of a visible tree, so an item in such a branch
    // needs a walk of its own.
    if (item_->isVisible() != outermost->isVisible())
        SettleTree(*item_);
}

Vec2 View::size() const {
    return {item_->width(), item_->height()};
}

Vec2 View::preferredSize() const {
    return {item_->implicitWidth(), item_->implicitHeight()};
}

void View::SetWidth(float width) {
    Unsettle(item_);
    const bool isLaidOut = IsQuickLayout(item_->parentItem());
    // A layout would overwrite a plain width, so it is asked through its attached property, whose
    // name resolves only through the item's QML context. If that write fails, the plain width is
    // written instead.
    if (!isLaidOut || !QQmlProperty::write(item_, "Layout.preferredWidth", width, qmlContext(item_)))
        Write(*item_, "width", width);
}

void View::SetHeight(float height) {
    Unsettle(item_);
    const bool isLaidOut = IsQuickLayout(item_->parentItem());
    if (!isLaidOut || !QQmlProperty::write(item_, "Layout.preferredHeight", height, qmlContext(item_)))
        Write(*item_, "height", height);
}

Vec2 View::position() const {
    return DesignedPosition(*item_) + shift();
}

void View::SetPosition(Vec2 position) {
    if (isArranged())
        return;
    placement().pin = position;
    placement_->Refresh();
}

Vec2 View::shift() const {
    return placement_ ? placement_->shift : Vec2{0};
}

void View::SetShift(Vec2 shift) {
    // The pin has to go first, or Refresh would replace the new shift with one computed from the
    // old pin.
    placement().pin.reset();
    placement_->shift = shift;
    placement_->Refresh();
}

void View::SetScaleAndRotation(Vec3 scale, Quat rotation) {
    // The columns are where the right and up directions end up, with depth dropped, so a turn out
    // of the plane shows as foreshortening. Identity on an item without a placement returns early
    // and creates none.
    const glm::mat2 axes{Vec2{rotation * kRight * scale.x}, Vec2{rotation * kUp * scale.y}};
    if (axes == (placement_ ? placement_->axes : glm::mat2{1}))
        return;
    placement().axes = axes;
    placement_->Refresh();
}

Placement& View::placement() {
    if (!placement_)
        placement_ = new Placement{*item_};
    return *placement_;
}

Area View::screenArea() const {
    const Stage& stage = Stage::instance();
    const QRectF bounds = item_->mapRectToScene({QPointF{}, item_->size()});
    return {stage.ToScreen(bounds.bottomLeft()), stage.ToScreen(bounds.topRight())};
}

Vec2 View::screenPosition() const {
    return Stage::instance().ToScreen(item_->mapToScene(item_->transformOriginPoint()));
}

void View::SetScreenPosition(Vec2 position) {
    // Runs the mapping backwards into the parent's space and measures from the parent's pivot, so
    // the item must have a parent. It ends in SetPosition and thus has no effect on an arranged
    // item.
    const QQuickItem& holder = *item_->parentItem();
    const QPointF way = holder.mapFromScene(Stage::instance().ToScene(position)) - holder.transformOriginPoint();
    SetPosition({way.x(), -way.y()});
}

Vec2 View::FromCorner(Vec2 screenPosition) const {
    return ToVec(item_->mapFromScene(Stage::instance().ToScene(screenPosition)));
}

Vec2 View::FromPivot(Vec2 screenPosition) const {
    // With the pivot at (50, 20), a point at (60, 5) from the corner lies at (10, 15): ten to the
    // right and fifteen up.
    return (FromCorner(screenPosition) - ToVec(item_->transformOriginPoint())) * Vec2{1, -1};
}

void View::SetArea(const char* property, Area area) {
    const Stage& stage = Stage::instance();
    Write(*item_, property,
          item_->mapRectFromScene(QRectF{stage.ToScene(area.min), stage.ToScene(area.max)}.normalized()));
}

void View::SetEditorFocus(bool focused) {
    QQuickItem& editor = *ItemAt(*item_, "editor");
    if (focused) {
        editor.forceActiveFocus();
        editor.setProperty("cursorPosition", editor.property("length"));
        QGuiApplication::inputMethod()->show();
    } else {
        // A syllable that is still being composed belongs to the text.
        QGuiApplication::inputMethod()->commit();
        editor.setFocus(false);
    }
    // Set after the focus has changed, because a text input also switches its cursor by itself
    // when it gains or loses active focus.
    editor.setProperty("cursorVisible", focused);
    Set("editing", focused);
    Stage::instance().SetEditor(focused ? &editor : nullptr);
}

void View::PlaceCaret(Vec2 screenPosition) {
    const QPointF point = ItemAt(*item_, "editor")->mapFromScene(Stage::instance().ToScene(screenPosition));
    // The point is in the editor's coordinates, although the function is called on the view's
    // item. Untyped parameters of a QML function are QVariants, so the numbers are passed as such.
    QMetaObject::invokeMethod(item_, "placeCaret", Q_ARG(QVariant, point.x()), Q_ARG(QVariant, point.y()));
}

} // namespace corvane
