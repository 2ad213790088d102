#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/ui/detail/items.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/rect.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>

namespace corvane {
namespace {

using SharedData = std::shared_ptr<const Data>;

/// A ".qml" file, or the component in a Prototype.
class ItemTemplate final : public Template {
public:
    /// A cell has no path from which to take its name.
    explicit ItemTemplate(QQmlComponent& component, std::string cellName = {})
        : component_{&component}, cellName_{std::move(cellName)} {}

    ~ItemTemplate() override;

    static std::unique_ptr<Template> Read(const Resources::File& file);
    void Build(Object& root) const override;
    void Prepare() const override;
    bool isPrepared() const override { return prepared_ && prepared_->isReady(); }

private:
    void Unprepare() const override;

    /// Makes an instance's items a few at a time, in the wings.
    class Incubator final : public QQmlIncubator {
    public:
        Incubator() : QQmlIncubator{Asynchronous} {}

    private:
        void setInitialState(QObject* made) override;
    };

    /// What `Prepare` made, finished now if it was not yet; null without it.
    QQuickItem* TakePrepared() const;

    QPointer<QQmlComponent> component_;
    std::string cellName_;
    mutable std::unique_ptr<Incubator> prepared_;
};

void PlaceIn(QQuickItem& item, QQuickItem& holder) {
    item.setParent(&holder);
    item.setParentItem(&holder);
}

QQuickItem* CreateItem(QQmlComponent& component, QQuickItem& holder) {
    QQmlContext* context = component.creationContext();
    QObject* made = component.beginCreate(context ? context : Stage::instance().engine().rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item)
        PlaceIn(*item, holder);
    if (made)
        component.completeCreate();
    if (!item) {
        delete made;
        Log::Warning("{} makes no item: {}", component.url().toString().toStdString(),
                     component.errorString().toStdString());
    }
    return item;
}

/// What a plain Qt item is without saying so.
std::string WidgetClass(const QQuickItem& item, const CodeAttached* code) {
    if (code && !code->widget.isEmpty())
        return code->widget.toStdString();
    if (item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner"))
        return "Layout";
    return item.inherits("QQuickRectangle") ? "Image" : "";
}

/// Without an object such an item would look right and do nothing.
bool NeedsName(const QQuickItem& item) {
    const CodeAttached* code = CodeAttached::Of(item);
    if (!code || !item.isVisible())
        return false;
    const bool isDecoration = code->widget.isEmpty() || code->widget == "Text" || code->widget == "Image";
    return !isDecoration || !code->component.isEmpty() || code->components.isValid();
}

void AddComponents(Object& object, const QQuickItem& item) {
    const CodeAttached* code = CodeAttached::Of(item);
    const SharedData fields =
        code && code->fields.isValid() ? std::make_shared<const Data>(ToData(code->fields)) : nullptr;
    if (const std::string widget = WidgetClass(item, code); !widget.empty())
        object.AddComponent(widget, fields);
    if (!code)
        return;
    object.SetTag(code->tag.toStdString());
    const Data components = ToData(code->components);
    const Data extras = ToData(code->extras);
    for (const auto& [type, values] : extras.members()) {
        if (auto extra = components.Has(type) ? nullptr : Component::Make(type))
            object.AddComponent(std::move(extra), std::make_shared<const Data>(values));
    }
    for (const auto& [type, values] : components.members())
        object.AddComponent(type, std::make_shared<const Data>(values));
    if (!code->component.isEmpty())
        object.AddComponent(code->component.toStdString(), fields);
}

/// Makes the objects of one instance from its named items.
class TreeBuilder {
public:
    static void Build(Object& root, QQuickItem& item, QQmlComponent& component, const std::string& name) {
        TreeBuilder builder;
        builder.Adopt(root, item, [&] { builder.AddPrototypes(root); });
        root.GetComponent<Rect>()->view().source = std::make_shared<const ItemTemplate>(component, name);
    }

private:
    template <class Finish>
    void Adopt(Object& object, QQuickItem& item, Finish finishChildren) {
        const bool isShown = item.isVisible();
        auto view = std::make_unique<View>(item);
        VisitChildren(item, object);
        finishChildren();
        object.SetActive(isShown);
        object.AddComponent<Rect>(std::move(view));
        AddComponents(object, item);
    }

    void VisitChildren(QQuickItem& item, Object& owner) {
        if (item.childItems().isEmpty())
            return;
        // Inside a hidden item every item reads as hidden, whatever its own flag.
        const bool isShown = item.isVisible();
        item.setVisible(true);
        for (QQuickItem* child : item.childItems())
            Visit(*child, owner);
        item.setVisible(isShown);
    }

    void Visit(QQuickItem& item, Object& owner) {
        if (!item.objectName().isEmpty())
            Adopt(Object::Create(item.objectName().toStdString(), &owner), item, [] {});
        else if (NeedsName(item))
            Log::Warning("template \"{}\": an item in \"{}\" is a control or has a component, but has no objectName",
                         owner.templatePath(), owner.name());
        else if (!item.isVisible() && item.property("prototype").isValid())
            prototypes_.push_back(&item);
        else
            VisitChildren(item, owner);
    }

    /// They become the root's last children, so that emptying a list leaves its prototype alone.
    void AddPrototypes(Object& root) {
        for (QQuickItem* holder : prototypes_) {
            auto* component = holder->property("prototype").value<QQmlComponent*>();
            QQuickItem* item = component ? CreateItem(*component, Stage::instance().backstage()) : nullptr;
            if (!item)
                continue;
            Object& cell = Object::Create(item->objectName().toStdString(), &root);
            Build(cell, *item, *component, cell.name());
            cell.SetActive(false);
            item->setParent(holder);
            item->setParentItem(holder);
        }
    }

    std::vector<QQuickItem*> prototypes_;
};

std::unique_ptr<Template> ItemTemplate::Read(const Resources::File& file) {
    QQmlEngine& engine = Stage::instance().engine();
    auto* component = new QQmlComponent{&engine, QUrl::fromLocalFile(ToQt(file.location)), &engine};
    if (component->isReady())
        return std::make_unique<ItemTemplate>(*component);
    Log::Warning("template \"{}\": {}", file.path, Trim(component->errorString().toStdString()));
    return nullptr;
}

ItemTemplate::~ItemTemplate() {
    // Dropped half made, it would be deleted later, with what its lists were still making, perhaps after the engine.
    if (prepared_ && prepared_->isLoading() && component_)
        prepared_->forceCompletion();
    Unprepare();
}

void ItemTemplate::Unprepare() const {
    // One still being made is dropped with its incubator, and deleted with the next frame's events; a finished one
    // outlives it.
    if (const std::unique_ptr<Incubator> incubator = std::exchange(prepared_, nullptr);
        incubator && incubator->isReady())
        delete incubator->object();
}

void ItemTemplate::Build(Object& root) const {
    if (!cellName_.empty())
        root.SetName(cellName_ + "(Clone)");
    QQuickItem* item = TakePrepared();
    if (!item && component_)
        item = CreateItem(*component_, Stage::instance().backstage());
    if (item)
        TreeBuilder::Build(root, *item, *component_, cellName_.empty() ? std::string{name()} : cellName_);
}

void ItemTemplate::Prepare() const {
    // Cells are made by the screens that hold them; without a window nothing waits for a frame.
    if (prepared_ || !component_ || !cellName_.empty() || Stage::instance().isWindowless())
        return;
    prepared_ = std::make_unique<Incubator>();
    QQmlContext* context = component_->creationContext();
    component_->create(*prepared_, context ? context : Stage::instance().engine().rootContext());
}

QQuickItem* ItemTemplate::TakePrepared() const {
    if (!prepared_ || !component_) {
        Unprepare();
        return nullptr;
    }
    const std::unique_ptr<Incubator> incubator = std::exchange(prepared_, nullptr);
    if (incubator->isLoading())
        incubator->forceCompletion();
    if (!incubator->isReady())
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(incubator->object());
    if (!item) {
        // Made again where it is needed, which says what is wrong with it.
        delete incubator->object();
        return nullptr;
    }
    PlaceIn(*item, Stage::instance().backstage());
    return item;
}

void ItemTemplate::Incubator::setInitialState(QObject* made) {
    if (auto* item = qobject_cast<QQuickItem*>(made))
        PlaceIn(*item, Stage::instance().wings());
}

[[maybe_unused]] const bool isRegistered = Template::RegisterLoader(".qml", ItemTemplate::Read);

} // namespace
} // namespace corvane
