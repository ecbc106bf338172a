/*
 * Polls the server for the feedback conversation and posts what the player types. GetChatMessage
 * loops from onShown on, and each successful read replaces all the rows, while a failed one leaves
 * them and sets the failure text. A tap on the feedback button goes through submit, which checks
 * the text and starts the posting routine. A posted message is not added to the rows here; it
 * appears once a poll reads it back.
 */
#include "home/panels/HomeSceneFeedback.h"

#include "core/feedback/ButtonClick.h"
#include "core/feedback/GeneralFX.h"
#include "core/profile/LocalPlayer.h"
#include "core/socket/CoreSocket.h"
#include "core/web/CoreWebAPI.h"
#include "core/web/NotConnected.h"
#include "platform/Log.h"

namespace {

constexpr double kPollSeconds = 5;

} // namespace

void HomeSceneFeedback::onShown()
{
    feedbackText = QString();
    sending_.clear();
    // A poll that was ended during its request never got to clear this, and a stale true would
    // keep askAgain from starting a new one.
    reading_ = false;
    messages.clear();
    loading = true;
    failed = false;
    poll_ = startRoutine(GetChatMessage());
}

void HomeSceneFeedback::askAgain()
{
    if (!failed)
        return;
    loading = true;
    // A read under way answers the tap; otherwise the poll asks at once rather than at its next turn.
    if (!reading_) {
        poll_.stop();
        poll_ = startRoutine(GetChatMessage());
    }
}

Routine HomeSceneFeedback::GetChatMessage()
{
    for (;;) {
        reading_ = true;
        const std::optional<QList<FeedbackPayload>> chatlist =
            co_await CoreWebAPI::instance->FeedbackAllMessage();
        reading_ = false;
        if (!chatlist) {
            // What was shown stays, for it was true when it was read, and the failure is told at once, until
            // a later poll reads the conversation.
            failedText = NotConnected::text();
            failed = true;
            loading = false;
            co_await seconds(kPollSeconds);
            continue;
        }
        failed = false;
        co_await seconds(kPollSeconds);
        setChatMessages(*chatlist);
    }
}

void HomeSceneFeedback::setChatMessages(const QList<FeedbackPayload>& chatlist)
{
    for (int row = 0; row < messages.count(); ++row)
        platformLog("chat delete");
    platformLog("panel chat msg" + QString::number(chatlist.size()));

    // Prepending turns the server's A, B, C into C, B, A. An entry whose type is neither "1" nor
    // "2" gets no row.
    QList<ChatRow> rows;
    for (const FeedbackPayload& entry : chatlist) {
        const QString& message = entry.message;
        if (entry.messagetype == "1")
            rows.prepend({LocalPlayer::_name + ": " + message, true});
        else if (entry.messagetype == "2")
            rows.prepend({"Admin: " + message, false});
        platformLog("chat added");
    }
    messages.assign(rows);
    loading = false;
    platformLog("generating chat msg");
}

void HomeSceneFeedback::OnUIButtonClick(const QString& name)
{
    playButtonClick();
    if (name == "feedback")
        submit();
    else if (name == "back")
        hide();
}

void HomeSceneFeedback::submit()
{
    // Lengths of 10 and 50 pass, 9 and 51 do not. QString::size() counts UTF-16 units, so an emoji
    // takes up two or more.
    const QString message = feedbackText;
    if (message.isEmpty())
        GeneralFX::instance->ShowToast("Feedback cannot be empty!", 2);
    else if (message.size() < kShortestMessage || message.size() > kLongestMessage)
        GeneralFX::instance->ShowToast("Messsage length must be in 10-50 characters including spaces!", 2);
    else if (message != sending_)
        startRoutine(SubmittingFeedbackProcess(message));
}

// Takes the message by value, because the routine outlives the local variable in submit.
Routine HomeSceneFeedback::SubmittingFeedbackProcess(QString message)
{
    sending_ = message;
    co_await seconds(1);

    // Stays false when offline or when no verdict comes, so both end in the failure toast, and the
    // typed text is kept for another try.
    bool accepted = false;
    const std::function<void(bool)> noteVerdict = [&accepted](bool verdict) { accepted = verdict; };
    if (CoreSocket::CheckNetwork())
        co_await CoreWebAPI::instance->SubmitFeekback(message, noteVerdict);

    if (accepted) {
        GeneralFX::instance->ShowToast("Message submitted. ", 5);
        co_await realSeconds(1);
        // The player may have typed on during the waits, and newer text must not be wiped.
        if (feedbackText.get() == message)
            feedbackText = QString();
    } else {
        const bool online = CoreSocket::CheckNetwork();
        GeneralFX::instance->ShowToast(online ? NotConnected::kServer : "You're Not connected to Internet",
                                       2);
    }
    // A different message may have been sent meanwhile; its mark is left for its own routine to
    // clear.
    if (sending_ == message)
        sending_.clear();
}
