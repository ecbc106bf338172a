#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/// The gifts already paid that the server may still list, each with the account that was paid, for only
/// that account's own list can show that the server has taken a gift. Stored as "account:gift id"
/// entries separated by commas.
class PaidGifts {
public:
    struct Entry {
        QString account;
        QString giftId;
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

    void add(const QString& account, const QString& giftId);
    /// Says whether the gift was held.
    bool remove(const QString& giftId);

    /// The gifts of `account` among these that its own list, `listed`, no longer holds, which the server
    /// has therefore taken. Only gifts paid before the list was asked for may be judged by it.
    QStringList takenBy(const QString& account, const QSet<QString>& listed) const;

private:
    QList<Entry> entries_;
};
