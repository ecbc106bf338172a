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
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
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
    QSaveFile file(path_);
    const QByteArray json = QJsonDocument(toJsonObject(entries)).toJson();
    if (mayReplace_ && file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    qWarning("The settings could not be saved to %s: %s", qPrintable(path_), qPrintable(file.errorString()));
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
