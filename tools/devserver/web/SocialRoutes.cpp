/*
 * Plays a small social network for the game: sign-in, the signed-in person, their friends and
 * their pictures. logIn() derives a person from the name and stores them, and later requests name
 * that person by access token. People live in the Database; pictures are drawn afresh for each
 * request.
 */
#include "devserver/web/Database.h"
#include "devserver/web/Routes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

struct Friends {
    QList<Person> data;
    RECORD(data)
};

QHttpServerResponse logIn(Database& database, const QHttpServerRequest& request)
{
    const QString provider = parameter(request, "provider");
    // Simplifying trims the name and collapses inner spaces, so " Noor  Castellan " signs in as
    // the same person as "Noor Castellan". A name of spaces alone becomes empty and is refused.
    const Person person = Person::named(parameter(request, "name").simplified(), provider);
    if (person.name.isEmpty())
        return Status::BadRequest;
    // Whoever signs in with another provider is nobody's friend here.
    if (provider.isEmpty())
        database.addPerson(person);
    return respond(person);
}

/// The stand-in has no secrets: a person's access token is their id.
QHttpServerResponse me(Database& database, const QHttpServerRequest& request)
{
    const auto person = database.person(parameter(request, "access_token"));
    return person ? respond(*person) : QHttpServerResponse(Status::Unauthorized);
}

// Everybody on the list is a friend of everybody else, so only the asker is taken out. The list
// holds just the latest people, as people() bounds it.
QHttpServerResponse friends(Database& database, const QHttpServerRequest& request)
{
    const QString id = parameter(request, "access_token");
    QList<Person> people = database.people();
    people.removeIf([&id](const Person& person) { return person.id == id; });
    return respond(Friends{people});
}

/// A head and shoulders in a colour of the id's own.
QHttpServerResponse picture(const QString& id)
{
    // A checksum of the id gives a hue from 0 to 359, so an id keeps its colour without anything
    // being stored.
    const int hue = qChecksum(id.toUtf8()) % 360;
    QLinearGradient backdrop(0, 0, 0, 200);
    backdrop.setStops({{0, QColor::fromHsv(hue, 130, 200)}, {1, QColor::fromHsv(hue, 200, 90)}});
    QImage image(200, 200, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.fillRect(image.rect(), backdrop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(hue, 25, 250));
        painter.drawEllipse(QPoint(100, 80), 36, 40);
        // Centred on the lower edge, so only the upper half shows, as shoulders that start at y =
        // 130, just below the head's end at 120.
        painter.drawEllipse(QPoint(100, 200), 72, 70);
    }
    QBuffer png;
    image.save(&png, "PNG");
    return QHttpServerResponse("image/png", png.data());
}

} // namespace

Routes socialRoutes(Database& db)
{
    constexpr auto get = QHttpServerRequest::Method::Get;
    return {
        {get, "/graph/login", [&db](auto& request, auto&) { return logIn(db, request); }},
        {get, "/graph/me", [&db](auto& request, auto&) { return me(db, request); }},
        {get, "/graph/me/friends", [&db](auto& request, auto&) { return friends(db, request); }},
        {get, "/graph/*/picture", [](auto&, auto& id) { return picture(id); }},
    };
}
