#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

/// The ways in which a server can go wrong with one answer.
enum class Harm {
    None,
    Huge,
    Deep,
    LongText,
    InvalidBytes,
    Error,
    Trickle,
    Endless,
    CutShort,
    Repeated,
    OutOfOrder,
};

inline constexpr int kHarms = 11;

const char* nameOf(Harm harm);

/// How each harm is sized.
struct HarmSizes {
    /// Past the bound of the client, which should cut it.
    qsizetype huge = 0;
    /// Of nothing but brackets, within that bound.
    qsizetype deep = 0;
    qsizetype longText = 0;
};

/// A bare TCP server on this machine that answers whatever the game says with a good answer spoilt by
/// the next harm. The game's web requests and its socket each have one.
class HostilePeer {
public:
    /// `nextHarm` gives the harm for each answer in turn, told whether the answer is JSON.
    HostilePeer(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm);
    virtual ~HostilePeer();

    quint16 port() const { return server_.serverPort(); }

    /// How many answers each harm has spoilt.
    QList<int> harmed = QList<int>(kHarms, 0);

protected:
    struct Client;

    virtual void read(Client& client) = 0;

    /// Sends the answer, spoilt by the next harm. `wrap` makes the bytes on the wire of an answer.
    void answer(Client& client, const QByteArray& good,
                const std::function<QByteArray(const QByteArray&)>& wrap);

    /// An answer that tells of an error.
    virtual QByteArray errorAnswer() = 0;

    /// The start of an answer without end, and each of its pieces.
    virtual QByteArray endlessStart() = 0;
    virtual QByteArray endlessPiece() = 0;

    void hangUp(Client& client);

    HarmSizes sizes_;

private:
    void trickle(Client& client, QByteArray bytes);
    void pour(Client& client);

    std::function<Harm(bool isJson)> nextHarm_;
    /// Those whose sockets are open, and perhaps a few that have just closed.
    std::vector<std::unique_ptr<Client>> clients_;
    /// After the clients, so that their sockets go first.
    QTcpServer server_;
    /// Sent after the next answer.
    std::function<void()> held_;
};

/// Answers each web request once, with the good reply to its path.
class HostileWeb : public HostilePeer {
public:
    HostileWeb(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm,
               std::function<QByteArray(const QString&)> good);

private:
    void read(Client& client) override;
    QByteArray errorAnswer() override;
    QByteArray endlessStart() override;
    QByteArray endlessPiece() override;

    std::function<QByteArray(const QString&)> good_;
    int errors_ = 0;
};

/// A WebSocket server that answers each of the game's messages with the good answers to it, and pongs.
class HostileSocket : public HostilePeer {
public:
    HostileSocket(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm,
                  std::function<QList<QByteArray>(const QByteArray&)> good);

    /// Sends a message to the game of its own accord, on the latest connection.
    void push(const QByteArray& message);

    bool hasClient() const;

private:
    void read(Client& client) override;
    void send(Client& client, const QByteArray& message);
    QByteArray errorAnswer() override;
    QByteArray endlessStart() override;
    QByteArray endlessPiece() override;

    std::function<QList<QByteArray>(const QByteArray&)> good_;
    Client* latest_ = nullptr;
    QPointer<QTcpSocket> latestSocket_;
};
