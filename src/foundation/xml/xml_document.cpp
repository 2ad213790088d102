/*
 * Turns an XML table into records that are looked up by id and label. Both ways of loading empty
 * the document, read the resource and pass its text to Process_Parse, one at once and one on
 * another thread. Each value is split and parsed as numbers when it is made, so the getters only
 * read. A failed lookup gives an empty element, whose getters return 0, false or empty text.
 */
#include "foundation/xml/xml_document.h"

#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/core/thread_task.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>

namespace corvane {
namespace {

// This is 2 to the power of 31, the first value above the int range; a float holds it exactly,
// which it cannot do for the largest int.
constexpr float kBeyondIntegers = 0x1p31f;

std::optional<std::string> ReadTable(std::string_view name) {
    return Resources::ReadText("XML/" + std::string{name}, ".xml", Need::Optional);
}

// Drops a namespace prefix: "x:ID" gives "ID".
std::string LocalName(const pugi::xml_node& element) {
    return Split(element.name(), ':').back();
}

std::string InnerText(const pugi::xml_node& element) {
    return pugi::xpath_query{"string(.)"}.evaluate_string(element);
}

/// Gives the record's id; 0 or less when it has no good one.
int ReadRecord(const pugi::xml_node& node, XmlDocument::Record& record) {
    int id = 0;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // A bad id ends the reading, since the caller drops such a record anyway. A good id is
        // also stored as a value like the others.
        if (LocalName(child) == XML::ID_TAG &&
            (id = ParseInt(InnerText(child)).value_or(XML::INVALID_ID)) <= XML::INVALID_ID)
            break;
        record[LocalName(child)] = XmlElement{InnerText(child)};
    }
    return id;
}

} // namespace

XmlElement::XmlElement(std::string text) : text_(std::move(text)) {
    if (!text_.empty())
        stringValues = Split(text_, XML::SPLIT_SEPARATOR);
    // "1;2.5" gives two numbers; "1;x" gives two strings and no numbers, since one bad part clears
    // them all.
    for (const std::string& part : stringValues) {
        const std::optional<float> number = ParseFloat(part);
        if (!number) {
            floatValues.clear();
            break;
        }
        floatValues.push_back(*number);
    }
}

int XmlElement::GetInt() const {
    // Converting a float outside the int range is undefined, so the range is checked first. NaN
    // fails both comparisons and gives 0 too.
    return GetFloat() >= -kBeyondIntegers && GetFloat() < kBeyondIntegers ? static_cast<int>(GetFloat()) : 0;
}

bool XmlElement::GetBool() const {
    return !stringValues.empty() && ToLower(stringValues.front()) != "false";
}

bool XmlDocument::Load(std::string_view name) {
    Unload();
    const std::optional<std::string> text = ReadTable(name);
    return text && Process_Parse(*text);
}

Routine XmlDocument::LoadAsync(std::string name, Listener listener) {
    Unload();
    bool succeeded = false;
    // The threaded task refers to locals of this routine, which stay alive while it is suspended.
    // The document itself must not move or go away before the routine ends.
    if (const std::optional<std::string> text = ReadTable(name))
        co_await WaitForThreadedTask([&] { succeeded = Process_Parse(*text); });
    listener(succeeded);
}

bool XmlDocument::Process_Parse(const std::string& text) {
    pugi::xml_document xml;
    if (!xml.load_buffer(text.data(), text.size()))
        return false;
    pugi::xpath_node_set nodes = xml.select_nodes(fmt::format("//{}", XML::NODE_TAG).c_str());
    // An XPath result has no guaranteed order; sorting puts the nodes in document order, which the
    // list then keeps.
    nodes.sort();
    for (const pugi::xpath_node& node : nodes) {
        Record record;
        const int id = ReadRecord(node.node(), record);
        // A repeated id fails the whole parse. A record without a good id is never stored, so it
        // cannot fail here and is just skipped.
        if (GetList.contains(id))
            return false;
        if (id > XML::INVALID_ID)
            GetList.Set(id, std::move(record));
    }
    return true;
}

const XmlElement& XmlDocument::Get(int id, std::string_view label) const {
    static const XmlElement emptyElement;
    const Record* record = GetList.Find(id);
    return record && record->contains(label) ? record->find(label)->second : emptyElement;
}

} // namespace corvane
