/*
 * Loads the common tables side by side and serves their values, then builds item descriptions from
 * two of them. Each table is loaded into a document of its own and moved into the shared map when
 * it is finished, so a lookup never meets a half-read table. Until then a lookup gets an empty
 * document, and the descriptions made from it add nothing.
 */
#include "foundation/xml/xml_manager.h"

#include "engine/core/component.h"
#include "foundation/helpers/enum_names.h"

namespace corvane {
namespace {

// The tables between the two markers are numbered 1 to 14, and COMMON_END is 15. A table added
// between the markers is loaded and counted without a change here.
constexpr int kCommonTableCount = static_cast<int>(eType::COMMON_END) - 1;

} // namespace

void XmlManager::Initialize(Component& runner) {
    // Emptying the map makes IsComplete false again until the tables have been loaded anew.
    docList.clear();
    runner.StartRoutine(LoadAllCommonFilesAsync(runner));
}

Routine XmlManager::LoadAllCommonFilesAsync(Component& runner) {
    for (int table = 1; table <= kCommonTableCount; ++table)
        runner.StartRoutine(LoadTable(static_cast<eType>(table)));
    // The routines started above fill the map, so this one only looks once per frame whether they
    // are done.
    while (!IsComplete())
        co_await NextFrame();
}

Routine XmlManager::LoadTable(eType table) {
    XmlDocument document;
    // The result is ignored on purpose of the count: a table that fails is stored too, with
    // whatever records it got, or IsComplete would never become true.
    Routine loading = document.LoadAsync(std::string{EnumName(table)}, [](bool) {});
    co_await std::move(loading);
    // The move has to wait for the loading to end, since that works on this very document.
    docList[table] = std::move(document);
}

bool XmlManager::IsComplete() const {
    return docList.size() >= kCommonTableCount;
}

const XmlDocument& XmlManager::GetXmlDoc(eType table) const {
    // Being static, it can be returned by reference for any table that is absent.
    static const XmlDocument emptyDocument;
    const auto found = docList.find(table);
    return found == docList.end() ? emptyDocument : found->second;
}

const std::vector<LobbyItemInfo>& LoadFromXMLTable::LoadEmblemFromXMLTable() {
    for (const auto& entry : XML::Get(eType::EmblemTable).GetList) {
        // The lambda returns a copy of the text; a label that the record lacks gives an empty one.
        const auto text = [&](const char* label) {
            return XML::Get(eType::EmblemTable, entry.first, label).GetString();
        };
        ItemList.push_back({.itemCode = entry.first,
                            .itemName = text("ItemTitle"),
                            .itemCategory = text("itemCategory"),
                            .itemSubCategory = text("subCategory"),
                            .spritePath = text("SpritePath"),
                            .have = text("have")});
    }
    return ItemList;
}

const std::vector<LobbyItemInfo>& LoadFromXMLTable::LoadWeaponFromXMLTable() {
    for (const auto& entry : XML::Get(eType::WeaponTable).GetList) {
        // The lambda returns a copy of the element. It lives until the whole push_back is done, so
        // the references that its getters give are still good when the fields are copied from
        // them.
        const auto value = [&](const char* label) { return XML::Get(eType::WeaponTable, entry.first, label); };
        ItemList.push_back({.itemCode = entry.first,
                            .itemName = value("name").GetString(),
                            .itemCategory = value("ItemCategory").GetString(),
                            .itemSubCategory = value("usetype").GetString(),
                            .itemDesciption = value("explanation").GetString(),
                            .spritePath = "Graphic/UI/image/" + value("name").GetString(),
                            .explanation = value("explanation").GetString(),
                            .damage = value("damage").GetFloat(),
                            .fireAngle = value("fireAngle").GetFloat(),
                            .fireRebound = value("fireRebound").GetFloat(),
                            .disfireRebound = value("disFireRebound").GetFloat(),
                            .weight = value("weight").GetFloat(),
                            .fireVelocity = value("fireAngle").GetFloat(),
                            .maxMagazineAmount = value("maxMagazineAmount").GetInt(),
                            .maxBulletAmount = value("maxBulletAmount").GetInt()});
    }
    return ItemList;
}

} // namespace corvane
