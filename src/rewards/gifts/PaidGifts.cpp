/*
 * Keeps a list of paid gifts and turns it to and from one text. The add method looks through the
 * list first so that it never repeats a gift id, while fromText appends entries just as it reads
 * them. The account narrows takenBy, countOf and giftsOf, but holds and remove go by gift id
 * alone.
 */
#include "rewards/gifts/PaidGifts.h"

#include <algorithm>

namespace {

constexpr QChar kEntries = ',';
constexpr QChar kParts = ':';

} // namespace

PaidGifts PaidGifts::fromText(const QString& text)
{
    PaidGifts paid;
    for (const QString& entry : text.split(kEntries, Qt::SkipEmptyParts)) {
        // The gift id is the last part, so an account may hold the separator.
        const QString giftId = entry.section(kParts, -1);
        // An entry such as a:b:42 gives account a:b and gift 42, while a: has an empty last part
        // and is dropped.
        if (!giftId.isEmpty())
            paid.entries_.append({entry.section(kParts, 0, -2), giftId});
    }
    return paid;
}

QString PaidGifts::text() const
{
    QStringList parts;
    for (const Entry& entry : entries_)
        parts.append(entry.account + kParts + entry.giftId);
    return parts.join(kEntries);
}

bool PaidGifts::holds(const QString& giftId) const
{
    return std::ranges::any_of(entries_, [&giftId](const Entry& entry) { return entry.giftId == giftId; });
}

qsizetype PaidGifts::countOf(const QString& account) const
{
    return std::ranges::count_if(entries_,
                                 [&account](const Entry& entry) { return entry.account == account; });
}

QStringList PaidGifts::giftsOf(const QString& account) const
{
    QStringList gifts;
    for (const Entry& entry : entries_) {
        if (entry.account == account)
            gifts.append(entry.giftId);
    }
    return gifts;
}

// A gift already held keeps its first account, even when another is given.
void PaidGifts::add(const QString& account, const QString& giftId)
{
    if (!holds(giftId))
        entries_.append({account, giftId});
}

bool PaidGifts::remove(const QString& giftId)
{
    return entries_.removeIf([&giftId](const Entry& entry) { return entry.giftId == giftId; }) > 0;
}

// With gifts 1 and 2 held for the account and only 2 listed, the result is 1. The entries stay
// until remove is called.
QStringList PaidGifts::takenBy(const QString& account, const QSet<QString>& listed) const
{
    QStringList taken;
    for (const Entry& entry : entries_) {
        if (entry.account == account && !listed.contains(entry.giftId))
            taken.append(entry.giftId);
    }
    return taken;
}
