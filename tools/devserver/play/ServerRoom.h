#pragma once

#include "devserver/play/ServerSeat.h"
#include "engine/Component.h"
#include "table/rules/Shoe.h"

/// A table and its rounds. It deals from the moment a person has the table on screen until the last one
/// leaves.
class ServerRoom : public Component {
public:
    enum class Kind { Static, Tournament, Private };

    struct Setup {
        Kind kind;
        QString name;
        int index;
        Chips limit;
        QList<Chips> chips;
        /// The token of whoever created a private room.
        QString admin;
    };

    ServerRoom(Component* parent, Setup setup);

    ZoResponse::Room summary() const;
    qsizetype people() const;
    bool isFull() const { return people() == kSeatCount; }
    bool isAdmin(const Visitor& visitor);

    void join(Visitor& visitor);
    void leave(Visitor& visitor);

    /// Unseats whoever has the token and, unlike a leave, tells them so.
    void expel(const QString& token);
    void closeDown();

    void showTable(Visitor& visitor);
    void adoptReport(const Visitor& visitor);

    // What is late, unaffordable, over the limit or on no spot is ignored, without an echo.
    void bet(const Visitor& visitor, const QString& spot, Chips amount);
    void clear(const Visitor& visitor, const QString& spot);
    void clearAll(const Visitor& visitor);

    const Setup setup;

private:
    Routine dealRounds();
    void openRound();
    void placeBotBets();
    double revealCards();
    void payOut();

    void seat(const ZoResponse::ServerPlayer& player, Visitor* visitor);
    void unseat(const QString& token);
    void fillWithBots(qsizetype occupants);
    void stake(ServerSeat& seat, BetLine line, Chips amount);
    ServerSeat& seatOf(const Visitor& visitor);
    ZoResponse::TableInfo tableInfo() const;

    /// Sends the record under each of the names: nothing tells a 2D room from a 3D one.
    void broadcast(std::initializer_list<const char*> types, const auto& record) const;

    std::vector<ServerSeat> seats_;
    Shoe shoe_;
    RoutineHandle rounds_;
    bool canBet_ = false;
};
