#pragma once

#include "platform/StoredSettings.h"

class QJsonObject;

/// Stored settings kept as one flat JSON object in a file that is replaced atomically.
class SettingsFile : public StoredSettings {
public:
    /// Reads the file. One that cannot be read is set aside under another name.
    explicit SettingsFile(QString path);

    static QJsonObject toJsonObject(const Entries& entries);

private:
    bool write(const Entries& entries) override;
    void setAside();

    QString path_;
    bool mayReplace_ = true;
};
