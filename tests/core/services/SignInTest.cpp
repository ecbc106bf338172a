/*
 * Plays sign-ins, sign-outs and restarts through the real services against a fake server, social
 * kit, Google service, settings store and network, then checks the profile, the uploads and what
 * the player is told. A login leads to a lookup of the account; if the server has no record, an
 * upload names the account on the profile's own record, and the link bonus follows. A sign-out
 * runs the other way: upload, leave the account, ask for a new guest record. The profile is static
 * state shared by the services and the tests, so the order in which a test gives its replies is
 * part of what it checks.
 */
#include "core/RewardLink.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/ProfileKeys.h"
#include "core/services/AccountLookup.h"
#include "core/startup/CoreServices.h"
#include "core/startup/HomeSceneController.h"
#include "support/GameTest.h"
#include "support/ObservedHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

using testing::ElementsAre;

namespace {

using P = LocalPlayer;

// The login helper reports "555,556", of which the part before the comma goes into this path. The
// profile keeps the whole text and sends it as the upload's userid.
constexpr auto kLookup = "userfblogin/9/555";
constexpr auto kBonusText = "Congratulation you have recieved 100K Chips";
// Ends in the profile's server id, so it matches while the profile is on record 7. Once a new
// guest record 8 is made, uploads go to usersession/8 instead.
constexpr auto kUpload = "usersession/7";
constexpr auto kAccepted = R"({"message": "Done", "success": true})";

struct SignIn : GameTest {
    FakeHttp& http = platform.fakeHttp;
    // Optional so that a test can take the home screen away with reset() and bring it back with
    // emplace(); std::in_place builds the first one along with the fixture.
    std::optional<ObservedHome> home{std::in_place};
    /// The home screen's connection keeper, once a test has started it.
    HomeSceneController* keeper = nullptr;

    // Server id 7 makes kUpload the path of the first uploads. The socket is opened here so that
    // tests can tell a sign-in that closes the connection from one that leaves it alone.
    SignIn()
    {
        P::_serverID = "7";
        P::_name = "Guest7";
        services.socket.CreateAndConnectSocket();
    }

    // Resets the kit's login first, so that a test can log in several times. On return the account
    // lookup and the name query are both unanswered, and the test decides when, how and whether
    // each reply comes.
    void logIn()
    {
        platform.fakeSocial.loggedIn = false;
        services.facebook.LoginFacebook();
        platform.fakeSocial.acceptLogin("555,556");
    }

    void signInWithGoogle()
    {
        services.google.OnSignIn();
        platform.fakeGoogle.finish(GoogleUser{"9", "Ann Lee", "https://example.com/ann.png"});
    }

    // The sign-out is complete only when its upload has been accepted, hence the reply. This works
    // while the profile is on record 7, because the path is fixed.
    void signOutOfGoogle()
    {
        services.google.OnSignOut();
        reply(kUpload, kAccepted);
    }

    // The frame after the answer lets the routine that waits for it go on, so its effects can be
    // checked at once. Status 0 stands for a request that got no HTTP answer.
    void reply(const QString& path, const QByteArray& body, int status = 200)
    {
        http.answer(path, body, status);
        frame();
    }

    /// The server knows no record of the account, and accepts the upload that names it on the profile's
    /// with the bonus.
    void answerNoRecord(const QString& lookup = kLookup, int status = 200)
    {
        reply(lookup, R"({"success": false})", status);
        // The path is put together after the lookup's reply, from the server id held at that
        // moment, so it also fits a profile that has moved from record 7 to 8.
        reply("usersession/" + P::_serverID, kAccepted);
    }

    /// The chips of the newest upload.
    QString uploadedBalance() const
    {
        // Needs at least one upload, since last() has nothing to return from an empty list. Chips
        // travel as text; a JSON number would read as an empty string here.
        return QJsonDocument::fromJson(http.requestsTo("usersession/").last().body)["balance"].toString();
    }

    /// Ends the game with whatever was on its way, and starts it again on what the device holds. The kit
    /// keeps its login.
    void kill()
    {
        // The screens go first and the services' routines are stopped next, before the open
        // requests are failed below. Otherwise the game would still react to those errors as to a
        // lost network, and could change the profile that is about to be reloaded.
        home.reset();
        if (keeper)
            keeper->destroy();
        for (Component* service :
             std::initializer_list<Component*>{&services.facebook, &services.google, &services.web})
            service->stopAllRoutines();
        for (const FakeHttp::Exchange& exchange : std::as_const(http.requests))
            exchange.reply.complete({.error = "The game was killed"});
        http.requests.clear();
        platform.fakeSocial.requests.clear();
        platform.fakeSettings.restart();
        // Nothing in memory outlives the game.
        P::_name.clear();
        // These fields are static and would survive the pretended restart, so they are reset by
        // hand. The load comes after them, which means that what a test sees later was read from
        // the saved settings.
        P::_nameDue = false;
        P::_namedOnRecord.clear();
        P::_balance = 0;
        P::_fbIDonserve = false;
        P::LoadLocalPlayer();
        // Lets the kit's start-up run again. Its loggedIn flag is left as it was, which is how the
        // login outlasts the restart.
        platform.fakeSocial.initialized = false;
        services.facebook.InitFacebookSDK();
        home.emplace();
        // The old pointer is merely tested here, not followed: it tells whether the test had a
        // keeper, and so whether the restarted game gets a new one.
        if (keeper)
            keeper = &spawn<HomeSceneController>();
    }

