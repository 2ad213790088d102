#pragma once

#include "engine/assets/resources.h"
#include "engine/core/object.h"

namespace corvane {

/// A description of an object tree from which any number of instances are made: an ".object.json" file, a screen or
/// a model. Templates are loaded once and live until the program ends.
class Template {
public:
    /// Gives nothing for a damaged file, after a warning that says what is wrong.
    using Loader = std::unique_ptr<Template> (*)(const Resources::File& file);

    virtual ~Template() = default;

    static const Template* Load(std::string_view path, Need need = Need::Required);
    /// Lets files with that extension (".qml") be templates. Where two files share a path, ".object.json" wins.
    static bool RegisterLoader(std::string_view extension, Loader loader);
    /// Forgets every template, before the systems that they use shut down.
    static void UnloadAll();

    /// The instance is named after the template, with "(Clone)" appended, and keeps its local placement.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    /// Gives `root` the template's components and children. No hook but `Attached` runs meanwhile.
    virtual void Build(Object& root) const = 0;
    /// The paths of other templates worth loading ahead of this one's first use.
    virtual std::vector<std::string> dependencies() const { return {}; }
    /// Begins making the parts of the next `count` instances in the spare time of the coming frames, so that `Build`
    /// finds them made; those already made or being made count. Templates whose parts are quick to make ignore it. The
    /// latest asked for is made first, as what was just shown leads there soonest.
    virtual void Prepare([[maybe_unused]] int count = 1) const {}
    /// Whether the next instance's parts are made and wait for `Build`.
    virtual bool isPrepared() const { return false; }
    /// Lets go of what `Prepare` made, of every template.
    static void UnprepareAll();

    const std::string& path() const { return path_; }
    /// The last segment of the path.
    std::string_view name() const;

private:
    friend class Scenes;

    virtual void Unprepare() const {}

    Object& BuildHeld(std::string name, Object* parent) const;
    void InstantiateChildrenAtTop() const;

    std::string path_;
};

/// Loads and instantiates; nothing when the template is missing.
Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);

/// Applies one node of an object description (layer, tag, placement, components, children, ...) to an object that is
/// being built. Components keep `description` alive as their fields. See docs/content/objects.md.
void BuildFromDescription(Object& object, const std::shared_ptr<const Data>& description);

} // namespace corvane
