/*
 * Writes flags and numbers as text and reads them back, giving an empty optional for a text that
 * does not parse, so that the caller can choose the default.
 */
#include "core/profile/StoredText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace StoredText {

QString write(bool flag)
{
    return flag ? "True" : "False";
}

QString write(int number)
{
    return QString::number(number);
}

QString write(qint64 number)
{
    return QString::number(number);
}

QString write(float number)
{
    // Unlike QString::number, this gives the shortest text that reads back as the same float.
    std::array<char, 32> text{};
    // The shortest form of a float fits in 32 characters. No terminator is written, so the length
    // comes from the end pointer.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), number);
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}

template <>
std::optional<bool> read(const QString& text)
{
    for (const bool flag : {true, false}) {
        // "TRUE" reads as true, but "1" gives nothing.
        if (text.compare(write(flag), Qt::CaseInsensitive) == 0)
            return flag;
    }
    return std::nullopt;
}

template <>
std::optional<int> read(const QString& text)
{
    bool ok = false;
    // A number beyond 32 bits fails too: "3000000000" gives nothing here but reads as a qint64.
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

template <>
std::optional<qint64> read(const QString& text)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

template <>
std::optional<float> read(const QString& text)
{
    bool ok = false;
    const float number = text.toFloat(&ok);
    // toFloat also accepts "inf" and "nan", which are turned away here.
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace StoredText
