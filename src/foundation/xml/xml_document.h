#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"

#include <map>
#include <string>
#include <vector>

namespace corvane {

namespace XML {

/// No record has it: a record's id is above it.
inline constexpr int INVALID_ID = 0;
inline constexpr int INVALID_VALUE = 0;
inline constexpr std::string_view NODE_TAG = "Node";
inline constexpr std::string_view ID_TAG = "ID";
/// Between the parts of a value that is a list.
inline constexpr char SPLIT_SEPARATOR = ';';
/// A language table in XML form would be named so; the game's texts come from its CSV table instead.
inline constexpr std::string_view PREFIX_LANGUAGETABLE_FILENAME = "LanguageTable_";
inline constexpr std::string_view DEFAULT_LANGUAGETABLE_FILENAME = "LanguageTable_KOR";

} // namespace XML

/// One value of an XML table: a text, which may be a list with ";" between its parts.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(std::string text);

    const std::string& GetString() const { return text_; }
    const std::vector<std::string>& GetStringValues() const { return stringValues; }
    /// Empty unless every part is a number.
    const std::vector<float>& GetFloatValues() const { return floatValues; }
    float GetFloat() const { return floatValues.empty() ? XML::INVALID_VALUE : floatValues.front(); }
    /// 0 for a number that no integer holds.
    int GetInt() const;
    bool GetBool() const;

private:
    std::string text_;
    std::vector<std::string> stringValues;
    std::vector<float> floatValues;
};

/// The resource "XML/<name>": each element "Node" is a record, whose children are its values and whose "ID" is above 0.
class XmlDocument {
public:
    using Record = std::map<std::string, XmlElement, std::less<>>;
    using Listener = std::function<void(bool succeeded)>;

    bool Load(std::string_view name);
    /// Parses on a thread of its own; nobody may read the document until the listener is called.
    Routine LoadAsync(std::string name, Listener listener);
    /// On a fault the records before it stay.
    bool Process_Parse(const std::string& text);
    void Unload() { GetList.clear(); }

    /// An empty element for a missing id or label.
    const XmlElement& Get(int id, std::string_view label) const;
    int GetInt(int id, std::string_view label) const { return Get(id, label).GetInt(); }
    float GetFloat(int id, std::string_view label) const { return Get(id, label).GetFloat(); }
    bool GetBool(int id, std::string_view label) const { return Get(id, label).GetBool(); }
    const std::string& GetString(int id, std::string_view label) const { return Get(id, label).GetString(); }
    const std::vector<float>& GetFloatValues(int id, std::string_view label) const {
        return Get(id, label).GetFloatValues();
    }
    const std::vector<std::string>& GetStringValues(int id, std::string_view label) const {
        return Get(id, label).GetStringValues();
    }

    /// By id, in reading order.
    OrderedMap<int, Record> GetList;
};

} // namespace corvane
