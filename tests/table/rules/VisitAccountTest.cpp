/*
 * Runs short sequences of steps against a visit and its seat ledger, then checks what the visit
 * still owes for chips on the felt and what sum the profile should store. While the visit is open
 * both follow the ledger; parting fixes the debt, and the way of parting decides how the stored
 * sum is made up.
 */
#include "table/rules/VisitAccount.h"

#include <gtest/gtest.h>

using Parting = VisitAccount::Parting;

// At the start 1,000 is split into 700 at the seat and 300 on the felt. An open visit stores both,
// so staking 100 more moves the debt to 400 and leaves 1,000. After Vacate or Close the debt stays
// 300 whatever is staked later, and 650 + 300 = 950 is stored. Sitting down again undoes Vacate
// but not Close.
TEST(VisitAccount, OwesWhatIsOnTheFeltUntilItPartsAndThenWhatWasThere)
{
    enum class Step { Sit, Vacate, Close, Leave, Take, StakeMore };
    using enum Step;
    struct Case {
        std::vector<Step> steps;
        bool keepsProfile;
        Chips owed;
        Chips stored;
        Chips taken = 0;
    };
    // The seat has 700 chips and 300 on the felt; the profile shows 650.
    const std::vector<Case> cases{
        {.steps = {}, .keepsProfile = false, .owed = 0, .stored = 650},
        {.steps = {Sit}, .keepsProfile = true, .owed = 300, .stored = 1000},
        {.steps = {Sit, StakeMore}, .keepsProfile = true, .owed = 400, .stored = 1000},
        {.steps = {Sit, Leave}, .keepsProfile = true, .owed = 300, .stored = 700},
        {.steps = {Sit, Vacate, StakeMore}, .keepsProfile = false, .owed = 300, .stored = 950},
        {.steps = {Sit, Vacate, Sit, StakeMore}, .keepsProfile = true, .owed = 400, .stored = 1000},
        {.steps = {Sit, Close, StakeMore}, .keepsProfile = false, .owed = 300, .stored = 950},
        // Closing is for good, and what it owed is handed over once.
        {.steps = {Sit, Close, Vacate, Sit}, .keepsProfile = false, .owed = 300, .stored = 950},
        {.steps = {Sit, Close, Take, Take}, .keepsProfile = false, .owed = 0, .stored = 650, .taken = 300},
        {.steps = {Sit, Take}, .keepsProfile = true, .owed = 300, .stored = 1000},
        {.steps = {Sit, Close, Leave}, .keepsProfile = false, .owed = 300, .stored = 650},
    };
    for (const Case& c : cases) {
        // A new ledger and visit for each case, since the steps change both.
        SeatLedger ledger(1'000);
        ASSERT_TRUE(ledger.stake(BetLine::Player, 300));
        VisitAccount visit;
        Chips taken = 0;
        for (const Step step : c.steps) {
            switch (step) {
            case Sit: visit.sit(); break;
            case Vacate: visit.part(Parting::Vacate, ledger); break;
            case Close: visit.part(Parting::Close, ledger); break;
            case Leave: visit.part(Parting::Leave, ledger); break;
            // Summed over all takes, so a debt handed over twice would show as 600.
            case Take: taken += visit.takeOwed(); break;
            case StakeMore: ASSERT_TRUE(ledger.stake(BetLine::Tie, 100)); break;
            }
        }
        const auto row = &c - cases.data();
        EXPECT_EQ(visit.keepsProfile(), c.keepsProfile) << "case " << row;
        EXPECT_EQ(visit.owed(ledger), c.owed) << "case " << row;
        // 650 is the profile's own figure, used as the base once the visit no longer keeps the
        // profile.
        EXPECT_EQ(visit.toStore(ledger, 650), c.stored) << "case " << row;
        EXPECT_EQ(taken, c.taken) << "case " << row;
    }
}