    /// The social id that each upload so far carried, by server id.
    QStringList uploadedIds() const
    {
        // Gives one entry for each upload in the order sent, as record, colon, account:
        // "7:555,556" is record 7 naming the account, and "7:0" is an upload that names none.
        QStringList ids;
        for (const FakeHttp::Exchange& upload : http.requestsTo("usersession/"))
            ids << upload.url.section('/', -1) + ":" +
                       QJsonDocument::fromJson(upload.body)["userid"].toString();
        return ids;
    }

    /// Ada's social id and record, whose login the kit has since forgotten.
    void holdAdasAccountWithAForgottenLogin()
    {
        logIn();
        answerNoRecord();
        answer("yes");
        // The login is taken back in the kit and in the profile, but the profile's account id
        // stays "555,556" and its record stays 7. The requests are then cleared so that a test
        // counts its own uploads alone.
        platform.fakeSocial.loggedIn = false;
        P::setLoggedIn(false);
        http.requests.clear();
    }

    /// What the server answers for account 42 once the live profile has been uploaded to it.
    QByteArray uploadedAccount(const QJsonObject& changes = {})
    {
        // A real upload supplies the fields, so the account has the very format the game writes.
        // That upload stays unanswered, and a test that goes on to further uploads has to answer
        // it first.
        start(services.web.UpdateUserSeesion());
        QJsonObject account = QJsonDocument::fromJson(http.requests.last().body).object();
        account["id"] = 42;
        // Applied last, so a change can replace any field, the id too: {"id", 7} turns the answer
        // into the profile's own record.
        for (const QString& key : changes.keys())
            account[key] = changes[key];
        return QJsonDocument(QJsonObject{{"success", true}, {"payload", account}}).toJson();
    }
};

TEST_F(SignIn, ALoginLinksTheProfileAndTakesTheFirstName)
{
    logIn();
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Ann Marie Lee"})");

    // The name query goes through the kit and not through http, so the lookup is still the newest
    // request here.
    EXPECT_EQ(http.requests.last().url, "http://127.0.0.1:8000/userfblogin/9/555");
    EXPECT_EQ(platform.fakeSettings.savedText("_name"), "Ann");
    EXPECT_EQ(platform.fakeSettings.savedText("_fbLoginState"), "True");
    EXPECT_EQ(P::_avatarindex, P::kSocialPicture);
    EXPECT_FALSE(P::isLoginscreen);
}

TEST_F(SignIn, AnAccountsNameIsKeptAsItIsGivenUpToTheLengthThatIsShown)
{
    logIn();
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Bartholomew-Alexander Smith"})");
    // The first name ends at a space, not at a hyphen: "Bartholomew-Alexander Smith" gives
    // "Bartholomew-Alexander".
    EXPECT_EQ(P::_name, "Bartholomew-Alexander");
    EXPECT_EQ(platform.fakeSettings.savedText("_name"), "Bartholomew-Alexander");

    services.facebook.GetPrivateFriendData();
    const QString longName(3 * ShownText::kLongest, 'f');
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath,
                               QString(R"({"data": [{"id": "2", "name": "%1"}]})").arg(longName));
    ASSERT_EQ(P::friends.size(), 1);
    EXPECT_EQ(P::friends[0].friendName, longName.left(ShownText::kLongest));

    // The social account has to be left completely before Google's: its upload accepted, then a
    // guest record made. From here on the profile is record 8, which is why the next upload is
    // sought under that id.
    services.facebook.LogoutFacebook();
    reply(kUpload, kAccepted);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    services.google.OnSignIn();
    platform.fakeGoogle.finish(GoogleUser{"9", "Katherine Johnson", ""});
    EXPECT_EQ(P::_name, "Katherine Johnson");
    // The last part of the path is the Google id; the 9 before it is in the social lookup as well.
    // Google's name is kept with its surname, unlike the social one.
    answerNoRecord("usergmaillogin/9/9");
    EXPECT_EQ(QJsonDocument::fromJson(http.requestsTo("usersession/8").last().body)["username"].toString(),
              "Katherine Johnson");

    // The last character within the bound would be half of one that takes two.
    const QString longest(ShownText::kLongest - 1, 'k');
    services.google.OnSignIn();
    platform.fakeGoogle.finish(GoogleUser{"9", longest + QString::fromUtf8("\xF0\x9F\x98\x80") + "Lee", ""});
    // The emoji takes two UTF-16 units, at positions kLongest - 1 and kLongest. A cut at kLongest
    // would fall between them, so the pair goes as a whole and the name ends one unit short of the
    // bound.
    EXPECT_EQ(P::_name, longest);
}

