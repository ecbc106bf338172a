/*
 * Lets the player decide on the sheet how a purchase, a review or a share ends. A purchase and a
 * review return a pending result at once, which the sheet's reply completes later; sharing reports
 * nothing back to its caller.
 */
#include "platform/standin/StandInStore.h"

#include "engine/Journal.h"
#include "platform/standin/StandInSheet.h"

#include <QClipboard>
#include <QGuiApplication>

using Answer = StandInSheet::Answer;

Pending<PurchaseOutcome> StandInPurchases::buy(const Product& product)
{
    // The reply holds a copy that shares its state with the returned one, so completing it there
    // reaches the caller.
    const Pending<PurchaseOutcome> outcome;
    StandInSheet::instance->ask({StandInSheet::Purchase, "Purchase",
                                 "Buy " + product.title + " for " + product.price + "?",
                                 "Test purchase: no money is charged", "Buy", "Cancel"},
                                [outcome](Answer answer, const QString&) {
                                    switch (answer) {
                                    case Answer::Accepted:
                                        return outcome.complete(PurchaseOutcome::Completed);
                                    case Answer::Declined:
                                        return outcome.complete(PurchaseOutcome::Cancelled);
                                    case Answer::Failed: return outcome.complete(PurchaseOutcome::Failed);
                                    }
                                });
    return outcome;
}

Pending<std::optional<StoreReview::Card>> StandInReview::requestCard()
{
    // Completed before it is returned, with a fixed card that launch() ignores.
    return Pending<std::optional<Card>>::completed("test");
}

Pending<bool> StandInReview::launch(const Card& /*card*/)
{
    const Pending<bool> ended;
    // Submitting and declining both count as a review that ended; only a failure gives false.
    StandInSheet::instance->ask(
        {StandInSheet::Review, "Review", "Would you recommend Zendral?", "Test review: nothing is sent",
         "Submit", "Not now"},
        [ended](Answer answer, const QString&) { ended.complete(answer != Answer::Failed); });
    return ended;
}

void ClipboardShareSheet::share(const QString& subject, const QString& text)
{
    // Recorded before the player answers, so a share that is closed without copying is in the
    // journal too.
    Journal::record(Journal::Share, text);
    // The reply keeps its own copy of the text, as it runs after share() has returned. The
    // clipboard gets the text without the subject.
    StandInSheet::instance->ask({StandInSheet::Share, "Share", subject + "\n\n" + text, {}, "Copy", "Close"},
                                [text](Answer answer, const QString&) {
                                    if (answer == Answer::Accepted)
                                        QGuiApplication::clipboard()->setText(text);
                                });
}
