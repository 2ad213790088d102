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

#include <map>

namespace corvane {
namespace {

using SharedData = std::shared_ptr<const Data>;

void PlaceIn(QQuickItem& item, QQuickItem& holder) {
    item.setParent(&holder);
    item.setParentItem(&holder);
}

class Incubator;
using Incubators = std::vector<std::unique_ptr<Incubator>>;

/// The cells made ahead for the lists of an instance made ahead, by the component of each list's prototype.
class CellsAhead {
public:
    Incubators& For(QQmlComponent& list);
    /// What was made for that list, which is then forgotten.
    Incubators Take(QQmlComponent& list);
    void FinishAll();
    void DropAll();

private:
    /// An instance's components live as long as it does, and its cells go with it.
    std::map<const QQmlComponent*, Incubators> byList_;
};

/// A screenful of cells for each list of an instance made ahead, and as many of each cell template that it names as its
/// root's `Code.cellsAheadCount` asks for (eight unless it says); one of each popup that it names.
void PrepareCells(QQuickItem& instance, CellsAhead& cells);

/// Makes one instance's items a few at a time, in the wings.
class Incubator final : public QQmlIncubator {
public:
    /// An instance that `makesCells` has `PrepareCells` make its cells once it is made.
    explicit Incubator(bool makesCells) : QQmlIncubator{Asynchronous}, makesCells_{makesCells} {}

    /// Finishes now what is not made yet; null for what failed, or for an object that is no item.
    QQuickItem* Finish();
    /// Finishes it without making its cells.
    QQuickItem* FinishQuietly();
    /// What it made goes with it, its cells first; what it was making is deleted with the next frame's events.
    void Drop();

    /// What its instance's lists will take over.
    CellsAhead cells;

private:
    void setInitialState(QObject* made) override;
    void statusChanged(Status status) override;

    bool makesCells_;
};

/// A ".qml" file, or the component in a Prototype.
class ItemTemplate final : public Template {
public:
    /// A cell has no path from which to take its name. `made` are cells made ahead for it.
    explicit ItemTemplate(QQmlComponent& component, std::string cellName = {}, Incubators made = {})
        : component_{&component}, cellName_{std::move(cellName)}, prepared_{std::move(made)} {}

    ~ItemTemplate() override;

    static std::unique_ptr<Template> Read(const Resources::File& file);
    void Build(Object& root) const override;
    void Prepare(int count) const override;
    bool isPrepared() const override { return !prepared_.empty() && prepared_.front()->isReady(); }

private:
    void Unprepare() const override;
    /// The next instance made ahead, finished now if it was not yet, with the cells made for its lists; null without
    /// one.
    QQuickItem* TakePrepared(CellsAhead& cells) const;

    QPointer<QQmlComponent> component_;
    std::string cellName_;
    /// Instances made ahead, the oldest first.
    mutable Incubators prepared_;
};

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
    /// The lists' templates take over the cells in `cellsAhead` that were made for them; `made` are those of this one.
    static void Build(Object& root, QQuickItem& item, QQmlComponent& component, const std::string& name,
                      CellsAhead* cellsAhead = nullptr, Incubators made = {}) {
        TreeBuilder builder;
        builder.cellsAhead_ = cellsAhead;
        builder.Adopt(root, item, [&] { builder.AddPrototypes(root); });
        root.GetComponent<Rect>()->view().source =
            std::make_shared<const ItemTemplate>(component, name, std::move(made));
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
            Build(cell, *item, *component, cell.name(), nullptr,
                  cellsAhead_ ? cellsAhead_->Take(*component) : Incubators{});
            cell.SetActive(false);
            item->setParent(holder);
            item->setParentItem(holder);
        }
    }

    std::vector<QQuickItem*> prototypes_;
    CellsAhead* cellsAhead_ = nullptr;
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
    // Dropped half made, an instance would be deleted with the next frame's events, which do not come at the end, and
    // Qt would still count it as being made when the engine goes. Finished now, it asks for no cells, as the templates
    // are going.
    if (component_) {
        for (const std::unique_ptr<Incubator>& incubator : prepared_) {
            incubator->FinishQuietly();
            incubator->cells.FinishAll();
        }
    }
    Unprepare();
}

void ItemTemplate::Unprepare() const {
    for (const std::unique_ptr<Incubator>& incubator : std::exchange(prepared_, {}))
        incubator->Drop();
}

