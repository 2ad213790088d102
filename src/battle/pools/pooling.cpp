/*
 * Translates the engine's callbacks into the On... operations of a pooled object. Enabling it in a
 * battle sets m_onPlay, and the next Update takes that flag back and runs OnActive once.
 */
#include "battle/pools/pooling.h"

#include "battle/pools/pooling_manager.h"
#include "foundation/helpers/util.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(Pooling);

void Pooling::Remove() {
    if (PoolingManager::IsLoad)
        return;
    // Runs before the object is switched off, so OnRemove can still work with an active one.
    if (isInBattle())
        OnRemove();
    if (!hidesItself())
        object().SetActive(false);
}

void Pooling::Created() {
    name = object().name();
    isAwake_ = Util::IsIngame();
    if (isAwake_)
        OnAwake();
}

void Pooling::Enabled() {
    ++uses_;
    if (PoolingManager::IsLoad || !isInBattle())
        return;
    m_onPlay = true;
    OnInit();
}

void Pooling::Started() {
    if (isInBattle())
        OnStart();
}

void Pooling::Update() {
    if (!isInBattle())
        return;
    if (std::exchange(m_onPlay, false))
        OnActive();
    OnUpdate();
}

bool Pooling::isInBattle() const {
    return isAwake_ && Util::IsIngame();
}

} // namespace corvane::inline Tavo
