#pragma once

#include "platform/StoredSettings.h"

class QJsonObject;

/// Stored settings kept as one flat JSON object in a file that is replaced atomically: a save leaves either
/// the whole new file or the whole previous one, on a full disk too.
class SettingsFile : public StoredSettings {
public:
    /// Far above any real profile, which takes some kilobytes. A larger file is neither read nor written.
    static constexpr qint64 kLargestFile = qint64{16} << 20;

    /// Reads the file. One that cannot be read, or is larger than `kLargestFile`, is set aside under another
    /// name.
    explicit SettingsFile(QString path);

    static QJsonObject toJsonObject(const Entries& entries);

private:
    bool write(const Entries& entries) override;
    void setAside();

    QString path_;
    bool mayReplace_ = true;
};
