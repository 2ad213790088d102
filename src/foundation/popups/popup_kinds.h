#pragma once

#include "engine/core/ref.h"

#include <functional>

namespace corvane {

/// Whether a message with one button keeps its callback: only Netwrok does.
enum class TextUIType { Netwrok = 10, None = 11 };

/// What the waiting popup waits for. Only Loading times out.
enum class LoadingType { Network, Loading, Login };

/// Gets the answer to a message: true for OK, the first button.
using ButtonCallback = std::function<void(bool isOK)>;

/// A callback that calls a method, unless its owner has been destroyed while the message was shown.
template <class Owner>
ButtonCallback AnswerTo(Owner* owner, void (Owner::*method)(bool)) {
    return [owner = Ref<Owner>{owner}, method](bool isOK) {
        if (owner)
            (owner.get()->*method)(isOK);
    };
}

} // namespace corvane
