#pragma once

#include "core/json/Record.h"

namespace storedtext {

template <typename T>
void cut(T& value)
{
    if constexpr (std::derived_from<T, QString>) {
        if (value.size() > ShownText::kLongest)
            value = ShownText::cut(std::move(value), ShownText::kLongest);
    } else if constexpr (records::Optional<T>) {
        if (value)
            cut(*value);
    } else if constexpr (records::List<T>) {
        for (auto& element : value)
            cut(element);
    } else if constexpr (records::Fields<T>) {
        value.visitFields([](std::string_view /*names*/, auto&... fields) {
            (cut(fields), ...);
            return true;
        });
    }
}

} // namespace storedtext

/// The record with every text in it, nested ones too, cut as the game cuts a text from outside: to
/// `ShownText::kLongest` characters. What a client sends is kept no longer than that, so that no stored
/// record, nor any list of them that the game is sent, outgrows the game's own, whatever one client uploads.
template <typename T>
T cutTexts(T record)
{
    storedtext::cut(record);
    return record;
}
