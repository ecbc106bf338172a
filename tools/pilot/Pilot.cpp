/*
 * Turns a line of text into calls on the running game and a JSON answer. `answer` takes off a
 * leading "try" and passes the line to `execute`, which finds the method for the first word in a
 * table. The methods add to `answer_` or throw a `CommandError`, which `answer` turns into an
 * error reply. Commands that wait give the stepper a condition and a limit; those that look or
 * touch go through the screen. Meanwhile the journal's listener gathers entries in `events_`.
 */
#include "pilot/Pilot.h"

#include "core/profile/ProfileKeys.h"
#include "engine/Engine.h"
#include "engine/Journal.h"
#include "pilot/CommandError.h"
#include "pilot/SwitchedNetwork.h"
#include "platform/desktop/SettingsFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QQuickWindow>
#include <QScreen>

namespace {

/// The first word of a text, and the rest.
std::pair<QString, QString> split(const QString& text)
{
    // Only the first space divides: "until 5 Place bets" gives "until" and "5 Place bets", which
    // `until` splits once more. Without a space the rest is empty.
    return {text.section(' ', 0, 0), text.section(' ', 1)};
}

double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw CommandError{"not a number: " + text};
    return value;
}

double duration(const QString& text)
{
    if (number(text) < 0)
        throw CommandError{"not a duration: " + text};
    return number(text);
}

QJsonObject liveProfile()
{
    return SettingsFile::toJsonObject(ProfileKeys::entries());
}

/// From the screen if the window fits on it: on a software renderer, the window's own read-back loses
/// the multisampling.
QImage photograph(QQuickWindow& window)
{
    if (!window.screen()->geometry().contains(window.geometry()))
        return window.grabWindow();
    // Pilots that share a display take turns at being on top.
    QLockFile turn(QDir::temp().filePath("zendral-shot" + qEnvironmentVariable("DISPLAY").replace('/', '-')));
    // Waits for any other pilot on this display. The lock is released on return, after the screen
    // has been read; earlier, another window could be raised over this one.
    turn.lock();
    window.raise();
    Stepper::draw(window);
    const QImage picture = window.screen()->grabWindow(window.winId()).toImage();
    return picture.isNull() ? window.grabWindow() : picture;
}

} // namespace

Pilot::Pilot(Engine& engine, QQuickWindow& window, ManualClock& clock, SwitchedNetwork& network)
    : engine_(engine), window_(window), clock_(clock), network_(network), screen_(window),
      stepper_(engine, window)
{
    Journal::listen([this](Journal::Kind kind, const QString& text) {
        events_.append(QJsonObject{{"kind", Journal::nameOf(kind)}, {"text", text}});
    });
    // With `stepper_` as its context, the connection ends when that member is destroyed, so the
    // lambda cannot run on a dead pilot.
    QObject::connect(&engine_, &Engine::quitRequested, &stepper_, [this] { quit_ = true; });
    engine_.runFrame(0);
}

Pilot::~Pilot()
{
    // The listener holds `this`, so it is replaced before the members it writes to are destroyed.
    Journal::listen({});
}

QJsonObject Pilot::answer(const QString& line)
{
    const auto [verb, rest] = split(line);
    const bool mayFail = verb == "try";
    Stepper::handleEvents();
    try {
        // Starts afresh for each line, so that nothing from the previous answer stays in this one.
        answer_ = {{"ok", true}};
        execute(mayFail ? rest : line);
        return answer_;
    } catch (const CommandError& error) {
        // Once set, the flag stays set. A failed "try tap ok" still answers with the error but
        // leaves the flag as it was.
        failed_ = failed_ || !mayFail;
        return {{"ok", false}, {"error", error.reason}};
    }
}

void Pilot::execute(const QString& line)
{
    static const QHash<QString, void (Pilot::*)(const QString&)> commands{
        {"run", &Pilot::run},         {"speed", &Pilot::speed},   {"until", &Pilot::until},
        {"await", &Pilot::await},     {"home", &Pilot::home},     {"look", &Pilot::look},
        {"tap", &Pilot::tap},         {"type", &Pilot::type},     {"back", &Pilot::back},
        {"pause", &Pilot::pause},     {"resume", &Pilot::resume}, {"network", &Pilot::network},
        {"skip", &Pilot::skip},       {"shot", &Pilot::shot},     {"not", &Pilot::negate},
        {"profile", &Pilot::profile}, {"expect", &Pilot::expect}, {"events", &Pilot::events},
    };
    const auto [verb, argument] = split(line);
    // Looking up a missing word would give a null member pointer, so unknown commands must be
    // turned away before the call below.
    if (!commands.contains(verb))
        throw CommandError{"unknown command: " + verb};
    (this->*commands[verb])(argument);
}

void Pilot::run(const QString& seconds)
{
    stepper_.play(duration(seconds));
}

