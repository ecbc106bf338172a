/*
 * Runs local servers that take a good reply, damage it in a chosen way and send it, to test how a
 * client copes. Received bytes gather per connection until read() finds a whole request or
 * message; it then hands each good reply to answer(), with a function that wraps it for HTTP or
 * WebSocket. answer() asks for the next harm, counts it and writes the result, while slow and
 * unending replies go on from timers. Reading and timers depend on a running Qt event loop.
 */
#include "app/HostilePeer.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

// pour() adds this amount to its count for each piece, so every endlessPiece() must carry exactly
// this many payload bytes.
constexpr qsizetype kPiece = 64 << 10;
/// Even without end, an answer stops somewhere, so that a game that never cuts it fails rather than
/// takes the machine down.
constexpr qint64 kMostPoured = qint64{3} << 30;

/// Puts the bytes just inside the answer's first object.
QByteArray withMember(QByteArray json, const QByteArray& member)
{
    // With the member "x":[[ the answer {"a":1} becomes {"x":[[,"a":1}. An answer without a brace
    // comes back unchanged.
    const qsizetype brace = json.indexOf('{');
    return brace < 0 ? json : json.insert(brace + 1, member + ",");
}

/// Puts the bytes at the start of the answer's first text value.
QByteArray intoFirstText(QByteArray json, const QByteArray& bytes)
{
    // The pattern is the quote ending a key, the colon and the quote opening the value, so adding
    // 3 lands on the value's first character. In {"type":"ok"} it is found at 6 and the bytes go
    // in at 9. A space after the colon prevents a match.
    const qsizetype value = json.indexOf("\":\"");
    return value < 0 ? json : json.insert(value + 3, bytes);
}

// Builds an unmasked frame, as a WebSocket server sends it. The length takes one byte below 126,
// two more after the marker 126 up to 65535, and eight more after 127 beyond that, highest byte
// first. A final text frame of 300 bytes starts 0x81, 126, 0x01, 0x2C.
QByteArray frame(quint8 opcode, const QByteArray& payload, bool isLast = true)
{
    QByteArray bytes(1, static_cast<char>((isLast ? 0x80 : 0) | opcode));
    if (payload.size() < 126) {
        bytes += static_cast<char>(payload.size());
    } else if (payload.size() <= 0xFFFF) {
        bytes += static_cast<char>(126);
        bytes += static_cast<char>(payload.size() >> 8);
        bytes += static_cast<char>(payload.size() & 0xFF);
    } else {
        bytes += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>((quint64(payload.size()) >> shift) & 0xFF);
    }
    return bytes + payload;
}

} // namespace

const char* nameOf(Harm harm)
{
    // Indexed by the enum's value, so the names must stay in the order of Harm.
    static constexpr const char* kNames[kHarms] = {"none",          "huge",     "deep",        "long text",
                                                   "invalid bytes", "error",    "trickle",     "endless",
                                                   "cut short",     "repeated", "out of order"};
    return kNames[static_cast<int>(harm)];
}

struct HostilePeer::Client {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    // For the web server, the request has been taken up for its one answer; for the socket server,
    // the handshake is done.
    bool isGreeted = false;
    // Joins the payloads of a fragmented message until its last frame arrives.
    QByteArray message;
    qint64 poured = 0;

    // Also false while the socket is closing, so the timers stop writing after hangUp().
    bool isAlive() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
};

HostilePeer::HostilePeer(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm)
    : sizes_(sizes), nextHarm_(std::move(nextHarm))
{
    // Without a port given, the system picks a free one, which port() reports.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // A client goes with its socket once it has hung up, so that a long run keeps only open ones.
            std::erase_if(clients_, [](const std::unique_ptr<Client>& client) { return !client->socket; });
            // Each Client has its own heap allocation, so the references held by the handlers and
            // timers stay valid when the vector grows or drops other clients.
            Client& client = *clients_.emplace_back(std::make_unique<Client>());
            client.socket = socket;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, &client] {
                client.buffer += client.socket->readAll();
                read(client);
            });
        }
    });
}

// Defined here because destroying the clients needs the full definition of Client.
HostilePeer::~HostilePeer() = default;

