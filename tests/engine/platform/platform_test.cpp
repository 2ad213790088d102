/*
 * Runs the application without a display and checks preferences, the opening of addresses and web
 * requests through it. The requests go to a small server inside the test, and StepFrames stands in
 * for the running game: it lets changed preferences reach the disk and time limits run out.
 */
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "support/frames.h"
#include "support/warnings.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace corvane {
namespace {

class PlatformTest : public testing::Test {
protected:
    Application application{Application::Display::None};
    const std::string preferencesFile = Application::persistentFolder() + "/preferences.json";
};

TEST_F(PlatformTest, PreferencesAreReadAndReachTheDiskByThemselves) {
    ASSERT_TRUE(Files::Write(preferencesFile, R"({"AutoLogin":2,"Old":"x"})"));
    EXPECT_EQ(Preferences::GetInt("AutoLogin"), 2);
    // The stored value is text, so a request for a number gets the fallback.
    EXPECT_EQ(Preferences::GetInt("Old", 7), 7);
    Preferences::SetFloat("Size", 1.5f);
    Preferences::Delete("Old");
    StepFrames();
    EXPECT_EQ(Files::Read(preferencesFile), R"({"AutoLogin":2,"Size":1.5})");
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
    ASSERT_TRUE(Files::Write(preferencesFile, R"({"AutoLo)"));
    EXPECT_FALSE(Preferences::Has("AutoLogin"));
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("damaged"));
    EXPECT_EQ(Files::Read(preferencesFile + ".damaged"), R"({"AutoLo)");
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Application::OpenUrl("https://example.invalid/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "http://", "--help", "http://a b/; rm", ""})
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
}

TEST_F(PlatformTest, HttpTellsSuccessHttpErrorsAndNetworkErrorsApart) {
    std::promise<void> mayAnswer;
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get("/file", [](const auto&, auto& answer) { answer.set_content(std::string{"a\0b", 3}, "text/plain"); });
    // A future can be taken from a promise once, so this handler may run for a single request. It
    // blocks until the end of the test.
    server.Get("/slow", [&](const auto&, auto&) { mayAnswer.get_future().wait(); });
    const std::string site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::jthread serving{[&] { server.listen_after_bind(); }};

    using enum HttpRequest::Outcome;
    const HttpRequest found{site + "/file"};
    const HttpRequest absent{site + "/absent"};
    const HttpRequest refused{"http://127.0.0.1:1/"};
    const HttpRequest local{"file:///etc/passwd"};
    EXPECT_EQ(found.outcome(), Pending);
    HttpRequest::WaitForAnswers();
    EXPECT_EQ(found.outcome(), Success);
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    EXPECT_EQ(found.body(), std::string("a\0b", 3));
    EXPECT_EQ(absent.outcome(), HttpError);
    EXPECT_EQ(absent.status(), 404);
    EXPECT_EQ(refused.outcome(), NetworkError);
    EXPECT_EQ(local.outcome(), NetworkError);

    const HttpRequest slow{site + "/slow", 2};
    // The limit of 2 has to fall between 115 and 125 frames; at sixty frames a second these are
    // 1.92 s and 2.08 s.
    StepFrames(115);
    Application::ProcessEvents();
    EXPECT_EQ(slow.outcome(), Pending);
    StepFrames(10);
    EXPECT_EQ(slow.outcome(), NetworkError);
    // The handler must be released before the server stops. Otherwise the serving thread would
    // wait for it, and the join at the end of the scope would never return.
    mayAnswer.set_value();
    server.stop();
}

} // namespace
} // namespace corvane
