/*
 * Builds QML views from a table and checks that a name holding line breaks takes one line in each,
 * no taller than a plain name. A table entry pairs a view type with a function that puts the name
 * into the view's properties or into the shared object behind them. Each view is then built twice,
 * with the broken name and with a plain one, and its item tree is searched for the text element
 * showing that name.
 */
#include "core/profile/ShownProfile.h"
#include "multiplayer/social/PrivateRoom.h"
#include "multiplayer/social/RoomProfilePanel.h"
#include "support/GameTest.h"
#include "support/TableScenes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The views made as the game makes them, without a window.
struct NameLines : GameTest {
    QQmlEngine qml;

    NameLines() { qml.addImportPath("qrc:/qt/qml"); }

    // Searches depth first and returns the first match, or null. The whole text must equal the
    // name, line breaks included, so a view that shows the name with a prefix or with its breaks
    // replaced counts as not showing it.
    static const QQuickItem* textShowing(const QQuickItem& item, const QString& text)
    {
        if (item.inherits("QQuickText") && item.property("text").toString() == text)
            return &item;
        for (const QQuickItem* child : item.childItems()) {
            if (const QQuickItem* found = textShowing(*child, text))
                return found;
        }
        return nullptr;
    }

    /// The lines and the height of the text that shows `name` in a view of `type` with these properties.
    std::pair<int, qreal> shown(const char* type, const QVariantMap& properties, const QString& name)
    {
        QQmlComponent component(&qml);
        component.setData(QByteArray("import Zendral\n") + type + " {}", QUrl());
        // The properties are set during creation, so bindings see them from the start. The view
        // has no parent and dies with this pointer, which is why plain numbers are returned and
        // not the text item.
        const std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
        const auto* item = qobject_cast<QQuickItem*>(view.get());
        // Null if the QML did not compile or its root is no visual item. The empty result then
        // holds 0 lines, which fails the caller's check as well.
        if (!item) {
            ADD_FAILURE() << qPrintable(component.errorString());
            return {};
        }
        const QQuickItem* text = textShowing(*item, name);
        if (!text) {
            ADD_FAILURE() << "no text shows " << qPrintable(name);
            return {};
        }
        return {text->property("lineCount").toInt(), text->implicitHeight()};
    }
};

TEST_F(NameLines, ANameWithLineBreaksIsShownOnOneLine)
{
    ShownProfile& player = *ShownProfile::instance;
    const QVariantMap room{{"width", 1600},
                           {"index", 0},
                           {"tableNo", "1"},
                           {"maxLimit", "$500"},
                           {"players", "3/7"},
                           {"levelNeeded", ""},
                           {"full", false},
                           {"felt", QColor(Qt::darkGreen)},
                           {"rail", QColor(Qt::black)}};
    const MultiplayerSceneManager& manager = spawn<Room2DScene>().manager;
    PrivateRoom& privateRoom = *manager.privateRoom;
    RoomProfilePanel& profile = *manager.profilePanel;
    // Fills the one shared private room, so a view has to be built before the next call overwrites
    // it. The table varies one argument and fixes the other to a different text, which lets the
    // search find only the one under test.
    const auto inPrivateRoom = [&privateRoom](const QString& friendName, const QString& code) {
        privateRoom.friends.assign({FriendEntry{.friendName = friendName, .friendFacebookID = "2"}});
        privateRoom.RoomCodeText = code;
        return QVariantMap{{"room", QVariant::fromValue(&privateRoom)}};
    };
    const auto inProfile = [&profile](const QString& name, const QString& balance, const QString& level) {
        profile.OtherPlayerName = name;
        profile.OtherPlayerBalance = balance;
        profile.OtherPlayerlevel = level;
        return QVariantMap{{"panel", QVariant::fromValue(&profile)}};
    };
    const struct {
        const char* type;
        const char* shows;
        std::function<QVariantMap(const QString&)> named;
    } views[] = {
        {"PlayerPlate", "name",
         [](const QString& name) {
             return QVariantMap{{"name", name}};
         }},
        {"ProfileButton", "name",
         [&player](const QString& name) {
             player.name = name;
             return QVariantMap{{"player", QVariant::fromValue(&player)}};
         }},
        {"RoomBarButton", "room",
         [&room](const QString& name) {
             QVariantMap properties = room;
             properties.insert("roomName", name);
             return properties;
         }},
        {"SettingsRow", "account",
         [](const QString& name) {
             return QVariantMap{{"width", 900}, {"detail", name}};
         }},
        {"SeatTag", "figure",
         [](const QString& name) {
             return QVariantMap{{"text", name}};
         }},
        {"InviteSheet", "friend", [&](const QString& name) { return inPrivateRoom(name, "ROOM CODE : 2"); }},
        {"InviteSheet", "room code", [&](const QString& name) { return inPrivateRoom("Bo", name); }},
        {"RoomProfileSheet", "name", [&](const QString& name) { return inProfile(name, "$500", "Level 3"); }},
        {"RoomProfileSheet", "balance",
         [&](const QString& name) { return inProfile("Bo", name, "Level 3"); }},
        {"RoomProfileSheet", "level", [&](const QString& name) { return inProfile("Bo", "$500", name); }},
    };
    // Would take four lines if its breaks were honoured: Ada, Lovelace, an empty one and Byron.
    const QString broken = "Ada\nLovelace\n\nByron";
    for (const auto& view : views) {
        SCOPED_TRACE(std::string(view.type) + " " + view.shows);
        const auto [lines, height] = shown(view.type, view.named(broken), broken);
        EXPECT_EQ(lines, 1);
        // The line count alone would miss a text that stays on one line but asks for more height.
        EXPECT_EQ(height, shown(view.type, view.named("Ada"), "Ada").second);
    }
}

} // namespace
