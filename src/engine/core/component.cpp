/*
 * Keeps a component's hooks in step with its flags: `FollowObject` compares the state it should
 * have with the one it has and calls hooks for the difference, while `End` closes its life once.
 * Components are made by name from a registry that `Register` fills. The binding functions search
 * the object tree breadth first and log what they miss, so a template's mistake does not stop the
 * program.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace corvane {
namespace {

std::map<std::string, Component::Factory, std::less<>>& factories() {
    // Built on first use, because the registrations run during static initialisation, in no fixed
    // order between source files.
    static std::map<std::string, Component::Factory, std::less<>> registered;
    return registered;
}

bool AnyObject(Object&) {
    return true;
}

/// Breadth first, so that a screen's own widget wins over one of the same name inside its cells.
Object* FindShallowest(Object& start, std::string_view path, bool (*filter)(Object&)) {
    std::vector<Object*> queue{&start};
    // An index, not an iterator, because the queue grows inside the loop and may move its storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Object& parent = *queue[next];
        if (Object* found = parent.Find(path); found && filter(*found))
            return found;
        for (int i = 0; i < parent.childCount(); ++i)
            queue.push_back(parent.child(i));
    }
    // The start itself is considered last, when nothing below it fits.
    return start.name() == path && filter(start) ? &start : nullptr;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> text{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    const std::string name = text ? text.get() : type.name();
    // Looking backwards from the first '<' leaves scopes in template arguments alone:
    // `a::Box<b::Item>` becomes `Box<b::Item>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Component::~Component() = default;

bool Component::Register(std::string_view type, Factory factory) {
    if (!factories().emplace(type, factory).second)
        Log::Fatal(fmt::format("two components are called \"{}\"", type));
    return true;
}

std::unique_ptr<Component> Component::Make(std::string_view type) {
    const auto found = factories().find(type);
    return found == factories().end() ? nullptr : found->second();
}

const Data& Component::fields() const {
    static const Data none;
    return fields_ ? *fields_ : none;
}

void Component::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    // Before the component is attached only the flag is kept, since `FollowObject` needs the
    // object.
    if (!object_)
        return;
    EnabledChanged();
    FollowObject();
}

void Component::RemoveFromObject() {
    isDoomed_ = true;
    StopAllRoutines();
    World::Bury(*this);
}

void Component::StopAllRoutines() {
    detail::Routines::StopAllOf(*this);
}

void Component::FollowObject() {
    if (hasEnded_)
        return;
    // The flag is set before the hook runs, so a `Created` that calls `SetEnabled` comes back here
    // without being created twice.
    if (object_->activeInTree() && !std::exchange(isCreated_, true))
        Created();
    // Worked out after `Created`, which may have disabled the component or hidden its object.
    const bool shouldLive = isEnabled_ && object_->activeInTree();
    if (std::exchange(isLive_, shouldLive) == shouldLive)
        return;
    if (!shouldLive) {
        Disabled();
        return;
    }
    // Toggling a component before its start must not queue it a second time.
    if (!isStarted_ && !std::exchange(isAwaitingStart_, true))
        World::AwaitStart(*this);
    Enabled();
}

void Component::End() {
    // Set first, so that hooks run below cannot revive the component through `FollowObject`.
    if (std::exchange(hasEnded_, true))
        return;
    if (std::exchange(isLive_, false))
        Disabled();
    if (isCreated_)
        Destroyed();
}

Object* Component::FindToBind(std::string_view name, Filter filter) const {
    return FindShallowest(*object_, fields()[name].AsString(name), filter);
}

std::vector<Object*> Component::FindListToBind(std::string_view name, Filter filter, const std::type_info& type,
                                               std::size_t expectedCount) const {
    std::vector<Object*> found;
    if (fields()[name].isList()) {
        for (const Data& item : fields()[name].items()) {
            // A miss stays in the list as null to keep the others at their index: with "b"
            // missing, "a", "b", "c" give a, null, c, and the count below still sees three.
            found.push_back(FindShallowest(*object_, item.AsString(), filter));
            if (!found.back())
                ReportUnbound(item.AsString(), type);
        }
    } else if (const Object* list = FindToBind(name, AnyObject)) {
        found = list->children();
        std::erase_if(found, [filter](Object* child) { return !filter(*child); });
    } else {
        ReportUnbound(name, type);
        return found;
    }
    if (expectedCount != 0 && found.size() != expectedCount) {
        Log::Warning("template \"{}\": {} needs {} of {} in \"{}\" but finds {}", object_->templatePath(),
                     TypeName(typeid(*this)), expectedCount, TypeName(type), name, found.size());
    }
    return found;
}

void Component::ReportUnbound(std::string_view name, const std::type_info& type) const {
    Log::Warning("template \"{}\": {} finds no {} named \"{}\"", object_->templatePath(), TypeName(typeid(*this)),
                 TypeName(type), name);
}

} // namespace corvane
