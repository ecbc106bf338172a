#pragma once

#include <QMap>
#include <QString>

#include <variant>

/// A key-value store of texts and integers. Changes outlast the process only once they are saved.
class StoredSettings {
public:
    using Entries = QMap<QString, std::variant<QString, int>>;

    virtual ~StoredSettings() = default;

    /// An entry that is absent, or of the other kind, reads as the fallback.
    QString text(const QString& key, const QString& fallback = {}) const;
    int integer(const QString& key, int fallback = 0) const;

    void setText(const QString& key, const QString& value) { entries_[key] = value; }
    void setInteger(const QString& key, int value) { entries_[key] = value; }
    void setAll(const Entries& entries) { entries_.insert(entries); }

    /// Writes the entries to the device, unless it already holds them.
    void save();

protected:
    /// Starts from the entries that the device holds.
    void adopt(const Entries& entries);

    /// Replaces all that the device holds, or nothing. Returns whether it did.
    virtual bool write(const Entries& entries) = 0;

private:
    Entries entries_;
    Entries saved_;
};
