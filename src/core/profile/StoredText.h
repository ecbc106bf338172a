#pragma once

#include <QString>

#include <optional>

/// The text forms of flags and numbers, as the stored settings and the server hold them.
namespace StoredText {

/// "True" or "False".
QString write(bool flag);
QString write(int number);
QString write(qint64 number);
QString write(float number);

/// Gives nothing for a text that is not a T. Flags are read without regard to case.
template <typename T>
std::optional<T> read(const QString& text);

template <>
std::optional<bool> read(const QString& text);
template <>
std::optional<int> read(const QString& text);
template <>
std::optional<qint64> read(const QString& text);
template <>
std::optional<float> read(const QString& text);

} // namespace StoredText
