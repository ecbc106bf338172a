/*
 * Plays baccarat rounds on a staged table in game time and checks what shows: cards turned,
 * running totals, camera position, and the dealer's gestures and speech. A test typically starts
 * an action on the fixture's table and stage, lets a set time pass, then reads the stage's state
 * and the journal, which accumulates entries in order. Several checks look at a moment midway
 * through a routine, so the order and length of the waits matter. The arm test needs no fixture
 * and calls the solver directly.
 */
#include "table/stage/TablePresentation.h"

#include "core/profile/TAV_GameVar.h"
#include "engine/GameTime.h"
#include "support/GameTest.h"
#include "table/stage/dealer/DealerLook.h"
#include "table/stage/dealer/DealerRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Presentation : GameTest {
    // Members are initialised before this body runs, so the first frame already has both the table
    // and the stage.
    Presentation() { frame(); }

    /// Plays the reveal to its end and returns how long it took.
    double reveal(const RoundCards& cards)
    {
        const double begin = GameTime::elapsed();
        const RoutineHandle routine = start(stage.PlayCardAnimation(cards));
        runUntil([&] { return !routine.isRunning(); });
        return GameTime::elapsed() - begin;
    }

    // Compares the position reached, not the view selected, so it stays false while the camera is
    // still travelling.
    bool cameraIsAt(CameraViews view) const
    {
        return (stage.camera.position() - CameraPose::of(view).position).length() < 0.01F;
    }

    BettingTable& table = spawn<BettingTable>(kOfflineRack);
    // Must stay declared after the table, which its constructor receives.
    TablePresentation& stage = spawn<TablePresentation>(table);
};

// The first three entries are the player's, the last three the banker's; "00" in a third place
// means that no third card is drawn.
const RoundCards kNaturals{"c4", "h5", "00", "s9", "d0000", "00"};
// The player goes from 2+3=5 to 7 with d2; the banker from 5+0=5 to 9 with h4.
const RoundCards kSixCards{"c2", "h3", "d2", "s5", "d0", "h4"};

} // namespace

TEST_F(Presentation, RevealsInDealOrderAndKeepsTheTotalsRunning)
{
    QList<QStringList> steps;
    QObject::connect(&stage, &TablePresentation::faceUpCardsChanged, &stage,
                     [&] { steps.append(stage.faceUpCards()); });
    start(stage.PlayCardAnimation(kSixCards));
    const auto totals = [this] {
        const HandTotals& hands = stage.totals;
        return QStringList{hands.PlayerTotal, hands.playerCircle, hands.BankerTotal, hands.bankerCircle}.join(
            ' ');
    };

    run(3);
    EXPECT_EQ(totals(), "5 tie 5 tie");
    run(3);
    // The circles show who leads so far: 7 beats 5 here, yet the banker's third card reverses it,
    // so the round is not decided.
    EXPECT_EQ(totals(), "7 win 5 lose");
    EXPECT_FALSE(stage.totals.decided);
    run(3);
    EXPECT_EQ(totals(), "7 lose 9 win");
    EXPECT_TRUE(stage.totals.decided);

    ASSERT_EQ(steps.size(), 6);
    // Cards turn alternately, so two changes show one card on each side, and the fifth leaves only
    // the banker's third hidden.
    EXPECT_THAT(steps[1], ElementsAre("c2", "", "", "s5", "", ""));
    EXPECT_THAT(steps[4], ElementsAre("c2", "h3", "d2", "s5", "d0", ""));
    EXPECT_THAT(journal(Journal::Gesture), ElementsAre("Card1", "0", "Card3", "0", "Card2", "0"));
    EXPECT_THAT(journal(Journal::Speech),
                ElementsAre("Another card for the player", "Another card for the banker"));
}

TEST_F(Presentation, TakesLongerForEachThirdCard)
{
    EXPECT_NEAR(reveal(kNaturals), 4.1, 0.1);
    EXPECT_THAT(journal(Journal::Speech), IsEmpty());
    EXPECT_NEAR(reveal(kSixCards), 9.34, 0.1);
    // One third card adds about 2.5 seconds to the 4.1 of a round without any; two add about 5.2.
    EXPECT_NEAR(reveal({"c2", "h4", "00", "s5", "d0", "h4"}), 6.64, 0.1);
    EXPECT_EQ(stage.faceUpCards()[PlayerThird], "") << "left over from the round before";
}

TEST_F(Presentation, CollectsOnlyWhenCardsAreOut)
{
    stage.ON_CARD_COLLECT();
    EXPECT_THAT(journal(Journal::Gesture), IsEmpty());

    reveal(kSixCards);
    stage.ON_CARD_COLLECT();
    EXPECT_FALSE(stage.WinLoosePB);
    run(0.2);
    // The third cards go first, and the other four have gone by 0.6 seconds.
    EXPECT_THAT(stage.faceUpCards(), ElementsAre("c2", "h3", "", "s5", "d0", ""));
    run(0.4);
    EXPECT_THAT(stage.faceUpCards(), testing::Each(""));
    EXPECT_THAT(journal(Journal::Gesture), testing::Contains("Card4"));
    // Collecting clears the cards but leaves the totals standing.
    EXPECT_EQ(stage.totals.BankerTotal.get(), "9");
}

