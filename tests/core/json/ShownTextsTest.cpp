/*
 * Sends a short and a very long text along each listed way by which outside text reaches the
 * screen, and checks that it is cut to ShownText::kLongest. Each case pairs a label with a
 * function that takes the text and gives back what was kept. For socket and web records, shownIn
 * builds that function from a message and a field; toasts and dialogs are raised on GeneralFX and
 * read back from the screen.
 */
#include "core/feedback/GeneralFX.h"
#include "core/socket/ZoResponse.h"
#include "core/web/WebRecords.h"
#include "support/GameTest.h"

namespace {

using ShownTexts = GameTest;

/// Reads the message with `%1` replaced by a text far longer than any that is shown, and gives the field.
template <typename Record>
auto shownIn(const char* message, QString (*field)(const Record&))
{
    // The function keeps the pointer to the message, not a copy, so the message must be a literal
    // or live as long. Callers name the record type themselves, because it cannot be deduced from
    // a lambda.
    return [message, field](const QString& text) -> std::optional<QString> {
        // The text goes into the JSON as it is, without escaping. A quote, a backslash or a line
        // break in it would spoil the message.
        const auto record = fromJson<Record>(QString(message).arg(text));
        // A refused message gives an empty optional, which equals no text, so the case fails with
        // its label instead of reading a field that is not there.
        return record ? std::optional(field(*record)) : std::nullopt;
    };
}

TEST_F(ShownTexts, EveryTextThatAnotherPlayerOrTheServerWritesIsCutAsItIsRead)
{
    using namespace ZoResponse;
    // Each message is as small as the field allows, and keys left out keep their defaults. The
    // lambdas state QString as their result because shownIn takes a pointer to a function that
    // returns exactly that type.
    const struct {
        const char* name;
        std::function<std::optional<QString>(const QString&)> read;
    } cases[] = {
        {"a seated player",
         shownIn<PlayerJoined>(R"({"player":{"name":"%1"}})",
                               [](const PlayerJoined& r) -> QString { return r.player.name; })},
        {"a table's player",
         shownIn<TableInfo>(R"({"players":[{"name":"%1"}]})",
                            [](const TableInfo& r) -> QString { return r.players[0].name; })},
        {"a room",
         shownIn<TableInfo>(R"({"name":"%1"})", [](const TableInfo& r) -> QString { return r.name; })},
        {"a lobby's room",
         shownIn<LobbyInfo>(R"({"rooms":[{"name":"%1"}]})",
                            [](const LobbyInfo& r) -> QString { return r.rooms->at(0).name; })},
        {"an answer", shownIn<SuccessMsgResponse>(
                          R"({"msg":"%1"})", [](const SuccessMsgResponse& r) -> QString { return r.msg; })},
        {"a private room",
         shownIn<SuccessMsgResponse>(R"({"room_name":"%1"})",
                                     [](const SuccessMsgResponse& r) -> QString { return r.room_name; })},
        {"an inviting friend",
         shownIn<RoomInviteResponse>(R"({"friend_name":"%1"})",
                                     [](const RoomInviteResponse& r) -> QString { return r.friend_name; })},
        {"a board's player",
         shownIn<DashboardHeader>(R"({"payload":[{"username":"%1"}]})",
                                  [](const DashboardHeader& r) -> QString { return r.payload[0].username; })},
        {"a board's level",
         shownIn<DashboardHeader>(R"({"payload":[{"level":"%1"}]})",
                                  [](const DashboardHeader& r) -> QString { return r.payload[0].level; })},
        {"a profile's balance",
         shownIn<OtherPlayerHeader>(R"({"payload":{"balance":"%1"}})",
                                    [](const OtherPlayerHeader& r) -> QString { return r.payload.balance; })},
        {"a rank",
         shownIn<OtherPlayerHeader>(R"({"message":"%1"})",
                                    [](const OtherPlayerHeader& r) -> QString { return r.message; })},
        {"a gift's sender", shownIn<ReceivedGiftsHeader>(R"({"payload":[{"from_username":"%1"}]})",
                                                         [](const ReceivedGiftsHeader& r) -> QString {
                                                             // Index 0 exists because the message carries one
                                                             // gift, and this runs just when the message could be
                                                             // read.
                                                             return r.payload[0].from_username;
                                                         })},
        {"a gift's amount", shownIn<ReceivedGiftsHeader>(R"({"payload":[{"giftname":"%1"}]})",
                                                         [](const ReceivedGiftsHeader& r) -> QString {
                                                             return r.payload[0].giftname;
                                                         })},
        {"the operator's message",
         shownIn<FeedbackHeader>(R"({"payload":[{"message":"%1"}]})",
                                 [](const FeedbackHeader& r) -> QString { return r.payload[0].message; })},
        {"a toast",
         [](const QString& text) -> std::optional<QString> {
             // No time passes between the two calls of a case, so the toast of the first may still
             // be up. The newest one is last in the list.
             GeneralFX::instance->ShowToast(text, 1);
             return toasts().constLast();
         }},
        {"a dialog",
         [](const QString& text) -> std::optional<QString> {
             // The dialog from the first call is left unanswered, and the second one opens in
             // front of it. Both callbacks are empty since no button is pressed.
             GeneralFX::instance->ShowDialog(text, false, {}, {});
             return dialog();
         }},
    };
    const QString longText(ShownText::kLongest * 100, 'w');
    for (const auto& c : cases) {
        // A text within the limit must come through unchanged.
        EXPECT_EQ(c.read("Ada"), "Ada") << c.name;
        // The long text must end exactly at the limit, with nothing such as dots added to mark the
        // cut.
        EXPECT_EQ(c.read(longText), longText.left(ShownText::kLongest)) << c.name;
    }
}

} // namespace
