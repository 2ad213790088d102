/*
 * Runs GET requests through one shared Qt network manager and turns Qt's signals into an outcome
 * that the caller polls. A transfer starts as pending and is settled once, by whichever comes
 * first of its finish, the size limit, the time-out and its destruction. Signals arrive while Qt's
 * events are processed, so a request makes no progress without that.
 */
#include "engine/platform/http.h"

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <algorithm>

namespace corvane {
namespace {

constexpr qint64 kLargestBody = qint64{512} << 20;
constexpr int kFirstErrorStatus = 400;
constexpr std::chrono::seconds kPatience{5};

// The manager belongs to the application object and is deleted with it; the pointer then turns
// null, and the next call makes another.
QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager{QCoreApplication::instance()};
    return *manager;
}

} // namespace

struct HttpRequest::Transfer final : Referable {
    static std::vector<Ref<Transfer>>& begun() {
        static std::vector<Ref<Transfer>> transfers;
        return transfers;
    }

    ~Transfer() { End(Outcome::NetworkError, "cancelled"); }

    void Begin(std::string_view url) {
        reply = network().get(QNetworkRequest{QUrl{QString::fromUtf8(url.data(), std::ssize(url))}});
        QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
            // Qt gives a total of -1 while the size is unknown, so progress stays 0 until the end.
            progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
            // Taking the larger of the two stops an oversized body as soon as its size is
            // announced, and one of unknown size once too much has come.
            if (std::max(received, total) > kLargestBody)
                End(Outcome::NetworkError, "the body is too large");
        });
        std::erase(begun(), nullptr);
        begun().push_back(this);
    }

    void TimeOutAfter(float seconds) {
        World::On(Phase::Input).Add(this, [this, deadline = Time::now() + seconds] {
            if (Time::now() >= deadline)
                End(Outcome::NetworkError, "timed out");
        });
    }

    void Finish() {
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 404 is an HttpError. A refused connection has no status, so it reads as 0 and is a
        // NetworkError, as is a body cut off after a 200.
        if (reply->error() != QNetworkReply::NoError) {
            End(status >= kFirstErrorStatus ? Outcome::HttpError : Outcome::NetworkError,
                reply->errorString().toStdString());
            return;
        }
        // The body must be read before `End`, which aborts the reply and gives it up for deletion.
        body = reply->readAll().toStdString();
        progress = 1;
        End(Outcome::Success, {});
    }

    void End(Outcome result, std::string why) {
        if (outcome != Outcome::Pending)
            return;
        outcome = result;
        error = std::move(why);
        if (reply) {
            // Aborting a running reply emits `finished`, which would call `Finish` again from in
            // here, so the connections are cut first. Deletion is put off because this may be
            // running inside one of the reply's own signals.
            QObject::disconnect(reply, nullptr, reply, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

    QPointer<QNetworkReply> reply;
    // Counts real time from the transfer's creation, unlike the time-out, which follows the game's
    // clock.
    QDeadlineTimer patience{kPatience};
    Outcome outcome = Outcome::Pending;
    int status = 0;
    float progress = 0;
    std::string body;
    std::string error;
};

HttpRequest::HttpRequest(std::string_view url, float timeOut) : transfer_(std::make_unique<Transfer>()) {
    if (!IsWebAddress(url)) {
        transfer_->End(Outcome::NetworkError, "not an http or https address");
        return;
    }
    transfer_->Begin(url);
    if (timeOut > 0)
        transfer_->TimeOutAfter(timeOut);
}

HttpRequest::~HttpRequest() = default;

HttpRequest::Outcome HttpRequest::outcome() const {
    return transfer_->outcome;
}

int HttpRequest::status() const {
    return transfer_->status;
}

const std::string& HttpRequest::body() const {
    return transfer_->body;
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}

float HttpRequest::progress() const {
    return transfer_->progress;
}

void HttpRequest::WaitForAnswers() {
    const auto isWorthWaitingFor = [](const Transfer* transfer) {
        return transfer && transfer->outcome == Outcome::Pending && !transfer->patience.hasExpired();
    };
    // A request that outlasts its patience no longer holds up this loop, but it stays pending and
    // can still finish later.
    while (std::ranges::any_of(Transfer::begun(), isWorthWaitingFor)) {
        Application::ProcessEvents();
        QThread::usleep(100);
    }
}

} // namespace corvane
