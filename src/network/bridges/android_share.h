#pragma once

#include "foundation/singletons/singleton.h"

#include <string>

namespace corvane {

/// Hands an invitation to the system's share chooser.
class AndroidShare : public Singleton<AndroidShare> {
public:
    /// Writes the invitation: the short link, or the store page while there is none.
    void SetDymaicLink();
    void Share() const;

    std::string subject;
    std::string body;
};

} // namespace corvane
