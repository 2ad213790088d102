#pragma once

#include "engine/platform/service.h"

#include <optional>

namespace corvane {

/// Messages that the operator sends to many devices at once. Its local provider is "push", and receives none.
class PushMessages : public Service<PushMessages> {
public:
    static std::unique_ptr<PushMessages> MakeLocal();

    virtual void Subscribe(std::string topic) = 0;
    virtual std::vector<std::string> topics() const = 0;
};

/// Makes short links that lead to the game. Its local provider is "links".
class ShortLinks : public Service<ShortLinks> {
public:
    struct LongLink {
        std::string target;
        std::string domain;
        std::string storeId;
    };

    static std::unique_ptr<ShortLinks> MakeLocal();

    /// The reply is a link whose path cannot be guessed, or nothing.
    virtual void Shorten(LongLink link, Reply<std::optional<std::string>> reply) = 0;
};

/// The system's chooser of apps to send a text with. Its local provider is "share", and copies to the clipboard.
class ShareSheet : public Service<ShareSheet> {
public:
    struct Message {
        std::string chooserTitle;
        std::string subject;
        std::string text;
    };

    static std::unique_ptr<ShareSheet> MakeLocal();

    /// The outcome is not reported.
    virtual void Share(const Message& message) = 0;
};

} // namespace corvane
