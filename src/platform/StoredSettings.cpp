/*
 * Works on entries in memory, beside a copy of what the device was last known to hold. Comparing
 * the two lets save skip a needless write.
 */
#include "platform/StoredSettings.h"

namespace {

template <typename T>
T entryOr(const StoredSettings::Entries& entries, const QString& key, const T& fallback)
{
    const auto entry = entries.constFind(key);
    const T* value = entry == entries.cend() ? nullptr : std::get_if<T>(&*entry);
    return value ? *value : fallback;
}

} // namespace

QString StoredSettings::text(const QString& key, const QString& fallback) const
{
    return entryOr(entries_, key, fallback);
}

int StoredSettings::integer(const QString& key, int fallback) const
{
    return entryOr(entries_, key, fallback);
}

void StoredSettings::save()
{
    // After a failed write the copy stays as it was, so a later save tries again.
    if (entries_ != saved_ && write(entries_))
        saved_ = entries_;
}

void StoredSettings::adopt(const Entries& entries)
{
    entries_ = entries;
    saved_ = entries;
}