void ItemTemplate::Build(Object& root) const {
    Stage::instance().NoteBuilt();
    if (!cellName_.empty())
        root.SetName(cellName_ + "(Clone)");
    CellsAhead cells;
    QQuickItem* item = TakePrepared(cells);
    if (!item && component_)
        item = CreateItem(*component_, Stage::instance().backstage());
    if (item)
        TreeBuilder::Build(root, *item, *component_, cellName_.empty() ? std::string{name()} : cellName_, &cells);
    // Made for a list that the tree did not take as one.
    cells.DropAll();
}

void ItemTemplate::Prepare(int count) const {
    // Without a window nothing waits for a frame.
    if (!component_ || Stage::instance().isWindowless())
        return;
    QQmlContext* context = component_->creationContext();
    while (std::ssize(prepared_) < count) {
        prepared_.push_back(std::make_unique<Incubator>(true));
        component_->create(*prepared_.back(), context ? context : Stage::instance().engine().rootContext());
    }
}

void PrepareCells(QQuickItem& instance, CellsAhead& cells) {
    std::vector<QQuickItem*> waiting{&instance};
    while (!waiting.empty()) {
        QQuickItem* item = waiting.back();
        waiting.pop_back();
        if (auto* list = item->property("prototype").value<QQmlComponent*>()) {
            Incubators& listCells = cells.For(*list);
            QQmlContext* context = list->creationContext();
            const int count = item->property("madeAhead").toInt();
            for (int cell = 0; cell < count; ++cell) {
                listCells.push_back(std::make_unique<Incubator>(false));
                list->create(*listCells.back(), context ? context : Stage::instance().engine().rootContext());
            }
            continue;
        }
        const QList<QQuickItem*> children = item->childItems();
        waiting.insert(waiting.end(), children.begin(), children.end());
    }
    if (const CodeAttached* code = CodeAttached::Of(instance)) {
        for (const QString& path : code->cellsAhead) {
            if (const Template* cell = Template::Load(path.toStdString()))
                cell->Prepare(code->cellsAheadCount);
        }
        for (const QString& path : code->popupsAhead) {
            if (const Template* popup = Template::Load(path.toStdString()))
                popup->Prepare();
        }
    }
}

QQuickItem* ItemTemplate::TakePrepared(CellsAhead& cells) const {
    if (prepared_.empty())
        return nullptr;
    const std::unique_ptr<Incubator> incubator = std::move(prepared_.front());
    prepared_.erase(prepared_.begin());
    // One that is not made yet is finished without cells, which would all have to be finished now too.
    QQuickItem* item = component_ ? incubator->FinishQuietly() : nullptr;
    if (!item) {
        // Made again where it is needed, which says what is wrong with it.
        incubator->Drop();
        return nullptr;
    }
    PlaceIn(*item, Stage::instance().backstage());
    // Its lists' templates take over their cells when its tree is built.
    cells = std::move(incubator->cells);
    cells.FinishAll();
    return item;
}

Incubators& CellsAhead::For(QQmlComponent& list) {
    return byList_[&list];
}

Incubators CellsAhead::Take(QQmlComponent& list) {
    auto known = byList_.extract(&list);
    return known.empty() ? Incubators{} : std::move(known.mapped());
}

void CellsAhead::FinishAll() {
    for (auto& [list, cells] : byList_) {
        for (const std::unique_ptr<Incubator>& cell : cells)
            cell->Finish();
    }
}

void CellsAhead::DropAll() {
    for (auto& [list, cells] : std::exchange(byList_, {})) {
        for (const std::unique_ptr<Incubator>& cell : cells)
            cell->Drop();
    }
}

QQuickItem* Incubator::Finish() {
    if (isLoading())
        forceCompletion();
    return isReady() ? qobject_cast<QQuickItem*>(object()) : nullptr;
}

QQuickItem* Incubator::FinishQuietly() {
    makesCells_ = false;
    return Finish();
}

void Incubator::Drop() {
    cells.DropAll();
    if (isReady())
        delete object();
    clear();
}

void Incubator::setInitialState(QObject* made) {
    if (auto* item = qobject_cast<QQuickItem*>(made))
        PlaceIn(*item, Stage::instance().wings());
}

void Incubator::statusChanged(Status status) {
    if (status != Ready || !makesCells_)
        return;
    if (auto* item = qobject_cast<QQuickItem*>(object()))
        PrepareCells(*item, cells);
}

[[maybe_unused]] const bool isRegistered = Template::RegisterLoader(".qml", ItemTemplate::Read);

} // namespace
} // namespace corvane
