/*
 * Shortens text to a limit, giving up one more unit rather than splitting a surrogate pair.
 */
#include "core/json/ShownText.h"

QString ShownText::cut(QString text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    text.truncate(longest);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}