void Pilot::speed(const QString& cap)
{
    // "max" is passed on as 0, so a typed 0 is refused along with negative numbers.
    if (cap != "max" && number(cap) <= 0)
        throw CommandError{"not a speed: " + cap};
    stepper_.setSpeed(cap == "max" ? 0 : number(cap));
}

void Pilot::until(const QString& secondsAndText)
{
    const auto [seconds, text] = split(secondsAndText);
    // Any text that contains the words will do, with case respected: "Win" is found in "Winner"
    // but not in "window".
    const auto isShown = [this, text = text] { return !screen_.texts().filter(text).isEmpty(); };
    if (!stepper_.play(duration(seconds), isShown))
        throw CommandError{QString("no text contains \"%1\" after %2 s").arg(text, seconds)};
}

void Pilot::await(const QString& secondsAndName)
{
    const auto [seconds, name] = split(secondsAndName);
    // The name may be a scene's or a control's; whichever comes first ends the wait.
    const auto isThere = [this, name = name] {
        return engine_.scenes().name() == name || screen_.canTap(name);
    };
    if (!stepper_.play(duration(seconds), isThere))
        throw CommandError{QString("%1 is not there after %2 s").arg(name, seconds)};
}

void Pilot::home(const QString&)
{
    // The check also acts: each time it runs, it taps away whatever stands before the home screen.
    // It uses `screen_.tap` and not the `tap` command, which would step the stepper from within
    // its own check.
    const auto isHome = [this] {
        for (const char* obstacle : {"ok", "no", "guest"}) {
            if (screen_.canTap(obstacle))
                screen_.tap(obstacle);
        }
        return screen_.canTap("singleplayer");
    };
    if (!stepper_.play(30, isHome))
        throw CommandError{"the home screen did not come"};
}

void Pilot::look(const QString&)
{
    QJsonArray controls;
    for (const auto& [name, area] : screen_.controls()) {
        controls.append(QJsonObject{{"name", name},
                                    {"x", qRound(area.x())},
                                    {"y", qRound(area.y())},
                                    {"width", qRound(area.width())},
                                    {"height", qRound(area.height())}});
    }
    answer_["scene"] = engine_.scenes().name();
    answer_["texts"] = QJsonArray::fromStringList(screen_.texts());
    answer_["controls"] = controls;
    // Without a visible item that has this property, the value is invalid and the list comes out
    // empty.
    answer_["cards"] = QJsonArray::fromStringList(screen_.viewProperty("faceUpCards").value<QStringList>());
}

void Pilot::tap(const QString& name)
{
    screen_.tap(name);
    // A tap that cannot be made throws first, so no step is taken for it.
    stepper_.step();
}

void Pilot::type(const QString& text)
{
    screen_.type(text);
}

void Pilot::back(const QString&)
{
    screen_.pressBack();
    stepper_.step();
}

void Pilot::pause(const QString&)
{
    engine_.pause();
}

void Pilot::resume(const QString&)
{
    engine_.resume();
}

void Pilot::network(const QString& state)
{
    // Checked strictly, since the comparison below would take any misspelt word for "off".
    if (state != "on" && state != "off")
        throw CommandError{"the network is on or off, not " + state};
    network_.reachable = state == "on";
}

void Pilot::skip(const QString& seconds)
{
    clock_.skip(number(seconds));
}

void Pilot::profile(const QString&)
{
    answer_["profile"] = liveProfile();
}

void Pilot::expect(const QString& keyAndValue)
{
    const auto [key, expected] = split(keyAndValue);
    // Values are compared as text: true matches "true" and the number 1500 matches "1500". The key
    // ends at the first space, while the expected value may contain spaces.
    const QJsonValue value = liveProfile().value(key);
    if (value.isUndefined())
        throw CommandError{"the profile has no key " + key};
    if (const QString actual = value.toVariant().toString(); actual != expected)
        throw CommandError{QString("%1 is \"%2\"").arg(key, actual)};
}

void Pilot::events(const QString&)
{
    // Takes the entries and leaves an empty list, so each is reported by one `events` command and
    // the next starts where this one ended.
    answer_["events"] = std::exchange(events_, {});
}

void Pilot::shot(const QString& file)
{
    if (QGuiApplication::platformName() == "offscreen")
        throw CommandError{"a shot needs a display"};
    const QDeadlineTimer patience(std::chrono::seconds(10));
    // Handling events here lets the window appear and pictures finish loading. After 10 s the shot
    // is taken in whatever state they are.
    while ((!window_.isExposed() || screen_.isLoadingPictures()) && !patience.hasExpired())
        Stepper::handleEvents();
    if (!photograph(window_).save(file, "PNG"))
        throw CommandError{"cannot write " + file};
}

void Pilot::negate(const QString& command)
{
    try {
        execute(command);
    } catch (const CommandError&) {
        return;
    }
    // Stands outside the `try`, or the handler above would swallow it and the command would pass.
    // What the inner command did to the game is not undone.
    throw CommandError{"this succeeded: " + command};
}
