#pragma once

#include "engine/core/data.h"
#include "engine/core/ref.h"
#include "engine/ui/area.h"
#include "engine/ui/sprite.h"

#include <memory>

class QQuickItem;

namespace corvane {

class Object;
class Placement;
class Template;

/// The engine's hold on one QML item. The widgets speak to this, so that they compile without Qt.
class View {
public:
    View();
    explicit View(QQuickItem& item);
    ~View();

    /// The view of a named item, if it is one.
    static View* Of(const QQuickItem* item);

    /// Grows with everything that could unsettle a layout.
    static std::uint64_t revision();
    static void Unsettle(const QQuickItem* changed = nullptr);
    /// The revision of the last change in or below this item.
    std::uint64_t innerRevision() const { return innerRevision_; }

    QQuickItem& item() const { return *item_; }
    Object* object() const { return object_; }
    void SetObject(Ref<Object> object) { object_ = object; }
    /// Frees the item with all that is in it. Otherwise it goes with the item that it lies in.
    void DeleteItem();
    bool GoesWith(const View& other) const;

    bool Has(const char* property) const;
    Data Get(const char* property) const;
    /// Replaces any binding that the property had.
    void Set(const char* property, const Data& value);
    Color color() const;
    void SetColor(Color color);
    SpritePtr sprite() const;
    void SetSprite(SpritePtr sprite);
    /// The named item that a property points to.
    Object* ObjectAt(const char* property) const;

    void SetVisible(bool visible);
    /// Into the parent's `slot` item if it has one; without a parent, to where nothing is shown.
    void PlaceIn(const View* parent);
    bool isPlaced() const;
    /// As a canvas, which covers the screen.
    void PlaceOnStage();
    bool isOnStage() const;
    void PlaceOverEverything();
    /// Both fail unless the two lie in the same item.
    bool StackAfter(const View& sibling);
    bool StackBefore(const View& sibling);

    /// Whether a layout decides its place.
    bool isArranged() const;
    /// Brings the layouts that decide this item's place and size up to date.
    void Settle() const;
    Vec2 size() const;
    Vec2 preferredSize() const;
    void SetWidth(float width);
    void SetHeight(float height);
    Vec2 position() const;
    void SetPosition(Vec2 position);
    /// How far the item is moved from the place that its template gives it, y up.
    Vec2 shift() const;
    void SetShift(Vec2 shift);
    void SetScaleAndRotation(Vec3 scale, Quat rotation);

    Area screenArea() const;
    Vec2 screenPosition() const;
    void SetScreenPosition(Vec2 position);
    Vec2 FromPivot(Vec2 screenPosition) const;
    /// A screen position from the item's upper left corner, y down.
    Vec2 FromCorner(Vec2 screenPosition) const;
    void SetArea(const char* property, Area area);

    /// These reach the TextInput that the property `editor` points to.
    void SetEditorFocus(bool focused);
    void PlaceCaret(Vec2 screenPosition);

    /// How to make another such item, if it is a cell or the root of a template.
    std::shared_ptr<const Template> source;

private:
    void Hold(QQuickItem& item);
    void ReplaceLostItem();
    Placement& placement();
    void MoveInto(QQuickItem& holder);

    QQuickItem* item_ = nullptr;
    Placement* placement_ = nullptr;
    Ref<Object> object_;
    std::uint64_t innerRevision_ = revision();
    mutable std::uint64_t settledRevision_ = 0;
    /// As code last set it, since Qt rounds the channels.
    std::optional<Color> color_;
};

/// Settles every layout in an item.
void SettleTree(QQuickItem& item);

} // namespace corvane
