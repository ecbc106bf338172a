#pragma once

#include "engine/Random.h"
#include "platform/Http.h"

#include <QStringList>

#include <nlohmann/json.hpp>

/// Spoils well-formed messages, reproducibly.
class Mutator {
public:
    using Json = nlohmann::ordered_json;

    explicit Mutator(quint64 seed) : random_(seed) {}

    template <class List>
    const auto& anyOf(const List& list)
    {
        return list[random_.range(0, static_cast<qint64>(list.size()))];
    }

    bool oneIn(int odds) { return random_.range(0, odds) == 0; }

    /// Anything from the message itself to garbage.
    QString mutate(const QString& message)
    {
        Json json = Json::parse(message.toStdString());
        while (!oneIn(3)) {
            const Json::json_pointer place = anyPlaceIn(json);
            if (oneIn(4) && json[place.parent_pointer()].is_object())
                json[place.parent_pointer()].erase(place.back());
            else
                json[place] = anyOf(json[place].is_string() && !oneIn(5) ? kOddTexts : kOddValues);
            if (json.empty())
                break;
        }
        QString text = QString::fromStdString(json.dump());
        if (oneIn(10))
            text[random_.range(0, text.size())] = QChar(static_cast<char16_t>(random_.range(1, 0x250)));
        return text;
    }

    /// A message that no reader may accept: cut short, or with a list of objects where a plain value belongs.
    QString corrupt(const QString& message)
    {
        if (oneIn(3))
            return message.left(random_.range(1, message.size()));
        Json json = Json::parse(message.toStdString());
        json[anyPlaceIn(json)] = Json::parse("[[{}]]");
        return QString::fromStdString(json.dump());
    }

    /// A message made hard on its reader: far too deep, with a text or a list far too long, or said twice.
    QString strain(const QString& message)
    {
        Json json = Json::parse(message.toStdString());
        if (json.empty())
            return message;
        const Json::json_pointer place = anyPlaceIn(json);
        switch (random_.range(0, 3)) {
        case 0: {
            json[place] = kMarker;
            const QString deep = QString(20'000, '[') + QString(20'000, ']');
            return QString::fromStdString(json.dump()).replace('"' + QString(kMarker) + '"', deep);
        }
        case 1:
            json[place] = std::string(random_.range(1, 200'000), 'W');
            return QString::fromStdString(json.dump());
        default:
            if (json[place].is_array() && !json[place].empty())
                json[place] = Json(random_.range(100, 5'000), json[place][0]);
            return QString::fromStdString(json.dump());
        }
    }

    /// What a web server that has gone wrong might answer to a request whose good reply is given: a spoiled
    /// reply, an error status, invalid bytes, a reply cut short, or the network error that a cut
    /// connection, a trickling reply or one without end all come to.
    HttpReply reply(const QString& good)
    {
        switch (random_.range(0, 10)) {
        case 0: return {.status = anyOf(kStatuses), .body = mutate(good).toUtf8()};
        case 1: return {.error = "Connection closed"};
        case 2: return {.status = 200, .body = good.toUtf8().left(random_.range(0, good.size()))};
        case 3: {
            QByteArray body = mutate(good).toUtf8();
            body.insert(random_.range(0, body.size()), anyOf(kInvalidBytes));
            return {.status = 200, .body = body};
        }
        case 4: return {.status = 200, .body = strain(good).toUtf8()};
        default: return {.status = 200, .body = mutate(good).toUtf8()};
        }
    }

    /// The same where the good reply is the bytes of a picture or a sound: those, spoilt or cut short, under
    /// an error status, or the network error.
    HttpReply bytesReply(const QByteArray& good)
    {
        switch (random_.range(0, 6)) {
        case 0: return {.status = anyOf(kStatuses), .body = good};
        case 1: return {.error = "Connection closed"};
        case 2: return {.status = 200, .body = good.left(random_.range(0, good.size()))};
        case 3: {
            QByteArray body = good;
            for (int spoilt = random_.range(1, 9); spoilt > 0; --spoilt)
                body[random_.range(0, body.size())] = static_cast<char>(random_.range(0, 256));
            return {.status = 200, .body = body};
        }
        default: return {.status = 200, .body = good};
        }
    }

private:
    static constexpr char kMarker[] = "@deep@";
    static inline const QList<int> kStatuses{201, 204, 301, 400, 404, 429, 500, 503};
    static inline const QList<QByteArray> kInvalidBytes{"\xFF", "\xC3\x28", "\xED\xA0\x80",
                                                        "\xF4\x90\x80\x80", "\xC0\xAF"};

    /// A plain value, or now and then the list or object that holds it.
    Json::json_pointer anyPlaceIn(const Json& json)
    {
        const Json flat = json.flatten();
        const Json::json_pointer leaf(
            std::next(flat.begin(), random_.range(0, static_cast<qint64>(flat.size()))).key());
        return oneIn(6) && !leaf.parent_pointer().empty() ? leaf.parent_pointer() : leaf;
    }

    static inline const Json kOddValues =
        Json::parse(R"([null, true, 0, -1, -2, 5, 17, 2147483647, -2147483648,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 1e300, 0.5, "7", [], {}, [1], [""], [{}]])");
    static inline const Json kOddTexts =
        Json::parse(R"(["", " ", "0", "-1", "7", "A", "00", "h0000", "x9", "bonus",
        "playerp", "playerp9", "9223372036854775807", "-9223372036854775808", "99999999999999999999", "%1 {0}",
        "<BACCARAT_BOT>", "<BACCARAT_BOT>-3", "<BACCARAT_BOT>99999999999", "<img src=x>", "{", "../..", "\u0000",
        "{\"TBetAmt\":1,\"TwinAmt\":9223372036854775807}", "9999-12-31T23:59:59"])");

    RandomSource random_;
};
