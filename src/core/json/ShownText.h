#pragma once

#include <QString>

#include <utility>

/// Text that strangers write and the game shows: a name, a room's name, a figure that is sent as text, a
/// message. Laying a text out takes time in proportion to its length, which they choose, so one is never
/// longer than `kLongest` characters: it is cut as it is read or made.
class ShownText : public QString {
public:
    static constexpr qsizetype kLongest = 2000;

    ShownText() = default;
    ShownText(const QString& text) : QString(cut(text, kLongest)) {}
    ShownText(QString&& text) : QString(cut(std::move(text), kLongest)) {}
    ShownText(const char* text) : ShownText(QString(text)) {}

    /// The first `longest` UTF-16 units of the text at most, never one half of a surrogate pair.
    static QString cut(QString text, qsizetype longest);
};