void HostilePeer::answer(Client& client, const QByteArray& good,
                         const std::function<QByteArray(const QByteArray&)>& wrap)
{
    const Harm harm = nextHarm_(good.startsWith('{') || good.startsWith('['));
    ++harmed[static_cast<int>(harm)];
    // Taken out before the switch, so that a second OutOfOrder can store its answer without losing
    // the first. If A is held and B goes out whole, the order sent is B, A. If B is held too, A
    // goes out now and B waits for the next answer, on whichever connection that comes.
    const std::function<void()> held = std::exchange(held_, {});
    QTcpSocket& socket = *client.socket;
    switch (harm) {
    case Harm::None: socket.write(wrap(good)); break;
    // The padding is added before wrapping, so the declared length covers it and a JSON answer
    // still parses.
    case Harm::Huge: socket.write(wrap(good + QByteArray(sizes_.huge, ' '))); break;
    case Harm::Deep:
        // Never closed, as a parser that keeps every level open meets it.
        socket.write(wrap(withMember(good, "\"x\":" + QByteArray(sizes_.deep, '['))));
        break;
    case Harm::LongText: socket.write(wrap(intoFirstText(good, QByteArray(sizes_.longText, 'W')))); break;
    case Harm::InvalidBytes: socket.write(wrap(intoFirstText(good, "\xFF\xC3\x28\xED\xA0\x80"))); break;
    case Harm::Error: socket.write(errorAnswer()); break;
    case Harm::Trickle: trickle(client, wrap(good)); break;
    case Harm::Endless:
        socket.write(endlessStart());
        pour(client);
        break;
    case Harm::CutShort: {
        // Halved after wrapping, so the declared length promises more bytes than arrive.
        const QByteArray bytes = wrap(good);
        socket.write(bytes.left(bytes.size() / 2));
        hangUp(client);
        break;
    }
    case Harm::Repeated: socket.write(wrap(good) + wrap(good)); break;
    case Harm::OutOfOrder:
        // Captures the socket pointer and the bytes rather than the Client, which may have been
        // erased by the time this runs.
        held_ = [socket = client.socket, bytes = wrap(good)] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(bytes);
        };
        break;
    }
    if (held)
        held();
}

void HostilePeer::hangUp(Client& client)
{
    // disconnectFromHost() first sends what is still queued, so half an answer or a closing frame
    // written just before gets out.
    if (client.socket)
        client.socket->disconnectFromHost();
}

void HostilePeer::trickle(Client& client, QByteArray bytes)
{
    // A web reply's head comes at once, so that only the limit on the whole transfer can end the wait.
    if (bytes.startsWith("HTTP/")) {
        const qsizetype body = bytes.indexOf("\r\n\r\n") + 4;
        client.socket->write(bytes.left(body));
        bytes.remove(0, body);
    }
    // As a child of the socket the timer goes with it, so it cannot fire for a Client that has
    // been erased.
    auto* timer = new QTimer(client.socket);
    QObject::connect(timer, &QTimer::timeout, timer, [&client, timer, bytes]() mutable {
        if (!client.isAlive() || bytes.isEmpty())
            return timer->deleteLater();
        client.socket->write(bytes.left(1));
        bytes.remove(0, 1);
    });
    // The gaps stay well under the test's silence limit of 300 ms, while a body of 30 bytes takes
    // 1.2 seconds and so passes its overall limit of 800 ms.
    timer->start(40);
}

void HostilePeer::pour(Client& client)
{
    auto* timer = new QTimer(client.socket);
    QObject::connect(timer, &QTimer::timeout, timer, [this, &client, timer] {
        if (!client.isAlive() || client.poured >= kMostPoured)
            return timer->deleteLater();
        // Tops up only while less than 256 KiB is unsent. Without this bound, the queue for a slow
        // reader would grow in this process, whose peak memory the test measures.
        while (client.socket->bytesToWrite() < 4 * kPiece && client.poured < kMostPoured) {
            client.socket->write(endlessPiece());
            client.poured += kPiece;
        }
    });
    timer->start(1);
}

HostileWeb::HostileWeb(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm,
                       std::function<QByteArray(const QString&)> good)
    : HostilePeer(sizes, std::move(nextHarm)), good_(std::move(good))
{
}

// Answers once per connection, when the head and the whole body have arrived; until then it
// returns and tries again on the next bytes.
void HostileWeb::read(Client& client)
{
    const qsizetype headEnd = client.buffer.indexOf("\r\n\r\n");
    if (client.isGreeted || headEnd < 0)
        return;
    // Lowered only for finding the header, whose name may come in any case. The path below is
    // taken from the untouched buffer.
    const QByteArray head = client.buffer.left(headEnd).toLower();
    const qsizetype length = head.indexOf("content-length:");
    // 15 is the length of "content-length:". Without that header the body counts as empty. With
    // the head ending at 60 and a length of 10, the request is whole at 74 bytes, the blank line's
    // 4 included.
    const qsizetype bodySize =
        length < 0 ? 0
                   : head.mid(length + 15, head.indexOf("\r\n", length) - length - 15).trimmed().toLongLong();
    if (client.buffer.size() < headEnd + 4 + bodySize)
        return;
    client.isGreeted = true;
    const QString path = QString::fromUtf8(client.buffer.left(headEnd).split(' ').value(1));
    answer(client, good_(path), [](const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    });
}

