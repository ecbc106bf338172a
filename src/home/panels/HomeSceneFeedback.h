#pragma once

#include "core/HomePanel.h"
#include "core/web/WebRecords.h"

/// One message of the conversation, as the panel shows it.
struct ChatRow {
    Q_GADGET
    FIELD(QString, line)
    FIELD(bool, fromPlayer)
};

/// The player's conversation with the game's operator, which lives on the server only.
class HomeSceneFeedback : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE
    Q_PROPERTY(int longestMessage READ longestMessage CONSTANT FINAL)

    /// The newest first.
    ROWS(ChatRow, messages)
    OBSERVABLE(bool, loading)
    /// The last request for the conversation failed: the panel says so, and why, rather than showing an
    /// empty one, until a request succeeds.
    OBSERVABLE(bool, failed)
    OBSERVABLE(QString, failedText)
    OBSERVABLE(QString, feedbackText)

public:
    using HomePanel::HomePanel;

    static int longestMessage() { return kLongestMessage; }

    Q_INVOKABLE void edit(const QString& text) { feedbackText = text; }
    Q_INVOKABLE void OnUIButtonClick(const QString& name);
    /// Asks again at once for a conversation that could not be read.
    Q_INVOKABLE void askAgain();

private:
    static constexpr int kShortestMessage = 10;
    static constexpr int kLongestMessage = 50;

    void onShown() override;

    Routine GetChatMessage();
    void setChatMessages(const QList<FeedbackPayload>& chatlist);
    void submit();
    Routine SubmittingFeedbackProcess(QString message);

    RoutineHandle poll_;
    bool reading_ = false;
    /// What is on its way, so that a second tap does not post it twice.
    QString sending_;
};
