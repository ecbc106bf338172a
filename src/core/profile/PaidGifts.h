#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/// The gifts already paid that the server may still list, each with the account that was paid, for only
/// that account's own list can show that the server has taken a gift. While no request of this device may
/// have taken the gift, an entry also keeps the chips that it paid: should a list then lack the gift,
/// another device has taken it, and the chips go back. A gift that is gone once a request may have taken
/// it, whose answer was lost, keeps its chips. Stored as "account:gift id" or "account:gift id=chips"
/// entries separated by commas.
class PaidGifts {
public:
    struct Entry {
        QString account;
        QString giftId;
        /// The chips to take back should another device have taken the gift; 0 once a request of this one
        /// may have.
        qint64 refundable = 0;
        bool operator==(const Entry&) const = default;
    };

    PaidGifts() = default;
    /// Entries without a gift id are dropped.
    static PaidGifts fromText(const QString& text);
    QString text() const;

    const QList<Entry>& entries() const { return entries_; }
    bool holds(const QString& giftId) const;
    /// How many of the account's gifts are still waiting.
    qsizetype countOf(const QString& account) const;
    QStringList giftsOf(const QString& account) const;

    void add(const QString& account, const QString& giftId, qint64 refundable = 0);
    /// Notes that a request to take the gift leaves, and gives the chips that could be taken back until
    /// then.
    qint64 markAsked(const QString& giftId);
    /// Keeps no gift's chips: none can be taken back any more.
    void forgetRefunds();
    qint64 refundableOf(const QString& giftId) const;
    QString accountOf(const QString& giftId) const;
    /// Says whether the gift was held.
    bool remove(const QString& giftId);

    /// The gifts of `account` among these that its own list, `listed`, no longer holds, which the server
    /// has therefore taken. Only gifts paid before the list was asked for may be judged by it.
    QStringList takenBy(const QString& account, const QSet<QString>& listed) const;

private:
    const Entry* find(const QString& giftId) const;

    QList<Entry> entries_;
};
