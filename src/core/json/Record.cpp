#include "core/json/Record.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace records {

namespace {

template <typename Integer>
bool readInteger(const Input& in, Integer& value)
{
    const bool fits = in.is_number_unsigned()
                          ? std::in_range<Integer>(in.get<quint64>())
                          : in.is_number_integer() && std::in_range<Integer>(in.get<qint64>());
    if (fits)
        value = in.get<Integer>();
    return fits;
}

/// Bytes pass through untouched, so that the parser sees, and refuses, invalid UTF-8.
QByteArray utf8Of(QAnyStringView text)
{
    return text.visit([](auto view) {
        if constexpr (std::same_as<decltype(view), QUtf8StringView>)
            return QByteArray::fromRawData(view.data(), view.size());
        else if constexpr (std::same_as<decltype(view), QStringView>)
            return view.toUtf8();
        else
            return view.toString().toUtf8();
    });
}

/// Builds the document as the library does, but stops at the first list or object nested deeper than any
/// message or stored record goes. Each level costs the library a value, so text of nothing but brackets,
/// as long as the socket allows, would otherwise cost more than a gigabyte. The library's parser callback
/// sees the depth as well, but at each close it searches the enclosing list for values that it dropped, which
/// makes a long list cost time in proportion to the square of its length.
class ShallowDocument : public nlohmann::detail::json_sax_dom_parser<Input> {
public:
    static constexpr std::size_t kDeepestNesting = 32;

    explicit ShallowDocument(Input& document) : json_sax_dom_parser(document, /*allow_exceptions=*/false) {}

    bool start_object(std::size_t size) { return deeper() && json_sax_dom_parser::start_object(size); }
    bool end_object() { return shallower() && json_sax_dom_parser::end_object(); }
    bool start_array(std::size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
    bool end_array() { return shallower() && json_sax_dom_parser::end_array(); }

private:
    bool deeper() { return ++depth_ <= kDeepestNesting; }
    bool shallower()
    {
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
};

} // namespace

std::string_view takeName(std::string_view& names)
{
    constexpr std::string_view separators = ", ";
    const std::string_view name = names.substr(0, names.find_first_of(separators));
    names.remove_prefix(std::min(names.find_first_not_of(separators, name.size()), names.size()));
    return name;
}

bool parse(QAnyStringView text, const std::function<bool(const Input&)>& reader)
{
    // The library parses and frees without recursion, and the nesting is shallow besides: readers may
    // recurse.
    const QByteArray bytes = utf8Of(text);
    Input document;
    ShallowDocument builder(document);
    return Input::sax_parse(bytes.cbegin(), bytes.cend(), &builder) && !builder.is_errored() &&
           reader(document);
}

bool isObject(const Input& in)
{
    return in.is_object();
}

const Input* findMember(const Input& in, std::string_view key)
{
    const auto member = in.find(key);
    return member == in.end() || member->is_null() ? nullptr : &*member;
}

bool readElements(const Input& in, const std::function<bool(const Input&)>& reader)
{
    return in.is_array() && std::all_of(in.begin(), in.end(), reader);
}

bool readScalar(const Input& in, QString& value)
{
    if (in.is_string())
        value = QString::fromStdString(in.get_ref<const std::string&>());
    return in.is_string();
}

bool readScalar(const Input& in, ShownText& value)
{
    if (!in.is_string())
        return false;
    // Only as many bytes are decoded as can make the characters kept, at three bytes each at most, and the
    // end moves back to the start of a character, so that none is decoded cut short.
    const std::string& text = in.get_ref<const std::string&>();
    std::size_t end = std::min<std::size_t>(text.size(), 3 * ShownText::kLongest);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    value = QString::fromUtf8(text.data(), qsizetype(end));
    return true;
}

bool readScalar(const Input& in, bool& value)
{
    if (in.is_boolean())
        value = in.get<bool>();
    return in.is_boolean();
}

bool readScalar(const Input& in, int& value)
{
    return readInteger(in, value);
}

bool readScalar(const Input& in, qint64& value)
{
    return readInteger(in, value);
}

bool readScalar(const Input& in, float& value)
{
    if (in.is_number())
        value = in.get<float>();
    return in.is_number();
}

bool readScalar(const Input& in, AnyList& /*value*/)
{
    return in.is_array();
}

bool isNull(const Input& in)
{
    return in.is_null();
}

QString print(const std::function<void(Output&)>& writer)
{
    Output document;
    writer(document);
    return QString::fromStdString(document.dump(-1, ' ', false, Output::error_handler_t::replace));
}

Output& addMember(Output& out, std::string_view key)
{
    return out[std::string(key)];
}

void beginList(Output& out)
{
    out = Output::array();
}

Output& addElement(Output& out)
{
    return out.emplace_back();
}

void writeScalar(Output& out, const QString& value)
{
    out = value.toStdString();
}

void writeScalar(Output& out, bool value)
{
    out = value;
}

void writeScalar(Output& out, int value)
{
    out = value;
}

void writeScalar(Output& out, qint64 value)
{
    out = value;
}

void writeScalar(Output& out, float value)
{
    out = value;
}

} // namespace records
