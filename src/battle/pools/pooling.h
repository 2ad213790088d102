#pragma once

#include "engine/core/component.h"

namespace corvane::inline Tavo {

/// Base of everything that comes from a pool. Its On... operations run only in a battle, for an object made in one.
class Pooling : public Component {
public:
    /// Gives the object back to its pool.
    void Remove();
    /// Counts the times that the pool has handed the object out, so that a holder can tell its turn from a later one.
    std::uint32_t uses() const { return uses_; }

    bool NoDestroyLoadScene = false;
    /// The key in the pool: the name of the template.
    std::string name;

protected:
    virtual void OnAwake() {}
    /// At once, each time that the object is taken from the pool.
    virtual void OnInit() {}
    virtual void OnStart() {}
    /// Before the first OnUpdate after each OnInit.
    virtual void OnActive() {}
    virtual void OnUpdate() {}
    virtual void OnRemove() {}
    /// True for an object that lingers after Remove and hides itself when it is ready.
    virtual bool hidesItself() const { return false; }

    void Created() override;
    void Enabled() override;
    void Started() override;

private:
    void Update() final;
    bool isInBattle() const;

    bool m_onPlay = false;
    std::uint32_t uses_ = 0;
    /// A map counts as loaded while the lobby's models still stand, and those never ran OnAwake.
    bool isAwake_ = false;
};

} // namespace corvane::inline Tavo
