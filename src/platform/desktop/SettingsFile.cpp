#include "platform/desktop/SettingsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace {

/// Leaves out what is neither a text nor a 32-bit integer, so that it reads as absent.
std::optional<StoredSettings::Entries> readEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SettingsFile::kLargestFile)
        return std::nullopt;
    // Read no further than the bound, whatever size the file claims.
    const QByteArray bytes = file.read(SettingsFile::kLargestFile + 1);
    if (bytes.size() > SettingsFile::kLargestFile)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;

    StoredSettings::Entries entries;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (entry->isString())
            entries[entry.key()] = entry->toString();
        else if (entry->isDouble() && entry->toDouble() == entry->toInt())
            entries[entry.key()] = entry->toInt();
    }
    return entries;
}

/// Replaces the file with the bytes, or leaves it as it was. Returns why it could not, if it could not.
std::optional<QString> replaceWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The bytes are buffered: a full disk shows only once they are flushed, and the commit alone would put
    // a short file in place of the previous one. A file that is not committed is removed.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.error() == QFileDevice::NoError;
    if (written && file.commit())
        return std::nullopt;
    return file.errorString();
}

} // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path))
{
    if (!QFile::exists(path_))
        return;
    if (const auto entries = readEntries(path_))
        adopt(*entries);
    else
        setAside();
}

bool SettingsFile::write(const Entries& entries)
{
    const QByteArray json = QJsonDocument(toJsonObject(entries)).toJson();
    const std::optional<QString> failure = !mayReplace_ ? "an unreadable file is in the way"
                                           : json.size() > kLargestFile
                                               ? "they are too large to be read again"
                                               : replaceWhole(path_, json);
    if (!failure)
        return true;
    qWarning("The settings could not be saved to %s: %s", qPrintable(path_), qPrintable(*failure));
    return false;
}

void SettingsFile::setAside()
{
    QString aside = path_ + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".unreadable" + QString::number(number);

    mayReplace_ = QFile::rename(path_, aside);
    qWarning("The settings could not be read; they are kept as %s", qPrintable(mayReplace_ ? aside : path_));
}

QJsonObject SettingsFile::toJsonObject(const Entries& entries)
{
    QJsonObject object;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        std::visit([&](const auto& value) { object.insert(entry.key(), value); }, *entry);
    return object;
}
