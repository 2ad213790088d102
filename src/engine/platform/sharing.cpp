/*
 * Provides push messages, short links and sharing without any outside service. Each provider asks
 * LocalOutcome under its own name whether a request succeeds. Service::current calls the MakeLocal
 * functions when no provider has been installed.
 */
#include "engine/platform/sharing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUuid>

namespace corvane {
namespace {

class LocalPush final : public PushMessages {
public:
    void Subscribe(std::string topic) override {
        // Any other outcome leaves the list as it was, and the caller is not told. A topic
        // subscribed to twice is listed twice.
        if (LocalOutcome("push") == ServiceOutcome::Success)
            topics_.push_back(std::move(topic));
    }
    std::vector<std::string> topics() const override { return topics_; }

private:
    std::vector<std::string> topics_;
};

class LocalLinks final : public ShortLinks {
public:
    void Shorten(LongLink link, Reply<std::optional<std::string>> reply) override {
        // The path is a new random UUID of 32 hexadecimal digits, so the same link shortened twice
        // gives two results. The target and the store id play no part.
        if (LocalOutcome("links") == ServiceOutcome::Success)
            reply(link.domain + "/" + QUuid::createUuid().toString(QUuid::Id128).toStdString());
        else
            reply(std::nullopt);
    }
};

class LocalShare final : public ShareSheet {
public:
    void Share(const Message& message) override {
        // Replaces what the clipboard held with the subject, a line break and the text.
        if (LocalOutcome("share") == ServiceOutcome::Success)
            QGuiApplication::clipboard()->setText(QString::fromStdString(message.subject + "\n" + message.text));
    }
};

} // namespace

std::unique_ptr<PushMessages> PushMessages::MakeLocal() {
    return std::make_unique<LocalPush>();
}

std::unique_ptr<ShortLinks> ShortLinks::MakeLocal() {
    return std::make_unique<LocalLinks>();
}

std::unique_ptr<ShareSheet> ShareSheet::MakeLocal() {
    return std::make_unique<LocalShare>();
}

} // namespace corvane
