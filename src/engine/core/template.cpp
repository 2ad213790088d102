/*
 * Builds object trees from descriptions and keeps loaded templates in one map by path. A load
 * looks in that map first, then tries the registered extensions in order and stores what the
 * loader gives. Building walks a description node by node, and a node may first build another
 * template as its base. Instances are built while held, receive their parent and placement, and
 * only then are released.
 */
#include "engine/core/template.h"

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"

#include <algorithm>
#include <map>

namespace corvane {
namespace {

using SharedData = std::shared_ptr<const Data>;

/// A part of a description that keeps the whole alive.
SharedData Share(const SharedData& whole, const Data& part) {
    // The result shares ownership of the whole but points at the part, so nothing is copied. The
    // part must lie inside the whole.
    return {whole, &part};
}

void ApplyPlacement(Object& object, const Data& node) {
    if (!node.Has("position") && !node.Has("rotation") && !node.Has("scale"))
        return;
    // An absent key falls back to the present value, so a node that gives only a scale keeps its
    // base's position. Rotation has its own test because the node holds Euler angles and the
    // object a quaternion.
    object.SetLocalTransform(node["position"].AsVec3(object.localPosition()),
                             node.Has("rotation") ? FromEuler(node["rotation"].AsVec3()) : object.localRotation(),
                             node["scale"].AsVec3(object.localScale()));
}

void AddComponents(Object& object, const SharedData& node) {
    for (const Data& entry : (*node)["components"].items()) {
        if (entry.isString())
            object.AddComponent(entry.AsString());
        else
            object.AddComponent(entry["type"].AsString(), Share(node, entry));
    }
}

// A patch is a node like any other, so it can move its target, add components or children to it,
// or patch further down.
void ApplyPatches(Object& object, const SharedData& node) {
    for (const auto& [name, patch] : (*node)["patch"].members()) {
        Object* target = object.Find(name) ? object.Find(name) : object.FindDescendant(name);
        if (target)
            BuildFromDescription(*target, Share(node, patch));
        else
            Log::Warning("template \"{}\" patches \"{}\", which it does not have", object.templatePath(), name);
    }
}

void CollectDependencies(const Data& node, std::vector<std::string>& paths) {
    if (node.Has("template"))
        paths.push_back(node["template"].AsString());
    for (const Data& path : node["preload"].items())
        paths.push_back(path.AsString());
    for (const Data& child : node["children"].items())
        CollectDependencies(child, paths);
}

/// A template from an ".object.json" file.
class DescribedTemplate final : public Template {
public:
    explicit DescribedTemplate(Data description) : description_(std::make_shared<const Data>(std::move(description))) {}

    static std::unique_ptr<Template> Read(const Resources::File& file) {
        std::optional<Data> description = file.ReadData();
        return description ? std::make_unique<DescribedTemplate>(std::move(*description)) : nullptr;
    }

    void Build(Object& root) const override {
        // A description that reaches itself through a base or a child comes back here with the
        // flag still set. If A has a child based on A, that child gets nothing from the inner
        // call, only what its own node says, and the recursion ends.
        if (std::exchange(isBuilding_, true)) {
            Log::Warning("template \"{}\" contains itself", path());
            return;
        }
        BuildFromDescription(root, description_);
        isBuilding_ = false;
    }

    std::vector<std::string> dependencies() const override {
        std::vector<std::string> paths;
        CollectDependencies(*description_, paths);
        return paths;
    }

private:
    SharedData description_;
    mutable bool isBuilding_ = false;
};

// Made on the first call, so a loader can be registered during static initialization elsewhere,
// and ".object.json" still stands first.
std::vector<std::pair<std::string, Template::Loader>>& loaders() {
    static std::vector<std::pair<std::string, Template::Loader>> registered{{".object.json", DescribedTemplate::Read}};
    return registered;
}

// A null entry marks a file that was found but could not be loaded, so it is not read again.
std::map<std::string, std::unique_ptr<Template>, std::less<>> loadedTemplates;

} // namespace

// The order decides who wins: the base comes first so that the node's own values override it,
// patches follow the children so that they can reach them, and components come last, when the tree
// below is complete.
void BuildFromDescription(Object& object, const SharedData& description) {
    const Data& node = *description;
    if (const Template* base = node.Has("template") ? Template::Load(node["template"].AsString()) : nullptr)
        base->Build(object);
    if (node.Has("layerInTree"))
        object.SetLayerInTree(Layers::Number(node["layerInTree"].AsString()));
    if (node.Has("layer"))
        object.SetLayer(Layers::Number(node["layer"].AsString()));
    if (node.Has("tag"))
        object.SetTag(node["tag"].AsString());
    object.SetActive(node["active"].AsBool(object.active()));
    ApplyPlacement(object, node);
    for (const Data& child : node["children"].items())
        BuildFromDescription(Object::Create(child["name"].AsString(), &object), Share(description, child));
    ApplyPatches(object, description);
    AddComponents(object, description);
}

const Template* Template::Load(std::string_view path, Need need) {
    // A known path returns here whatever `need` says. A path without a file is not remembered, so
    // it is searched for and reported anew at each call.
    if (const auto known = loadedTemplates.find(path); known != loadedTemplates.end())
        return known->second.get();
    for (const auto& [extension, loader] : loaders()) {
        const std::optional<Resources::File> file = Resources::Find(path, extension, Need::Optional);
        if (!file)
            continue;
        std::unique_ptr<Template> loaded = loader(*file);
        if (loaded)
            loaded->path_ = path;
        return loadedTemplates.emplace(path, std::move(loaded)).first->second.get();
    }
    Resources::ReportMissing("template", path, need);
    return nullptr;
}

bool Template::RegisterLoader(std::string_view extension, Loader loader) {
    loaders().emplace_back(extension, loader);
    return true;
}

void Template::UnloadAll() {
    loadedTemplates.clear();
}

void Template::UnprepareAll() {
    for (const auto& [path, loaded] : loadedTemplates) {
        if (loaded)
            loaded->Unprepare();
    }
}

std::string_view Template::name() const {
    // "ui/menus/Main" gives "Main". Without a slash, rfind gives npos, and adding 1 wraps to 0, so
    // the whole path is the name.
    return std::string_view{path_}.substr(path_.rfind('/') + 1);
}

Object& Template::BuildHeld(std::string name, Object* parent) const {
    Object& root = Object::CreateHeld(std::move(name), path_);
    Build(root);
    root.SetParent(parent);
    return root;
}

void Template::InstantiateChildrenAtTop() const {
    // All of them stand at the top before the first is created, so that they find each other.
    Object& holder = BuildHeld(std::string{name()}, nullptr);
    // A copy, because each SetParent below takes a child out of the holder.
    const std::vector<Object*> roots = holder.children();
    for (Object* root : roots) {
        // The holder carried the path and the held state for the whole tree, so each new root
        // needs its own.
        root->templatePath_ = path_;
        root->isHeld_ = true;
        root->SetParent(nullptr);
    }
    // Only after the children have moved out, or they would be destroyed with it.
    holder.Destroy();
    Object::Release(roots);
}

Object& Template::Instantiate(Object* parent) const {
    Object& root = BuildHeld(fmt::format("{}(Clone)", name()), parent);
    Object::Release(std::array{&root});
    return root;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    Object& root = BuildHeld(fmt::format("{}(Clone)", name()), parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    Object::Release(std::array{&root});
    return root;
}

Object* Instantiate(std::string_view templatePath, Object* parent) {
    const Template* source = Template::Load(templatePath);
    return source ? &source->Instantiate(parent) : nullptr;
}

} // namespace corvane
