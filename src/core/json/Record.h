#pragma once

#include "core/json/ShownText.h"

#include <QAnyStringView>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// Lists a struct's fields once; `toJson` and `fromJson` use their names as keys, in this order.
/// A field is a QString, bool, integer, float, enum (a number), another record, or a list of these. An
/// `std::optional` of one of these tells a key that is missing or null, which it leaves empty, from any
/// value, such as an empty list; an `AnyList` is a list whose elements are not read.
///
///     struct Room {
///         QString name;
///         qint64 max_bet = 0;
///         RECORD(name, max_bet)
///     };
#define RECORD(...)                                                                                          \
    bool visitFields(auto visitor)                                                                           \
    {                                                                                                        \
        return visitor(#__VA_ARGS__, __VA_ARGS__);                                                           \
    }                                                                                                        \
    bool visitFields(auto visitor) const                                                                     \
    {                                                                                                        \
        return visitor(#__VA_ARGS__, __VA_ARGS__);                                                           \
    }

/// The same for a struct that extends the record `Base`, whose fields come first.
#define DERIVED_RECORD(Base, ...)                                                                            \
    bool visitFields(auto visitor)                                                                           \
    {                                                                                                        \
        return Base::visitFields(visitor) && visitor(#__VA_ARGS__, __VA_ARGS__);                             \
    }                                                                                                        \
    bool visitFields(auto visitor) const                                                                     \
    {                                                                                                        \
        return Base::visitFields(visitor) && visitor(#__VA_ARGS__, __VA_ARGS__);                             \
    }

/// A list of any elements, which are not read: a record that holds one tells only whether its key holds a
/// list. It is written as an empty one.
struct AnyList {};

/// The plumbing of `toJson` and `fromJson`. Only Record.cpp sees the JSON library, which is slow to compile.
namespace records {

using Input = nlohmann::json;
using Output = nlohmann::ordered_json;

template <typename T>
concept List = requires(T list)
{
    list.emplace_back();
};

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// Removes the first name from a comma-separated list and returns it.
std::string_view takeName(std::string_view& names);

bool parse(QAnyStringView text, const std::function<bool(const Input&)>& reader);
bool isObject(const Input& in);
/// Null when the key is missing or holds `null`.
const Input* findMember(const Input& in, std::string_view key);
bool readElements(const Input& in, const std::function<bool(const Input&)>& reader);
bool readScalar(const Input& in, QString& value);
bool readScalar(const Input& in, ShownText& value);
bool readScalar(const Input& in, bool& value);
bool readScalar(const Input& in, int& value);
bool readScalar(const Input& in, qint64& value);
bool readScalar(const Input& in, float& value);
bool readScalar(const Input& in, AnyList& value);
bool isNull(const Input& in);

QString print(const std::function<void(Output&)>& writer);
Output& addMember(Output& out, std::string_view key);
void beginList(Output& out);
Output& addElement(Output& out);
void writeScalar(Output& out, const QString& value);
void writeScalar(Output& out, bool value);
void writeScalar(Output& out, int value);
void writeScalar(Output& out, qint64 value);
void writeScalar(Output& out, float value);

template <typename T>
bool read(const Input& in, T& value);

template <typename T>
bool readMember(const Input& in, std::string_view key, T& field)
{
    const Input* member = findMember(in, key);
    return member == nullptr || read(*member, field);
}

template <typename T>
bool read(const Input& in, T& value)
{
    if constexpr (requires { readScalar(in, value); }) {
        return readScalar(in, value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool fits = readScalar(in, number) && std::in_range<std::underlying_type_t<T>>(number);
        value = static_cast<T>(number);
        return fits;
    } else if constexpr (Optional<T>) {
        if (isNull(in)) {
            value.reset();
            return true;
        }
        return read(in, value.emplace());
    } else if constexpr (List<T>) {
        value.clear();
        return readElements(in,
                            [&value](const Input& element) { return read(element, value.emplace_back()); });
    } else {
        return isObject(in) && value.visitFields([&in](std::string_view names, auto&... fields) {
            return (readMember(in, takeName(names), fields) && ...);
        });
    }
}

template <typename T>
concept Fields = requires(T record)
{
    record.visitFields([](std::string_view, auto&...) { return true; });
};

template <typename T>
void readLeniently(const Input& in, T& value);

template <typename T>
void readMemberLeniently(const Input& in, std::string_view key, T& field)
{
    if (const Input* member = findMember(in, key))
        readLeniently(*member, field);
}

/// A record is read member by member, down to its nested records; anything else, a list included, is
/// taken whole or not at all, since a list with a hole would shift the elements after it.
template <typename T>
void readLeniently(const Input& in, T& value)
{
    if constexpr (Fields<T>) {
        if (isObject(in)) {
            value.visitFields([&in](std::string_view names, auto&... fields) {
                (readMemberLeniently(in, takeName(names), fields), ...);
                return true;
            });
        }
    } else if (T candidate = value; read(in, candidate)) {
        value = std::move(candidate);
    }
}

template <typename T>
void write(Output& out, const T& value)
{
    if constexpr (Optional<T>) {
        // An empty one stays null.
        if (value)
            write(out, *value);
    } else if constexpr (std::same_as<T, AnyList>) {
        beginList(out);
    } else if constexpr (std::is_enum_v<T>) {
        writeScalar(out, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::derived_from<T, QString>) {
        writeScalar(out, value);
    } else if constexpr (List<T>) {
        beginList(out);
        for (const auto& element : value)
            write(addElement(out), element);
    } else {
        value.visitFields([&out](std::string_view names, const auto&... fields) {
            (write(addMember(out, takeName(names)), fields), ...);
            return true;
        });
    }
}

} // namespace records

/// Writes a record or a list as JSON: every field, in order, without blanks.
template <typename T>
QString toJson(const T& record)
{
    return records::print([&record](records::Output& out) { records::write(out, record); });
}

/// Reads a record or a list from text or UTF-8 bytes. Unknown keys are ignored, and a missing or null one
/// leaves the field's default. Gives nothing unless the whole text is JSON and every value fits its field.
template <typename T>
std::optional<T> fromJson(QAnyStringView text)
{
    T record{};
    if (!records::parse(text, [&record](const records::Input& in) { return records::read(in, record); }))
        return std::nullopt;
    return record;
}

/// Reads a record that the game stored itself, where one damaged value must not cost the others: a value
/// that does not fit its field leaves that field's default, as a missing or null key does, and the rest is
/// still read. Messages use `fromJson`, which refuses the whole text instead. Text that is not a JSON
/// object gives the default record.
template <typename T>
T fromStoredJson(QAnyStringView text)
{
    T record{};
    records::parse(text, [&record](const records::Input& in) {
        records::readLeniently(in, record);
        return true;
    });
    return record;
}
