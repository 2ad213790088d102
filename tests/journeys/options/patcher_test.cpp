#include "engine/core/files.h"
#include "engine/core/template.h"
#include "foundation/patcher/asset_bundle_manager.h"
#include "foundation/screens/ui_manager.h"
#include "support/journey.h"
#include "support/scratch_folder.h"

#include <httplib.h>
#include <zip.h>

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::string Zipped(const char* entry, std::string_view content) {
    const std::string file = ScratchFolder() + "/made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, entry, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return Files::Read(file).value();
}

/// A patch folder on a real web server, and a game at its login screen.
class Patcher : public Journey {
protected:
    Patcher() {
        web_.set_keep_alive_max_count(1);
        web_.Get("/patch/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            const std::lock_guard lock{mutex_};
            const std::string name = request.matches[1];
            if (name.ends_with(".bundle"))
                fetched_.push_back(name);
            if (files_.contains(name))
                answer.set_content(files_[name], "application/octet-stream");
            else
                answer.status = 404;
        });
        address_ = fmt::format("http://127.0.0.1:{}/patch/Android", web_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread{[this] { web_.listen_after_bind(); }};
        Wait("LoginUI");
    }
    ~Patcher() override { web_.stop(); }

    void Publish(const std::map<std::string, std::string>& bundles) {
        std::vector<Data> entries;
        std::string sizes = "no size here\r\n";
        for (const auto& [name, bytes] : bundles) {
            entries.push_back(std::vector<Data::Member>{{"name", name}, {"hash", BundleHash(bytes)}});
            sizes += name + ":3145728\r\n";
            Serve(name, bytes);
        }
        Serve("Android", Data{std::vector<Data::Member>{{"bundles", entries}}}.ToJson());
        Serve("Android.manifest", "notes");
        Serve("customData.txt", sizes);
    }
    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock{mutex_};
        files_[name] = bytes;
    }
    std::vector<std::string> TakeFetched() {
        const std::lock_guard lock{mutex_};
        return std::exchange(fetched_, {});
    }
    void Check() {
        UIManager::DestroyAll();
        patcher().StartRoutine(patcher().proc_check_assetBundle(address_));
    }
    /// Gives what the popup asked.
    std::vector<std::string> Agree() {
        Wait("Popup_ReadyTextUI");
        const std::vector<std::string> question = TextsIn("Popup_ReadyTextUI");
        Tap("Popup_ReadyTextUI/okButton");
        return question;
    }
    static AssetBundleManager& patcher() { return *AssetBundleManager::Instance(); }
    static std::string Stored(const std::string& name) {
        return Files::Read(Application::persistentFolder() + "/" + name).value_or("missing");
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> fetched_;
    httplib::Server web_;
    std::string address_;
    std::jthread serving_;
};

TEST_F(Patcher, FetchesOnlyWhatChangedAndAsksAgainUntilItIsStored) {
    const std::string spark = Zipped("Test/Spark.object.json", R"({"tag": "patched"})");
    Publish({{"test/spark.bundle", spark}, {"test/other.bundle", "old"}});
    Check();
    EXPECT_THAT(Agree(), Contains("6/MB"));
    Step(3);
    Shot("download");
    Wait("LoginUI");
    EXPECT_FALSE(IsOpen("DownloadUI"));
    EXPECT_EQ(patcher().Load<Template>("Test/Spark")->Instantiate().tag(), "patched");
    EXPECT_EQ(patcher().Load<Template>("Test/Other"), nullptr);
    EXPECT_NE(patcher().Load<Template>("Test/Crate"), nullptr);
    EXPECT_EQ(patcher().LoadAllAsset<Template>("Test", ".object.json").size(), 1u);
    TakeFetched();

    Publish({{"test/spark.bundle", spark}, {"test/other.bundle", "new"}});
    Check();
    Wait("Popup_ReadyTextUI");
    Check();
    EXPECT_THAT(Agree(), Contains("3/MB"));
    Wait("LoginUI");
    EXPECT_THAT(TakeFetched(), ElementsAre("test/other.bundle"));
    EXPECT_EQ(Stored("test/other.bundle"), "new");

    Check();
    Wait("LoginUI");
    EXPECT_THAT(TakeFetched(), ElementsAre());
}

TEST_F(Patcher, ACutOffDownloadLeavesTheStoredBundleAndCanBeTriedAgain) {
    Publish({{"a.bundle", "first"}});
    Check();
    Agree();
    Wait("LoginUI");
    Publish({{"a.bundle", "second"}});
    Serve("a.bundle", "sec");
    TakeFetched();
    Check();
    Agree();
    Wait("Popup_ReadyTextUI");
    EXPECT_EQ(TakeFetched().size(), 10u);
    EXPECT_EQ(Stored("a.bundle"), "first");

    Serve("a.bundle", "second");
    EXPECT_THAT(Agree(), Contains(TLanguageManager::GetText(TextId{2043})));
    Wait("LoginUI");
    EXPECT_EQ(Stored("a.bundle"), "second");
}

TEST_F(Patcher, TakesNoNameThatLeavesItsPlaceAndNoCode) {
    for (const char* name : {"../a.bundle", "/a.bundle", "x\\..\\..\\a.bundle", "Preferences.json"}) {
        Publish({{name, "evil"}});
        Check();
        Wait("Popup_ReadyTextUI");
        EXPECT_THAT(TextsIn("Popup_ReadyTextUI"), Contains(TLanguageManager::GetText(TextId{2043}))) << name;
    }
    for (const char* entry : {"UI/Lobby/LoginUI.qml", "../escape.json"}) {
        Zipped(entry, "{}");
        EXPECT_FALSE(AssetBundle::Open(ScratchFolder() + "/made.zip")) << entry;
    }
}

} // namespace
} // namespace corvane