QByteArray HostileWeb::errorAnswer()
{
    static const QList<QByteArray> kStatuses{"404 Not Found", "500 Internal Server Error", "503 Busy"};
    const QByteArray body = R"({"message":"no","success":false})";
    return "HTTP/1.1 " + kStatuses[errors_++ % kStatuses.size()] +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray HostileWeb::endlessStart()
{
    // Gives no Content-Length and announces a close, so the body lasts until the connection ends.
    // The text value is left open, and the pieces carry on inside it.
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"message\":\"";
}

QByteArray HostileWeb::endlessPiece()
{
    return QByteArray(kPiece, 'W');
}

HostileSocket::HostileSocket(HarmSizes sizes, std::function<Harm(bool isJson)> nextHarm,
                             std::function<QList<QByteArray>(const QByteArray&)> good)
    : HostilePeer(sizes, std::move(nextHarm)), good_(std::move(good))
{
}

// latestSocket_ must be tested first, because latest_ is a plain pointer that does not clear
// itself when its Client is erased.
bool HostileSocket::hasClient() const
{
    // The client is gone once its socket is.
    return latestSocket_ && latest_->isAlive() && latest_->isGreeted;
}

// Without a greeted client the message is dropped. Otherwise it goes through answer() like a
// reply, so it uses up a harm and can release a held answer.
void HostileSocket::push(const QByteArray& message)
{
    if (hasClient())
        send(*latest_, message);
}

void HostileSocket::send(Client& client, const QByteArray& message)
{
    answer(client, message, [](const QByteArray& text) { return frame(0x1, text); });
}

// Completes the handshake first, then takes whole frames off the buffer until too few bytes
// remain. An incomplete frame stays untouched and is parsed from its start at the next read.
void HostileSocket::read(Client& client)
{
    if (!client.isGreeted) {
        const qsizetype headEnd = client.buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        QByteArray key;
        for (const QByteArray& line : client.buffer.left(headEnd).split('\n')) {
            // Splitting at line feeds leaves a carriage return at the end of the key, which
            // trimmed() removes; left in, it would change the hash.
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(18).trimmed();
        }
        // The protocol has the server prove that it read the key: SHA-1 over the key and a fixed
        // suffix, sent as Base64 of the raw digest. A client rejects the connection if it differs.
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                .toBase64();
        client.socket->write(
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            accept + "\r\n\r\n");
        // Bytes after the head are kept, since they already belong to the first frame.
        client.buffer.remove(0, headEnd + 4);
        client.isGreeted = true;
        latest_ = &client;
        latestSocket_ = client.socket;
    }

    // The game's frames are masked, and never over a few kilobytes.
    for (;;) {
        // Fetched anew each round, because removing a frame can move the buffer's data.
        const auto* bytes = reinterpret_cast<const uchar*>(client.buffer.constData());
        if (client.buffer.size() < 2)
            return;
        qsizetype offset = 2;
        // The low seven bits are the length itself or a marker for a longer field. For a masked
        // frame with marker 126 and the bytes 0x01 0x2C, the size is 300, the mask starts at 4,
        // the payload at 8, and the frame is whole at 308 bytes.
        quint64 size = bytes[1] & 0x7F;
        if (size == 126) {
            if (client.buffer.size() < 4)
                return;
            size = qFromBigEndian<quint16>(bytes + 2);
            offset = 4;
        } else if (size == 127) {
            if (client.buffer.size() < 10)
                return;
            size = qFromBigEndian<quint64>(bytes + 2);
            offset = 10;
        }
        const bool isMasked = (bytes[1] & 0x80) != 0;
        const qsizetype start = offset + (isMasked ? 4 : 0);
        if (client.buffer.size() < start + static_cast<qsizetype>(size))
            return;
        QByteArray payload = client.buffer.mid(start, static_cast<qsizetype>(size));
        if (isMasked) {
            // The four mask bytes sit just before the payload and repeat along it.
            for (qsizetype at = 0; at < payload.size(); ++at)
                payload[at] = static_cast<char>(payload[at] ^ bytes[offset + at % 4]);
        }
        const quint8 opcode = bytes[0] & 0x0F;
        const bool isLast = (bytes[0] & 0x80) != 0;
        // Comes after the opcode and final flag are read, since bytes points into this buffer.
        client.buffer.remove(0, start + static_cast<qsizetype>(size));

        // Pings and closes are answered directly, outside answer(), so they use up no harm.
        if (opcode == 0x9) {
            client.socket->write(frame(0xA, payload));
        } else if (opcode == 0x8) {
            client.socket->write(frame(0x8, payload));
            return hangUp(client);
        } else if (opcode <= 0x2) {
            // Continuation, text and binary frames all add to the same message. Other opcodes,
            // such as a pong, are skipped.
            client.message += payload;
            if (isLast) {
                const QByteArray message = std::exchange(client.message, {});
                // Drops the five characters of a trailing "<EOF>", so good_ gets the message
                // without its end marker.
                for (const QByteArray& reply : good_(message.chopped(message.endsWith("<EOF>") ? 5 : 0)))
                    send(client, reply);
            }
        }
        // A reply cut short has hung up by now, so frames still in the buffer are left unread.
        if (!client.isAlive())
            return;
    }
}

QByteArray HostileSocket::errorAnswer()
{
    // Closing, with "internal error".
    return frame(0x8, QByteArray("\x03\xF3", 2) + "server error");
}

QByteArray HostileSocket::endlessStart()
{
    // Neither this frame nor the continuation pieces that follow are marked last, so the client
    // never sees the message end.
    return frame(0x1, R"({"type":"valid_info","x":")", /*isLast=*/false);
}

QByteArray HostileSocket::endlessPiece()
{
    return frame(0x0, QByteArray(kPiece, 'W'), /*isLast=*/false);
}