TEST_F(Presentation, TheViewToggleTakesOverAMoveButNotAnotherToggle)
{
    start(stage.SwitchCamersView(CameraViews::BetView));
    run(0.5);
    stage.DoneBetting();
    EXPECT_EQ(stage.camera.currentView(), CameraViews::BetView) << "bets are closed";

    table.canPlaceBets = true;
    stage.DoneBetting();
    run(0.5);
    // This toggle comes while the last one is still moving the camera and must be ignored;
    // otherwise the camera would turn back towards BetView.
    stage.DoneBetting();
    run(0.6);
    EXPECT_TRUE(cameraIsAt(CameraViews::AnimationView));

    stage.DoneBetting();
    run(1.1);
    EXPECT_TRUE(cameraIsAt(CameraViews::BetView));
}

TEST_F(Presentation, ChipGesturesMoveAHandAndEndAtRest)
{
    const std::array<std::tuple<const char*, const char*, QStringList>, 9> cases{{
        {"stack", "playerpos", {"6", "0"}},
        {"stack", "player1", {}},
        {"playerpos", "stack", {"6", "0"}},
        {"playerpos1", "stack", {"8", "0"}},
        {"playerpos2", "stack", {"10", "0"}},
        {"playerpos3", "stack", {"9", "0"}},
        {"playerpos4", "stack", {"7", "0"}},
        {"playerpos5", "stack", {"6", "0"}},
        {"tiep1", "playerpos", {}},
    }};
    const auto hands = [this] {
        // Summing both palms lets one value reveal movement of either hand.
        return stage.dealer.left.palm.position.get() + stage.dealer.right.palm.position.get();
    };
    const QVector3D atRest = hands();
    for (const auto& [from, to, triggers] : cases) {
        // The journal keeps earlier cases' entries, so only those added from here on are compared.
        const qsizetype before = journal(Journal::Gesture).size();
        emit table.felt.gestureRequested(from, to);
        // A route without triggers must keep the hands within 15 units of rest for the full 3
        // seconds.
        EXPECT_EQ(runUntil([&] { return (hands() - atRest).length() > 15; }, 3), !triggers.isEmpty()) << from;
        run(3);
        EXPECT_EQ(journal(Journal::Gesture).mid(before), triggers) << from;
        EXPECT_EQ(hands(), atRest) << from;
    }
}

TEST_F(Presentation, AnUnknownGestureOrAMissingDealerDoesNothing)
{
    stage.gestures.CardAnimation(0);
    stage.gestures.CardAnimation(5);
    auto& withoutDealer = spawn<animationController>();
    withoutDealer.CardAnimation(animationController::FirstFourCards);
    withoutDealer.WinLooseAnim("playerpos1", "stack");
    run(1);
    EXPECT_THAT(journal(Journal::Gesture), IsEmpty());
}

TEST_F(Presentation, TheTablesIndexChoosesItsLookAndItsDealer)
{
    // Table looks repeat every 6 and dealers every 8, so 11 gives 5 and 3; -1 wraps round to the
    // last of each, 5 and 7.
    for (const auto& [index, tableLook, dealerLook, isMale] : {std::tuple(0, 0, 0, false),
                                                               {4, 4, 4, true},
                                                               {7, 1, 7, true},
                                                               {11, 5, 3, false},
                                                               {-1, 5, 7, true}}) {
        // Set before spawning, because the new stage takes its looks from this index.
        TAV_GameVar::joinedRoomIndex = index;
        const auto& other = spawn<TablePresentation>(table);
        EXPECT_EQ(other.tableLook, tableLook);
        EXPECT_EQ(other.dealer.look, dealerLook);
        EXPECT_EQ(TAV_GameVar::isMaleVoice, isMale);
    }
}

TEST(DealerRig, KeepsItsArmsWholeWhateverItReachesFor)
{
    for (const QVector3D target : {QVector3D(20, 8, 10), QVector3D(-60, 9, 17), QVector3D(0, 14, 400)}) {
        DealerPose pose = DealerPose::atRest();
        pose.right.knuckles = target;
        const ArmJoints arm = solveDealer(pose, 16).right;
        // A bone's far end lies its length along its own z axis, and must meet the start of the
        // next joint.
        const auto tip = [](const Joint& joint, float length) {
            return joint.position + joint.rotation.rotatedVector({0, 0, length});
        };
        EXPECT_LT((tip(arm.upperArm, DealerBuild::kUpperArm) - arm.forearm.position).length(), 0.01F);
        EXPECT_LT((tip(arm.forearm, DealerBuild::kForearm) - arm.palm.position).length(), 0.01F);
        // Only the first target is within reach; for the other two the fingers stop short rather
        // than the arm stretching.
        EXPECT_EQ((arm.fingers.position - target).length() < 0.01F, target.x() == 20);
    }
}
