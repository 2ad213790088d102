/*
 * Gives the patcher tests a local web server with a patch folder whose content they can change
 * while the game runs. Publish fills the folder with bundles and the lists that describe them,
 * Check starts the game's patch routine against it, and Agree accepts the download. The server
 * answers on threads of its own, so the files and the record of fetched names are guarded by one
 * mutex. What was fetched and what was stored can then be read back with TakeFetched and Stored.
 */
#pragma once

#include "engine/core/files.h"
#include "engine/core/template.h"
#include "foundation/patcher/asset_bundle_manager.h"
#include "foundation/screens/ui_manager.h"
#include "support/journey.h"
#include "support/scratch_folder.h"

#include <httplib.h>
#include <zip.h>

namespace corvane {

/// The bytes of a zip archive that holds these files, in this order; it is left in the scratch folder as "made.zip".
inline std::string Zipped(const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string file = ScratchFolder() + "/made.zip";
    // Truncating drops the entries of an earlier call, which used the same file name.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The sources point into the given strings without copying them, and the bytes are read only
    // at zip_close, so the strings must live until then.
    for (const auto& [entry, content] : files)
        zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return Files::Read(file).value();
}

inline std::string Zipped(const std::string& entry, const std::string& content) {
    return Zipped({{entry, content}});
}

/// A patch folder on a real web server, and a game at its login screen.
class Patcher : public Journey {
protected:
    Patcher() {
        web_.set_keep_alive_max_count(1);
        web_.Get("/patch/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            // Runs on a server thread while the test may be publishing or reading the record.
            const std::lock_guard lock{mutex_};
            const std::string name = request.matches[1];
            // Requests for bundles are recorded even when they end in 404; the lists are left out.
            if (name.ends_with(".bundle"))
                fetched_.push_back(name);
            if (files_.contains(name))
                answer.set_content(files_[name], "application/octet-stream");
            else
                answer.status = 404;
        });
        // The port is bound before the thread starts, so the address is known and can take
        // connections from the outset.
        address_ = fmt::format("http://127.0.0.1:{}/patch/Android", web_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread{[this] { web_.listen_after_bind(); }};
        Wait("LoginUI");
    }
    // Ends the listening call; without this the join of the serving thread would never return.
    ~Patcher() override { web_.stop(); }

    /// With the manifest's notes unless told otherwise.
    void Publish(const std::map<std::string, std::string>& bundles, bool withNotes = true) {
        std::vector<Data> entries;
        // A line without a size, which the reader of the list has to get past.
        std::string sizes = "no size here\r\n";
        for (const auto& [name, bytes] : bundles) {
            entries.push_back(std::vector<Data::Member>{{"name", name}, {"hash", BundleHash(bytes)}});
            sizes += name + ":3145728\r\n";
            Serve(name, bytes);
        }
        Serve("Android", Data{std::vector<Data::Member>{{"bundles", entries}}}.ToJson());
        if (withNotes)
            Serve("Android.manifest", "notes");
        Serve("customData.txt", sizes);
    }
    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock{mutex_};
        files_[name] = bytes;
    }
    void Withdraw(const std::string& name) {
        const std::lock_guard lock{mutex_};
        files_.erase(name);
    }
    // Empties the record too, so the next call tells only of later fetches.
    std::vector<std::string> TakeFetched() {
        const std::lock_guard lock{mutex_};
        return std::exchange(fetched_, {});
    }
    void Check() {
        // Clears away the old screens, so that a later wait for the login screen sees the one that
        // the routine opens.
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
    const std::string& address() const { return address_; }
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
    // Declared last so that it is destroyed, and joined, before the server, the files and the
    // mutex that its thread uses.
    std::jthread serving_;
};

} // namespace corvane
