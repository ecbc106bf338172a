/*
 * Checks that an answer is handed on only if the ids it was asked for are still the player's when
 * it arrives. Each row notes the ids through one scope, starts a routine that waits for the
 * answer, changes some ids and then completes the answer. The routine's result must agree with
 * isHeld.
 */
#include "core/services/AskedFor.h"

#include "core/profile/LocalPlayer.h"
#include "support/GameTest.h"

namespace {

using P = LocalPlayer;

/// Keeps what a reply gave, once its wait has ended.
Routine keep(AskedFor asked, Pending<int> answer, Pending<std::optional<int>> kept)
{
    // A dropped answer still completes `kept`, with an empty optional, so it can be told from a
    // wait that never ended.
    kept.complete(co_await asked.reply(answer));
}

struct AskedForTest : GameTest {};

TEST_F(AskedForTest, AnAnswerReachesItsCallerOnlyWhileWhatItWasAskedForIsHeld)
{
    enum Change { Nothing, Account, Record, Both };
    struct Case {
        const char* scope;
        AskedFor (*ask)();
        Change change;
        bool isHeld;
    };
    // The plus makes the lambda a plain function pointer, as `ask` requires. The id is read when
    // it is called, not here.
    const auto socialId = +[] { return AskedFor::socialId(P::_facebookID); };
    for (const Case& row : {
             Case{.scope = "account", .ask = &AskedFor::account, .change = Nothing, .isHeld = true},
             Case{.scope = "account", .ask = &AskedFor::account, .change = Record, .isHeld = true},
             Case{.scope = "account", .ask = &AskedFor::account, .change = Account, .isHeld = false},
             Case{.scope = "record", .ask = &AskedFor::record, .change = Account, .isHeld = true},
             Case{.scope = "record", .ask = &AskedFor::record, .change = Record, .isHeld = false},
             Case{.scope = "both", .ask = &AskedFor::accountAndRecord, .change = Nothing, .isHeld = true},
             Case{.scope = "both", .ask = &AskedFor::accountAndRecord, .change = Account, .isHeld = false},
             Case{.scope = "both", .ask = &AskedFor::accountAndRecord, .change = Record, .isHeld = false},
             Case{.scope = "both", .ask = &AskedFor::accountAndRecord, .change = Both, .isHeld = false},
             Case{.scope = "social id", .ask = socialId, .change = Record, .isHeld = true},
             Case{.scope = "social id", .ask = socialId, .change = Account, .isHeld = false},
         }) {
        SCOPED_TRACE(testing::Message() << row.scope << " after change " << row.change);
        // Set anew in each round, since the row before may have left "8" or "556" behind.
        P::_serverID = "7";
        P::_facebookID = "555";
        // Must come before the change: taken afterwards, it would note the new ids and count as
        // held.
        const AskedFor asked = row.ask();
        const Pending<int> answer;
        const Pending<std::optional<int>> kept;
        start(keep(asked, answer, kept));
        frame();
        if (row.change == Account || row.change == Both)
            P::_facebookID = "556";
        if (row.change == Record || row.change == Both)
            P::_serverID = "8";
        EXPECT_EQ(asked.isHeld(), row.isHeld);
        answer.complete(4);
        frame();
        // Stops the test if the routine still waits, because the next line reads its value.
        ASSERT_TRUE(kept.isComplete());
        EXPECT_EQ(kept.value(), row.isHeld ? std::optional(4) : std::nullopt);
    }
}

} // namespace
