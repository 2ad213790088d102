#pragma once

#include "foundation/singletons/singleton.h"
#include "foundation/xml/xml_document.h"

#include <memory>

namespace corvane {

/// Every XML table; a value's name is the name of its resource.
enum class eType {
    COMMON_BEGIN,
    XmlReadTestData,
    EmblemTable,
    WeaponTable,
    CharacterTable,
    CharacterPartsTable,
    CharacterShopTable,
    ItemShopTable,
    WeaponProbabilityTable,
    MaxAbilityProbabilityTable,
    AbilityProbabilityTable,
    AbilityTable,
    PartsTable,
    PartsProbabilityTable,
    PartsMaxAbilityProbabilityTable,
    COMMON_END,
    LanguageTable = 10000,
};

/// A second store of tables beside the CSV ones. The game itself ships none and never starts it.
class XmlManager : public Singleton<XmlManager> {
public:
    /// Loads every common table, each on a thread of its own, as routines of `runner`.
    void Initialize(Component& runner);
    /// Every table has reported, whether or not it could be read.
    bool IsComplete() const;
    /// An empty document for a table that is not loaded.
    const XmlDocument& GetXmlDoc(eType table) const;

private:
    /// Starts every table's loading and ends once each has reported.
    Routine LoadAllCommonFilesAsync(Component& runner);
    Routine LoadTable(eType table);

    std::map<eType, XmlDocument> docList;
};

/// Values by table, id and label.
namespace XML {

inline const XmlDocument& Get(eType table) {
    return XmlManager::instance().GetXmlDoc(table);
}

inline const XmlElement& Get(eType table, int id, std::string_view label) {
    return Get(table).Get(id, label);
}

inline int GetInt(eType table, int id, std::string_view label) {
    return Get(table).GetInt(id, label);
}

inline float GetFloat(eType table, int id, std::string_view label) {
    return Get(table).GetFloat(id, label);
}

inline bool GetBool(eType table, int id, std::string_view label) {
    return Get(table).GetBool(id, label);
}

inline const std::string& GetString(eType table, int id, std::string_view label) {
    return Get(table).GetString(id, label);
}

inline const std::vector<float>& GetFloatValues(eType table, int id, std::string_view label) {
    return Get(table).GetFloatValues(id, label);
}

inline const std::vector<std::string>& GetStringValues(eType table, int id, std::string_view label) {
    return Get(table).GetStringValues(id, label);
}

} // namespace XML

/// The description of an emblem or a weapon.
struct LobbyItemInfo {
    int itemCode = 0;
    std::string itemName;
    std::string itemCategory;
    std::string itemSubCategory;
    std::string itemDesciption;
    std::string spritePath;
    std::string have;
    std::string explanation;
    float damage = 0;
    float fireAngle = 0;
    float fireRebound = 0;
    float disfireRebound = 0;
    float weight = 0;
    float fireVelocity = 0;
    int maxMagazineAmount = 0;
    int maxBulletAmount = 0;
};

/// Collects descriptions from the emblem and weapon tables; each call appends and gives all so far.
class LoadFromXMLTable {
public:
    const std::vector<LobbyItemInfo>& LoadEmblemFromXMLTable();
    const std::vector<LobbyItemInfo>& LoadWeaponFromXMLTable();

private:
    std::vector<LobbyItemInfo> ItemList;
};

} // namespace corvane