TEST_F(SignIn, ARefusedOrFailedSignInChangesNothing)
{
    const auto before = ProfileKeys::entries();
    // An error, a cancelled login, an empty result and a reply without a user id. Comparing all
    // the profile's entries would also reveal a field that was half filled in.
    for (const SocialResult& result :
         {SocialResult{.error = "down"}, {.cancelled = true}, {}, {.rawResult = "{}"}}) {
        services.facebook.LoginFacebook();
        platform.fakeSocial.login(result);
    }
    services.google.OnSignIn();
    platform.fakeGoogle.finish(std::nullopt);

    EXPECT_EQ(ProfileKeys::entries(), before);
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(SignIn, AKnownAccountComesBackAsItWasUploaded)
{
    // The balance is too large for 32 bits, so a step that narrowed it between upload, reply and
    // saved setting would show as a different number.
    const StoredSettings::Entries progress{{"_balance", "123456789012"},
                                           {"_level", "12"},
                                           {"_tournmentwin", "900"},
                                           {"_activetask2", 3},
                                           {"_collectedtask4", "True"},
                                           {"_dailytaskreward3", "4500"},
                                           {"_language", 2},
                                           {"gameplayerofflineno", 5},
                                           {"gameplayeronlineno", 6},
                                           {"_rewarddata", "a"},
                                           {"_rewardsatus", "b"},
                                           {"_rewardprevious", "c"},
                                           {"_playerstats", "d"}};
    // The other device's progress is read into the live profile just long enough to upload it and
    // so build the server's answer. Loading the local player afterwards brings back this device's
    // own profile.
    FakeSettings elsewhere;
    elsewhere.setAll(progress);
    elsewhere.setText("_serverID", "42");
    ProfileKeys::read(elsewhere);
    const QByteArray account = uploadedAccount({{"username", "Other"}, {"avatar_id", "1"}});

    P::LoadLocalPlayer();
    // The record says "Other" and picture 1. These differing values show that the name and picture
    // of this device stay, while the progress is replaced.
    P::_name = "Mine";
    P::_avatarindex = 3;
    logIn();
    // A fresh home screen starts with an empty list of calls, so what is checked below comes from
    // the lookup's reply alone.
    home.emplace();
    reply(kLookup, account);

    for (const QString& key : progress.keys())
        EXPECT_EQ(platform.fakeSettings.saved.value(key), progress[key]) << qPrintable(key);
    EXPECT_EQ(P::_serverID, "42");
    EXPECT_EQ(P::_name, "Mine");
    EXPECT_EQ(P::_avatarindex, 3);
    EXPECT_EQ(dialog(), "You have logged in with FaceBook");
    EXPECT_THAT(home->calls, ElementsAre("ladder", "header"));
    EXPECT_FALSE(services.socket.IsConnectionOpen());
}

TEST_F(SignIn, ALookupThatFailsChangesNothingAtAll)
{
    // The first four accounts pair a valid balance of 5 with one bad field. If fields were taken
    // over one by one, the balance would already have changed when the bad one was met. The level
    // 4294967296 is two to the power 32, one more than an unsigned 32-bit number holds.
    const std::pair<QByteArray, int> replies[] = {
        {uploadedAccount({{"balance", "5"}, {"_language", "English"}}), 200},
        {uploadedAccount({{"balance", "5"}, {"multibalance", ""}}), 200},
        {uploadedAccount({{"balance", "5"}, {"level", "4294967296"}}), 200},
        {uploadedAccount({{"balance", "5"}, {"id", QJsonValue()}}), 200},
        {uploadedAccount({{"balance", "5"}}), 500},
        {R"({"success": false})", 503},
        {"<html>", 200},
        {"", 0},
    };
    for (const auto& [body, status] : replies) {
        SCOPED_TRACE(body.toStdString());
        logIn();
        // Taken after the login, which itself changes the profile, so that the comparison covers
        // the effect of the reply alone.
        const auto before = ProfileKeys::entries();
        reply(kLookup, body, status);

        EXPECT_EQ(ProfileKeys::entries(), before);
        EXPECT_EQ(dialog(), "");
        EXPECT_TRUE(services.socket.IsConnectionOpen());
    }
}

TEST_F(SignIn, AnUnknownIdentityEarnsTheLinkBonus)
{
    logIn();
    // A 404 with this body counts as "no such account" and earns the bonus. The same body with
    // status 503 is a failure, after which nothing may change.
    answerNoRecord(kLookup, 404);
    // The profile starts with 10,000 chips, and the bonus adds 100,000.
    EXPECT_EQ(P::balance(), 110'000);
    EXPECT_EQ(dialog(), kBonusText);
    EXPECT_EQ(QJsonDocument::fromJson(http.requestsTo(kUpload).last().body)["balance"].toString(), "110000")
        << "the record has the bonus, which another device restores";

    // Another account, which is entered once the first has been left with its chips.
    services.google.OnSignIn();
    // The slash in this id has to be escaped in the lookup's path, as "..%2F9". Left as it is, it
    // would split the id into two path segments and ask for something else.
    platform.fakeGoogle.finish(GoogleUser{"../9", "Ann Lee", "https://example.com/ann.png"});
    reply(kUpload, kAccepted);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    answerNoRecord("usergmaillogin/9/..%2F9");
    // The 110,000 chips moved along to the new guest record, and this account earned its own
    // 100,000.
    EXPECT_EQ(P::balance(), 210'000);
    EXPECT_EQ(P::_name, "Ann Lee");
}

TEST_F(SignIn, AnAccountWithoutARecordIsNamedOnTheProfilesBeforeItsBonusIsPaid)
{
    keeper = &spawn<HomeSceneController>();
    run(1);
    logIn();
    reply(kLookup, R"({"success": false})");
    ASSERT_EQ(uploadedIds(), QStringList{"7:555,556"}) << "named at once, so that another device finds it";

    // Until the server has accepted it, no bonus, and the lookup stays due. The naming may have reached
    // the server all the same, so no later upload unnames the record, after a restart neither.
    reply(kUpload, "<html>Internal Server Error</html>", 500);
    EXPECT_EQ(P::balance(), 10'000);
    EXPECT_EQ(dialog(), "");
    kill();
    start(services.web.UpdateUserSeesion());
    EXPECT_EQ(uploadedIds().last(), "7:555,556");
    reply(kUpload, kAccepted);
    http.requests.clear();
    // A dropped connection makes the keeper connect again, and a lookup that is still due is asked
    // on that occasion. Six seconds leave time for it.
    platform.fakeSockets.drop();
    run(6);
    ASSERT_EQ(http.requestsTo(kLookup).size(), 1);

    // A naming that reached the server unanswered leaves the record the profile's own: it is not restored
    // over newer chips, and its bonus is still paid, once.
    P::setBalance(20'000);
    // Id 7 is the profile's own server id, which marks the record as its own and not as an account
    // to restore. Its 15,000 chips are older than the 20,000 held, so taking them over would lose
    // 5,000.
    const QByteArray ownRecord = uploadedAccount({{"balance", "15000"}, {"id", 7}});
    reply(kUpload, kAccepted);
    reply(kLookup, ownRecord);
    EXPECT_EQ(P::balance(), 20'000);
    // The upload already carries 20,000 + 100,000 while the profile still shows 20,000. The
    // profile gets the bonus once this upload is accepted.
    EXPECT_EQ(uploadedBalance(), "120000") << "the record has the bonus first";
    reply(kUpload, kAccepted);
    EXPECT_EQ(P::balance(), 120'000);
    EXPECT_EQ(dialog(), kBonusText);
    EXPECT_EQ(platform.fakeSettings.savedText("_playeronserver"), "True");
    keeper->destroy();
}

TEST_F(SignIn, TheLinkBonusIsOnTheRecordWhenItIsPaidSoThatAKillAtOnceLosesNothing)
{
    keeper = &spawn<HomeSceneController>();
    run(1);
    // What the server holds as the profile's record.
    QString record;
    // Notes the uploaded chips before giving the answer, so an upload whose answer is lost, with
    // status 0, still counts as having reached the record.
    const auto upload = [&](const QByteArray& answer, int status = 200) {
        record = uploadedBalance();
        reply(kUpload, answer, status);
    };
    const struct {
        const char* name;
        std::function<void()> answerLookup;
    } paths[] = {
        {"no record", [&] { reply(kLookup, R"({"success": false})"); }},
        {"a naming that reached the server unanswered",
         [&] {
             reply(kLookup, R"({"success": false})");
             upload({}, 0);
             const QByteArray ownRecord = uploadedAccount({{"id", 7}});
             upload(kAccepted);
             // Asks for the due lookup directly, in place of dropping the connection and waiting
             // for the keeper to ask.
             AccountLookup::askIfDue(*keeper, true);
             reply(kLookup, ownRecord);
         }},
    };
    for (const auto& [name, answerLookup] : paths) {
        SCOPED_TRACE(name);
        // Brings both paths to the same start, a profile without an account and with 10,000 chips.
        // Without this the second would begin with the first one's account and bonus.
        P::_facebookID.clear();
        P::setBalance(10'000);
        logIn();
        answerLookup();
        upload(kAccepted);
        EXPECT_EQ(dialog(), kBonusText);
        answer("yes");
        frame();

        kill();
        // Gives the restarted game time to repeat whatever it still thinks is due. A balance of
        // 110,000 then shows that the bonus was neither lost nor paid twice.
        run(8);
        EXPECT_EQ(P::balance(), 110'000);
        EXPECT_EQ(record, "110000") << "another device would restore what the record has";
        http.requests.clear();
    }
    keeper->destroy();
}

TEST_F(SignIn, TheAccountsNameComesAfterAKillThatCameFirst)
{
    keeper = &spawn<HomeSceneController>();
    logIn();
    // Drops the name query along with the other requests and clears _nameDue in memory. The query
    // must come again all the same, from what the settings hold.
    kill();
    run(1);
    EXPECT_TRUE(P::isLoggedIn());
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Ann Marie Lee"})");
    EXPECT_EQ(platform.fakeSettings.savedText("_name"), "Ann");
    kill();
    run(1);
    EXPECT_FALSE(platform.fakeSocial.requests.contains("me?fields=id,name")) << "the name has come";
    keeper->destroy();
}

TEST_F(SignIn, ANameThatArrivesAfterItsAccountWasLeftNamesNobody)
{
    logIn();
    // Takes the first login's callback out of the kit to call it later. The next login asks under
    // the same path, so its query could not be told apart from this one there.
    const auto adasName = platform.fakeSocial.requests.take("me?fields=id,name");
    answerNoRecord();
    answer("yes");
    services.facebook.LogoutFacebook();
    reply(kUpload, kAccepted);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    platform.fakeSocial.loggedIn = false;
    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("777");

    adasName({{}, false, R"({"name": "Ada"})", {{"name", "Ada"}}});
    // The late reply reported a success, so it has to be ignored because of whose it is. The name
    // stays the one the guest record gave, "G8" for id 8, until the present account's own name
    // comes.
    EXPECT_EQ(P::_name, "G8");
    EXPECT_EQ(platform.fakeSettings.savedText("_name"), "G8");
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Carol"})");
    EXPECT_EQ(P::_name, "Carol");
}

TEST_F(SignIn, FriendsThatArriveAfterTheirAccountWasLeftAreNobodysFriends)
{
    logIn();
    answerNoRecord();
    answer("yes");
    services.facebook.GetPrivateFriendData();
    const auto adasFriends = platform.fakeSocial.requests.take(FakeSocialKit::kFriendsPath);
    services.facebook.LogoutFacebook();
    reply(kUpload, kAccepted);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    platform.fakeSocial.loggedIn = false;
    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("777");

    // Arrives when the profile already holds another account. Accepted, it would show that account
    // the friends of the one before.
    adasFriends({{}, false, R"({"data": [{"id": "2", "name": "Bo"}]})", {}});
    EXPECT_TRUE(P::friends.isEmpty());
    services.facebook.GetPrivateFriendData();
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data": [{"id": "3", "name": "Di"}]})");
    EXPECT_THAT(P::friends, ElementsAre(PlayerFriend{"Di", "3"}));
}

TEST_F(SignIn, ALateLookupWaitsForTheHomeScreenAndIsDroppedForAnotherPlayer)
{
    logIn();
    // With no home screen to carry it on, the answer is held back: no upload, no bonus, and the
    // connection stays. It takes effect in the first frame after the screen is back.
    home.reset();
    reply(kLookup, R"({"success": false})");
    EXPECT_TRUE(http.requestsTo(kUpload).isEmpty());
    EXPECT_TRUE(services.socket.IsConnectionOpen());
    home.emplace();
    frame();
    reply(kUpload, kAccepted);
    EXPECT_EQ(P::balance(), 110'000);

    // Makes the account's lookup due again. The id is then changed while the request is open, so
    // the answer concerns 555 when the profile holds 777, and it must be dropped.
    P::_fbIDonserve = false;
    logIn();
    P::_facebookID = "777";
    reply(kLookup, R"({"success": false})");
    EXPECT_EQ(http.requestsTo(kUpload).size(), 1) << "no upload names another account";
    EXPECT_EQ(P::balance(), 110'000);
}

TEST_F(SignIn, ALookupThatEndsWithoutAnAnswerIsAskedAgainAtTheNextConnectionAndNoUploadCarriesTheId)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    // None of these tells whether the account has a record. The third cuts the reply to its first
    // nine characters, {"success, which is not valid JSON; the last leaves the request open.
    const Ending endings[] = {
        {"network error", [this] { reply(kLookup, {}, 0); }},
        {"HTTP 500", [this] { reply(kLookup, "<html>Internal Server Error</html>", 500); }},
        {"cut short", [this] { reply(kLookup, QByteArray(R"({"success": false})").left(9)); }},
        {"never answered", [] {}},
    };
    auto& keeper = spawn<HomeSceneController>();
    run(1);
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        P::setBalance(10'000);
        P::_facebookID.clear();
        logIn();
        run(1);
        end();
        // An ordinary upload made while the answer is unknown must carry userid 0. With the
        // account's id on it, record 7 would claim an account that may have a record elsewhere.
        start(services.web.UpdateUserSeesion());
        frame();
        EXPECT_EQ(uploadedIds().last(), "7:0");
        EXPECT_EQ(platform.fakeSettings.savedText("_playeronserver"), "False");
        reply(kUpload, kAccepted);

        http.requests.clear();
        platform.fakeSockets.drop();
        run(6);
        ASSERT_EQ(http.requestsTo(kLookup).size(), 1) << "asked again once connected again";
        answerNoRecord();
        answer("yes");
        EXPECT_EQ(P::balance(), 110'000);
        EXPECT_EQ(uploadedIds().last(), "7:555,556");
        // Enough time for another round of asking. The count staying at one shows that the answer
        // settled the lookup.
        run(8);
        EXPECT_EQ(http.requestsTo(kLookup).size(), 1) << "an answered lookup is not asked again";
        http.requests.clear();
    }
    keeper.destroy();
}

TEST_F(SignIn, ALoginOfAnotherAccountLeavesTheHeldOneFirstAndNeverWritesOntoItsRecord)
{
    holdAdasAccountWithAForgottenLogin();
    P::setBalance(500);
    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("777");
    EXPECT_TRUE(http.requestsTo("userfblogin/9/777").isEmpty()) << "Ada's account is left first";
    EXPECT_EQ(uploadedIds(), QStringList{"7:555,556"});

    // Acceptance of the held account's upload is the turning point: now the profile takes the new
    // id and gives up record 7, and the new account can be looked up.
    reply(kUpload, kAccepted);
    EXPECT_EQ(P::_facebookID, "777");
    EXPECT_EQ(P::_serverID, "") << "Ada's record is no longer the profile's";
    EXPECT_TRUE(platform.fakeSocial.loggedIn) << "the kit keeps Carol's login";
    platform.fakeSocial.answer("me?fields=id,name", R"({"name": "Carol"})");
    // She has no record yet: she is named on the guest record that is being made.
    reply("userfblogin/9/777", R"({"success": false})");
    // The lookup is answered before the profile has a record again, so the naming has to wait for
    // the new server id. It then goes to record 8 and never to record 7.
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    reply("usersession/8", kAccepted);
    answer("yes");
    EXPECT_EQ(uploadedIds(), (QStringList{"7:555,556", "8:777"}));
    // The 500 chips held before the change, plus the bonus of 100,000.
    EXPECT_EQ(P::balance(), 100'500);
    EXPECT_EQ(P::_name, "Carol") << "the new record is hers, under her name";
}

TEST_F(SignIn, ALoginOfAnotherAccountThatCannotLeaveTheHeldOneIsRefused)
{
    holdAdasAccountWithAForgottenLogin();
    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("777");
    reply(kUpload, "<html>Internal Server Error</html>", 500);

    EXPECT_EQ(P::_facebookID, "555,556");
    EXPECT_EQ(P::_serverID, "7");
    // The login the kit had just accepted is taken back as well. If it stayed, the kit would be
    // logged in with an account that the profile does not hold.
    EXPECT_FALSE(platform.fakeSocial.loggedIn);
    EXPECT_FALSE(P::isLoggedIn());
    EXPECT_TRUE(toasts().contains("You are not connected to Internet"));
    EXPECT_TRUE(http.requestsTo("userfblogin/9/777").isEmpty());

    // Signing in with Google is another account too.
    services.google.OnSignIn();
    platform.fakeGoogle.finish(GoogleUser{"9", "Ann Lee", {}});
    reply(kUpload, kAccepted);
    // Joining two texts gives an empty one only if both are empty, so one check covers both
    // fields.
    EXPECT_EQ(P::_facebookID + P::_serverID, "") << "neither Ada's id nor her record is kept";
    EXPECT_EQ(P::_googleid, "9");
}

TEST_F(SignIn, AKitThatKeptAnotherAccountsLoginWhenTheGameEndedLogsNobodyIn)
{
    holdAdasAccountWithAForgottenLogin();
    P::SaveLocalPlayer();
    // The game ended while Carol's login was leaving Ada's account.
    platform.fakeSocial.loggedIn = true;
    platform.fakeSocial.initialized = false;
    services.facebook.InitFacebookSDK();
    EXPECT_FALSE(P::isLoggedIn());

    services.facebook.LoginFacebook();
    platform.fakeSocial.acceptLogin("777");
    EXPECT_EQ(uploadedIds(), QStringList{"7:555,556"}) << "Ada's account is left first";
}

TEST_F(SignIn, ChipsWonWhileALogoutUploadsAreUploadedBeforeTheAccountIsLeft)
{
    logIn();
    answerNoRecord();
    http.requests.clear();
    services.facebook.LogoutFacebook();
    frame();
    // Won after the upload with 110,000 had been sent. Leaving on its acceptance would put the
    // record 150,000 behind, so a second upload with 260,000 has to be accepted first.
    P::addToBalance(150'000);
    reply(kUpload, kAccepted);
    EXPECT_TRUE(P::isLoggedIn());
    ASSERT_EQ(http.requestsTo(kUpload).size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(http.requestsTo(kUpload).last().body)["balance"].toString(), "260000");

    reply(kUpload, kAccepted);
    EXPECT_FALSE(P::isLoggedIn());
    EXPECT_EQ(P::balance(), 260'000);
}

TEST_F(SignIn, ALogoutWaitsForAnEarlierUploadThatCouldOvertakeIt)
{
    logIn();
    answerNoRecord();
    http.requests.clear();
    // Sent as a table is left, and answered only after the player has won more at home.
    services.web.startRoutine(CoreWebAPI::instance->UpdateUserSeesion());
    frame();
    P::addToBalance(150'000);
    services.facebook.LogoutFacebook();
    run(1);
    ASSERT_EQ(http.requestsTo(kUpload).size(), 1) << "the logout's own upload must not overtake it";

    reply(kUpload, kAccepted);
    // The logout's upload leaves when the earlier one has been answered, and it carries the chips
    // of that moment, 110,000 + 150,000.
    ASSERT_EQ(http.requestsTo(kUpload).size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(http.requestsTo(kUpload).last().body)["balance"].toString(), "260000");
    reply(kUpload, kAccepted);
    EXPECT_FALSE(P::isLoggedIn());
}

TEST_F(SignIn, ALeaveWaitsForTheAccountsPaidGiftsToBeSettled)
{
    struct Rewards : RewardLink {
        QStringList asked;
        std::function<void(bool)> settled;
        // Keeps the callback and runs on until the test has taken it, which holds the leave open
        // for as long as the test wants. The list of accounts shows who was asked about, and how
        // often.
        Routine SettlePaidGifts(QString account, std::function<void(bool)> done) override
        {
            asked << account;
            settled = std::move(done);
            while (settled)
                co_await nextFrame();
        }
        Linked linked{this};
    } rewards;
    const auto settle = [this, &rewards](bool settled) {
        // The exchange empties the stored callback before calling it, which ends the routine's
        // loop at its next frame. The short run then lets the leave finish or give up.
        std::exchange(rewards.settled, {})(settled);
        run(0.1);
    };
    logIn();
    // The first attempt reports that the gifts could not be settled, so the player stays signed in
    // and the logout has to be made again, asking a second time.
    for (const bool settled : {false, true}) {
        services.facebook.LogoutFacebook();
        reply(kUpload, kAccepted);
        EXPECT_TRUE(P::isLoggedIn()) << "the upload is not enough";
        ASSERT_TRUE(rewards.settled);
        settle(settled);
        EXPECT_EQ(P::isLoggedIn(), !settled);
    }
    // Gifts pass between social accounts alone.
    reply("usercreate", R"({"success": true, "payload": {"id": 7}})");
    signInWithGoogle();
    signOutOfGoogle();
    EXPECT_FALSE(P::isLoggedIn());
    EXPECT_EQ(rewards.asked, (QStringList{"555,556", "555,556"}));
    EXPECT_TRUE(toasts().contains("You are not connected to Internet"));
}

TEST_F(SignIn, ALogoutUploadsTheAccountFirstAndKeepsTheChips)
{
    logIn();
    P::setBalance(777);
    services.facebook.LogoutFacebook();
    // A second call while the first is still uploading must add nothing, so a single upload is
    // expected.
    services.facebook.LogoutFacebook();
    run(1);
    ASSERT_EQ(http.requestsTo(kUpload).size(), 1);
    EXPECT_TRUE(P::isLoggedIn());

    reply(kUpload, kAccepted);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    // The login's lookup is answered too late to matter.
    reply(kLookup, "{}");

    EXPECT_EQ(platform.fakeSettings.savedText("_name"), "G8");
    EXPECT_EQ(P::_facebookID, "");
    EXPECT_FALSE(P::isLoggedIn());
    EXPECT_TRUE(P::isLoginscreen);
    EXPECT_EQ(P::balance(), 777);
}

TEST_F(SignIn, WithoutANetworkNobodyIsLoggedOut)
{
    logIn();
    platform.fakeNetwork.reachable = false;
    services.facebook.LogoutFacebook();
    // Both sign-outs stop before any upload, but they say so in different places: the social one
    // in a toast, Google's in a banner.
    services.google.OnSignOut();

    EXPECT_TRUE(P::isLoggedIn());
    EXPECT_THAT(toasts(), ElementsAre("You are not connected to Internet"));
    EXPECT_EQ(banners().size(), 1);
}

TEST_F(SignIn, ALogoutWhoseUploadTheServerDidNotAcceptLeavesThePlayerSignedIn)
{
    struct Ending {
        const char* name;
        QByteArray body;
        int status = 200;
    };
    // The reply cut to 20 characters ends after "Done" and its comma, before the success field, so
    // it must not count as accepted.
    const Ending failures[] = {{"network error", {}, 0},
                               {"HTTP 500", "<html>Internal Server Error</html>", 500},
                               {"refused", R"({"message": "Refused", "success": false})"},
                               {"cut short", QByteArray(kAccepted).left(20)}};
    struct Account {
        const char* name;
        std::function<void()> signIn;
        // Receives the callback to run once the account has been left. A failed attempt must not
        // call it, since a caller would then go on as if the player were signed out.
        std::function<void(std::function<void()>)> logOut;
        QString told;
    };
    const Account accounts[] = {
        {"social", [this] { logIn(); }, [this](auto left) { services.facebook.LogoutFacebook(left); },
         "You are not connected to Internet"},
        {"Google", [this] { signInWithGoogle(); }, [this](auto left) { services.google.OnSignOut(left); },
         "Please check your connection."},
    };
    int timesLeft = 0;
    const auto left = [&timesLeft] { ++timesLeft; };
    for (const Account& account : accounts) {
        SCOPED_TRACE(account.name);
        account.signIn();
        P::setBalance(777);
        const auto signedIn = ProfileKeys::entries();
        for (const auto& [name, body, status] : failures) {
            SCOPED_TRACE(name);
            account.logOut(left);
            reply(kUpload, body, status);

            EXPECT_EQ(ProfileKeys::entries(), signedIn);
            EXPECT_TRUE(P::isLoggedIn());
            // The two services report in different places, so toasts and banners are searched
            // together for the text that belongs to the account.
            EXPECT_TRUE((toasts() + banners()).contains(account.told));
            EXPECT_TRUE(http.requestsTo("usercreate").isEmpty());
            EXPECT_EQ(timesLeft, 0);
        }

        account.logOut(left);
        reply(kUpload, kAccepted);
        // Checks that the callback ran exactly once after four failures and one success, and
        // resets the count for the next account.
        EXPECT_EQ(std::exchange(timesLeft, 0), 1);
        EXPECT_FALSE(P::isLoggedIn());
        EXPECT_EQ(P::_facebookID + P::_googleid, "");
        EXPECT_EQ(P::balance(), 777);
        // Id 7 once more, because the next account's uploads are answered at the same fixed path.
        reply("usercreate", R"({"success": true, "payload": {"id": 7}})");
        http.requests.clear();
    }
}

TEST_F(SignIn, AGoogleSignOutBecomesANewGuest)
{
    signInWithGoogle();
    services.google.OnSignOut();
    services.google.OnSignOut();
    EXPECT_EQ(http.requestsTo(kUpload).size(), 1);
    EXPECT_TRUE(P::isLoggedIn()) << "the upload is still on its way";

    reply(kUpload, kAccepted);
    // The joined text can equal "Guest" with an empty server id: until a new record is made, the
    // name has no number and the profile belongs to no record.
    EXPECT_EQ(P::_name + P::_serverID, "Guest") << "the account's record is left at once";
    EXPECT_EQ(P::_googleid + P::_imageURL, "");

    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    EXPECT_EQ(P::_name, "G8");
}

TEST_F(SignIn, ALeaveEndsBothSignInsOfAProfileThatHoldsTwoAndRegistersUntilAGuestRecordIsMade)
{
    // A profile from before a second sign-in left the first account.
    signInWithGoogle();
    P::_facebookID = "555";
    platform.fakeSocial.loggedIn = true;
    auto& keeper = spawn<HomeSceneController>();
    // Leaving through one service has to end both sign-ins. An id left behind would tie the next
    // guest to the old account.
    services.facebook.LogoutFacebook();
    reply(kUpload, kAccepted);
    EXPECT_EQ(P::_facebookID + P::_googleid + P::_serverID, "");
    EXPECT_FALSE(platform.fakeSocial.loggedIn);
    EXPECT_EQ(platform.fakeGoogle.userId, "");

    reply("usercreate", "<html>Internal Server Error</html>", 500);
    // Long enough for the keeper to ask for a guest record again after the failure, so that the
    // next reply has a request to answer.
    run(3.5);
    reply("usercreate", R"({"success": true, "payload": {"id": 8}})");
    EXPECT_EQ(P::_serverID, "8");
    keeper.destroy();
}

TEST_F(SignIn, AGoogleSignInOutlastsARestartUntilTheSignOut)
{
    // Reloads the profile and starts the kit again without kill(), which is all the Google check
    // needs: whether the account saved in the profile is the one the service still holds.
    const auto restart = [this] {
        P::LoadLocalPlayer();
        platform.fakeSocial.initialized = false;
        services.facebook.InitFacebookSDK();
        return P::isLoggedIn();
    };
    signInWithGoogle();
    EXPECT_TRUE(restart());
    EXPECT_EQ(P::_avatarindex, P::kSocialPicture);

    platform.fakeGoogle.userId = "10";
    // The profile holds 9 and the service reports 10. A service that is signed in is not enough;
    // the two ids have to match.
    EXPECT_FALSE(restart()) << "the service holds another account";
    platform.fakeGoogle.userId = "9";
    signOutOfGoogle();
    EXPECT_FALSE(restart());
    EXPECT_TRUE(P::isLoginscreen);

    logIn();
    EXPECT_TRUE(restart()) << "the social login outlasts it as before";
}

TEST_F(SignIn, AKitLoginThatTheProfileDoesNotHoldLeavesAGuestToLogIn)
{
    // The kit stayed logged in while the profile was begun afresh.
    platform.fakeSocial.loggedIn = true;
    services.facebook.InitFacebookSDK();
    EXPECT_FALSE(P::isLoggedIn());

    services.facebook.LoginFacebook();
    // The kit's existing login is not taken as the result. The player counts as logged in once the
    // kit has answered this login with an id, which a later logout can then leave.
    EXPECT_FALSE(P::isLoggedIn()) << "logged in with no account, which no logout can leave";
    platform.fakeSocial.acceptLogin("555");
    EXPECT_TRUE(P::isLoggedIn());
    EXPECT_EQ(P::_facebookID, "555");
    EXPECT_EQ(http.requests.last().url, "http://127.0.0.1:8000/userfblogin/9/555");
}

TEST_F(SignIn, EachFriendsReplyReplacesTheList)
{
    logIn();
    services.facebook.GetPrivateFriendData();
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath,
                               R"({"data": [{"id": "2", "name": "Bo"}, {"id": "1", "name": "Al"}]})");
    // The list keeps the order of the reply, with Bo before Al, and is not sorted by name or id.
    EXPECT_THAT(P::friends, ElementsAre(PlayerFriend{"Bo", "2"}, PlayerFriend{"Al", "1"}));

    // A reply that is no list of friends is a failure, which keeps the list last read.
    services.facebook.GetPrivateFriendData();
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data": 3})");
    EXPECT_THAT(P::friends, ElementsAre(PlayerFriend{"Bo", "2"}, PlayerFriend{"Al", "1"}));

    services.facebook.GetPrivateFriendData();
    // An empty list is a valid answer and clears the friends, unlike the malformed reply above,
    // which left them in place.
    platform.fakeSocial.answer(FakeSocialKit::kFriendsPath, R"({"data": []})");
    EXPECT_TRUE(P::friends.isEmpty());
}

} // namespace
