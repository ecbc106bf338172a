/*
 * Drives the feedback chat with a fake HTTP layer, where a request stays open until a test
 * answers, refuses or fails it. The fixture opens the panel, which asks at once for the history,
 * and helpers type, submit and reply. The history is asked for again as time runs on, so a test's
 * steps must keep count of both kinds of request. Sending and reading fail separately: a failed
 * send raises a toast and keeps the text, a failed read sets the panel's own error.
 */
#include "home/panels/HomeSceneFeedback.h"

#include "core/profile/LocalPlayer.h"
#include "core/web/NotConnected.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

struct FeedbackChat : GameTest {
    HomeSceneFeedback& panel = spawn<HomeSceneFeedback>();
    FakeHttp& http = platform.fakeHttp;

    FeedbackChat() { panel.Display(); }

    void send(const QString& text)
    {
        panel.edit(text);
        panel.OnUIButtonClick("feedback");
        run(1.1);
    }

    QList<FakeHttp::Exchange> posts() const
    {
        auto all = http.requests;
        // Polling for the history puts its requests in the same list, so they are sifted out
        // before posts are counted.
        all.removeIf([](const HttpRequest& request) { return request.method != "POST"; });
        return all;
    }

    void answerPost(const HttpReply& reply)
    {
        // The list is a copy, so this works only while an exchange's reply is a handle shared with
        // the original. At least one message must have been posted before.
        posts().last().reply.complete(reply);
        frame();
    }
};

TEST_F(FeedbackChat, OnlyTenToFiftyCharactersAreSent)
{
    const QString wrongLength = "Messsage length must be in 10-50 characters including spaces!";
    // 9 and 51 lie just outside the limits and 10 and 50 just inside, while an empty text has a
    // toast of its own.
    for (const auto& [length, toast] :
         {std::pair{0, QString("Feedback cannot be empty!")}, {9, wrongLength}, {51, wrongLength}}) {
        send(QString(length, 'x'));
        EXPECT_THAT(toasts(), ElementsAre(toast));
        run(1);
    }
    // The first message is still unanswered when the second goes out; a pending post must not hold
    // back a different text.
    send(QString(10, 'x'));
    send(QString(50, 'x'));
    EXPECT_EQ(posts().size(), 2);
}

TEST_F(FeedbackChat, AMessageIsPostedOnceAndConfirmedOnlyWhenTheServerHasIt)
{
    send("A lovely game");
    send("A lovely game");
    EXPECT_TRUE(toasts().isEmpty());

    answerPost({200, R"({"success": true})"});
    run(1);
    EXPECT_THAT(toasts(), ElementsAre("Message submitted. "));
    EXPECT_EQ(panel.feedbackText.get(), "");
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(FeedbackChat, AMessageThatDidNotArriveIsKeptForAnotherTry)
{
    // With the network on, it is the server that could not be had.
    for (const HttpReply& reply : {HttpReply{}, {500, "{}"}, {200, R"({"success": false})"}}) {
        // A failure must lift the guard against sending the same text twice, or the second and
        // third pass would post nothing.
        send("A lovely game");
        answerPost(reply);
        EXPECT_THAT(toasts(), ElementsAre(NotConnected::kServer));
        run(2);
        EXPECT_EQ(panel.feedbackText.get(), "A lovely game");
    }
    platform.fakeNetwork.reachable = false;
    send("A lovely game");
    EXPECT_THAT(toasts(), ElementsAre("You're Not connected to Internet"));
    // One post for each pass of the loop: with the network off the message is turned down before a
    // request is made.
    EXPECT_EQ(posts().size(), 3);
}

TEST_F(FeedbackChat, TheConversationShowsBothSidesNewestFirst)
{
    LocalPlayer::_name = "Ann";
    // Type 1 takes the player's present name instead of the stored one, type 3 is left out, and
    // type 2 is shown as the admin's.
    http.answer("feedbackhistory", R"({"success": true, "payload": [
        {"messagetype": "1", "name": "Old name", "message": "Hello"},
        {"messagetype": "3", "message": "Internal"},
        {"messagetype": "2", "message": "<b>Welcome</b>"}]})");
    run(5.1);

    QStringList lines;
    for (const ChatRow& row : panel.messages)
        lines << row.line;
    EXPECT_THAT(lines, ElementsAre("Admin: <b>Welcome</b>", "Ann: Hello"));
    EXPECT_EQ(http.requestsTo("feedbackhistory").size(), 2);
}

} // namespace

namespace {

// With the server gone, a player who has messages is not told that there are none, nor are the messages
// shown before taken away.
// The conversation goes on being polled through failures, which say why they failed, keep what was shown
// and last until a read succeeds.
TEST_F(FeedbackChat, AConversationThatCannotBeReadSaysSoKeepsWhatWasShownAndIsPolledOn)
{
    panel.askAgain();
    EXPECT_EQ(http.requestsTo("feedbackhistory").size(), 1) << "asked again unfailed";
    http.refuse("feedbackhistory");
    frame();
    EXPECT_TRUE(panel.failed);
    EXPECT_EQ(panel.failedText.get(), NotConnected::kServer);
    EXPECT_FALSE(panel.loading);

    panel.askAgain();
    EXPECT_TRUE(panel.loading);
    http.answer("feedbackhistory",
                R"({"success": true, "payload": [{"messagetype": "2", "message": "Hi"}]})");
    frame();
    EXPECT_FALSE(panel.failed);
    // This lets the third request go out, after those of the opening and of askAgain. While it is
    // pending, the message already read must stay.
    run(5.1);
    EXPECT_EQ(panel.messages.count(), 1);

    platform.fakeNetwork.reachable = false;
    http.fail("feedbackhistory");
    frame();
    EXPECT_TRUE(panel.failed);
    EXPECT_EQ(panel.failedText.get(), "You are not connected to Internet");
    EXPECT_EQ(panel.messages.count(), 1);

    platform.fakeNetwork.reachable = true;
    run(5.1);
    ASSERT_EQ(http.requestsTo("feedbackhistory").size(), 4) << "polled on untapped";
    http.answer("feedbackhistory", R"({"success": true, "payload": []})");
    frame();
    EXPECT_FALSE(panel.failed);
}

} // namespace
