/*
 * Keeps the list of paid gifts, each with its account and the chips still refundable, and converts
 * it to and from one line of text. Gift ids are the key: adding refuses an id already held,
 * whichever account it belongs to, and the lookups by id share one search. A refundable amount is
 * never negative, and it is handed out once, then zeroed.
 */
#include "core/profile/PaidGifts.h"

#include <algorithm>
#include <utility>

namespace {

// The separators are not escaped, so an account must not contain a comma, nor a gift id any of the
// three, for an entry to read back as it was written.
constexpr QChar kEntries = ',';
constexpr QChar kParts = ':';
constexpr QChar kChips = '=';

} // namespace

PaidGifts PaidGifts::fromText(const QString& text)
{
    PaidGifts paid;
    for (const QString& entry : text.split(kEntries, Qt::SkipEmptyParts)) {
        // The gift id is the last part, so an account may hold the separator.
        const QString last = entry.section(kParts, -1);
        // For "a:b:g7=500" the last part is "g7=500", which gives id "g7", account "a:b" and 500
        // refundable. Without "=", the amount is empty and reads as 0, as does one that is not a
        // number.
        const QString giftId = last.section(kChips, 0, 0);
        if (!giftId.isEmpty())
            paid.entries_.append({entry.section(kParts, 0, -2), giftId,
                                  std::max<qint64>(last.section(kChips, 1).toLongLong(), 0)});
    }
    return paid;
}

QString PaidGifts::text() const
{
    QStringList parts;
    // An entry with nothing to refund is written without "=", which `fromText` reads back as 0.
    for (const Entry& entry : entries_)
        parts.append(entry.account + kParts + entry.giftId +
                     (entry.refundable > 0 ? kChips + QString::number(entry.refundable) : QString()));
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

void PaidGifts::add(const QString& account, const QString& giftId, qint64 refundable)
{
    // A repeated id changes nothing: the first entry keeps its account and its refundable amount.
    if (!holds(giftId))
        entries_.append({account, giftId, std::max<qint64>(refundable, 0)});
}

qint64 PaidGifts::markAsked(const QString& giftId)
{
    qint64 refundable = 0;
    for (Entry& entry : entries_) {
        // The exchange empties the amount as it is read, so asking a second time for the same gift
        // gives 0. The entry itself stays, and `holds` still finds it.
        if (entry.giftId == giftId)
            refundable = std::exchange(entry.refundable, 0);
    }
    return refundable;
}

void PaidGifts::forgetRefunds()
{
    for (Entry& entry : entries_)
        entry.refundable = 0;
}

const PaidGifts::Entry* PaidGifts::find(const QString& giftId) const
{
    const auto entry = std::ranges::find_if(
        entries_, [&giftId](const Entry& candidate) { return candidate.giftId == giftId; });
    // The pointer leads into `entries_`, so it must not be kept across a change to the list.
    return entry == entries_.end() ? nullptr : &*entry;
}

qint64 PaidGifts::refundableOf(const QString& giftId) const
{
    const Entry* entry = find(giftId);
    return entry ? entry->refundable : 0;
}

QString PaidGifts::accountOf(const QString& giftId) const
{
    const Entry* entry = find(giftId);
    return entry ? entry->account : QString();
}

bool PaidGifts::remove(const QString& giftId)
{
    return entries_.removeIf([&giftId](const Entry& entry) { return entry.giftId == giftId; }) > 0;
}

QStringList PaidGifts::takenBy(const QString& account, const QSet<QString>& listed) const
{
    QStringList taken;
    for (const Entry& entry : entries_) {
        // With g1 and g2 held for the account and only g2 listed, the result is g1. An empty
        // `listed` gives all of the account's gifts.
        if (entry.account == account && !listed.contains(entry.giftId))
            taken.append(entry.giftId);
    }
    return taken;
}
