#pragma once

#include "network/wire/records.h"
#include "server/accounts/stored_data.h"

#include <nlohmann/json.hpp>

// Slow to compile: include it in the one .cpp file of a feature that saves data, never in a header.

/// Names the fields of a struct that are saved. A field that an older file lacks keeps its default.
#define STORED_FIELDS(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace corvane {

STORED_FIELDS(QV_ITEM, iasn, itemcode, duration, timeleft, enchant_grade, enchant_grade2, enchant_type, itemvalue,
              bulletmark, missionf)
STORED_FIELDS(QV_WARE, iwsn, iware)
STORED_FIELDS(QV_CHARACTER, ig_usn, exp, win, lose, kill, death, army, skin, equip_status, missionf)
STORED_FIELDS(QV_WEBITEM_DATA, item_code, item_timeleft, item_count)
STORED_FIELDS(QV_EMBLEM, define_id, check, timeleft, emblem_effect)
STORED_FIELDS(QV_TITLE, define_id, check, timeleft)
STORED_FIELDS(QV_MAILBOX, seq, other_nick, title, item_id, reg_date, end_date, item_count, message)

namespace server {

template <class T>
T& StoredData::Get() {
    Section& section = sections_[std::string(T::kKey)];
    if (!section.value) {
        section.value = std::make_shared<T>(section.json.empty() ? T{} : nlohmann::json::parse(section.json).get<T>());
        section.write = [](const void* value) {
            return nlohmann::json(*static_cast<const T*>(value))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        };
    }
    return *static_cast<T*>(section.value.get());
}

} // namespace server
} // namespace corvane
