/*
 * Turns LocalPlayer's static fields into stored entries and back through one table, forEachKey,
 * which hands a visitor each key, field and default. Filling the profile, listing its fields and
 * writing it out are three visitors over that table, so a key added there takes part in all of
 * them. The caller passes the balance in, which lets a profile be stored with another amount than
 * the live one. A value survives the round trip only while the Reader overload and the storedForm
 * branch for its type agree.
 */
#include "core/profile/ProfileKeys.h"

#include "core/profile/DateText.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "engine/GameTime.h"
#include "engine/Random.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr qint64 kHalfDay = 12LL * 60 * 60;

/// Visits every stored field with its key and its default, the balance as the one given. The field's
/// type decides the stored form.
template <typename Visitor>
void forEachKey(const QString& guest, Chips& balance, Visitor visit)
{
    using P = LocalPlayer;
    // Read once, so that the time defaults below rest on the same moment.
    const QDateTime now = GameTime::now();
    // The first moment of the day before, not 24 hours ago: at 15:00 on the 10th it is 00:00 on
    // the 9th, while the default of _lastBouns is 15:00 on the 9th.
    const QDateTime yesterday = now.date().addDays(-1).startOfDay();

    // A key need not match the name of its field, as "Money" and "_playeronserver" show. Fields
    // can be renamed freely, but under a changed key the values already stored are no longer found
    // and the default is taken.
    visit("_name", P::_name, guest);
    visit("_emailid", P::_emailid, "");
    visit("_serverID", P::_serverID, "");
    visit("_lastBouns", P::_lastBouns, now.addDays(-1));
    visit("_facebookID", P::_facebookID, "");
    visit("_googleId", P::_googleid, "");
    visit("_ImageURl", P::_imageURL, "");
    visit("_fbLoginState", P::_fbLoginState, "False");
    visit("_level", P::_level, 1);
    visit("_balance", balance, 10'000);
    visit("Money", P::_botMoney, 10'000);
    visit("_tournmentwin", P::_tournmentwin, 0);
    visit("_tournmentstatValue", P::_tournmentstatValue, 0);
    visit("_levelProgres", P::_levelProgres, 0);
    visit("_mystrytime", P::_mystrytime, now.addSecs(-kHalfDay));
    visit("_playeronserver", P::_fbIDonserve, false);
    // True when absent: a profile from before the key was added had its Google lookup answered at its
    // sign-in.
    visit("_googleonserver", P::_googleIDonserve, true);
    visit("_namedrecord", P::_namedOnRecord, "");
    visit("_namedue", P::_nameDue, false);
    visit("_sounds", P::_sounds, true);
    visit("_firstTime", P::_firstTime, true);
    visit("_notifications", P::_notifications, true);
    visit("firstcouchcase", P::_firstcouchcase, true);
    visit("mystrycreate", P::_mystrygiftcreted, true);
    visit("mystryonsceneload", P::onMystrySceneLoad, true);
    visit("_language", P::_language, 0);
    visit("_ismusicenabled", P::_ismusicenabled, true);
    visit("_willnotRate", P::_willnotRate, false);
    visit("_dailybettask1", P::_dailybettask1, 0);
    visit("_dailywintask1", P::_dailywintask1, 0);
    visit("_dailybetspottask3", P::_dailybetspottask3, false);
    visit("_dailybetunlocktask4", P::_dailybetunlocktask4, false);
    visit("dailyaskgiftcount", P::dailyaskgiftcount, 0);
    visit("dailysendgiftcount", P::dailysendgiftcount, 0);
    visit("_dailyroundtask2", P::_dailyroundtask2, false);
    visit("_task1completed", P::_task1completed, false);
    visit("_task2completed", P::_task2completed, false);
    visit("_task3completed", P::_task3completed, false);
    visit("_task4completed", P::_task4completed, false);
    visit("_dailytasktime", P::_dailytasktime, yesterday);
    visit("_activetask1", P::_activetask1, 0);
    visit("_activetask2", P::_activetask2, 0);
    visit("_activetask3", P::_activetask3, 0);
    visit("_activetask4", P::_activetask4, 0);
    visit("_collectedtask1", P::_collectedtask1, false);
    visit("_collectedtask2", P::_collectedtask2, false);
    visit("_collectedtask3", P::_collectedtask3, false);
    visit("_collectedtask4", P::_collectedtask4, false);
    visit("_previoustask4complete", P::_previoustask4complete, false);
    visit("_previoustask4number", P::_previoustask4number, 9);
    visit("_dailytaskreward1", P::_dailytaskreward1, 0);
    visit("_dailytaskreward2", P::_dailytaskreward2, 0);
    visit("_dailytaskreward3", P::_dailytaskreward3, 0);
    visit("_dailytaskreward4", P::_dailytaskreward4, 0);
    visit("isLoginScreen", P::isLoginscreen, true);
    visit("callIOSRatingScreen", P::callIOSRatingScreen, true);
    visit("_playerstats", P::_playerstats, "");
    visit("_spinwheeltime", P::_spinwheeltime, yesterday);
    visit("gameplayerofflineno", P::gameplayerofflineno, 0);
    visit("gameplayeronlineno", P::gameplayeronlineno, 0);
    visit("chipstackstate", P::chipstackstate, 1);
    visit("_rewarddata", P::_rewarddata, "");
    visit("_rewardsatus", P::_rewardsatus, "");
    visit("_rewardprevious", P::_rewardprevious, "");
    visit("_rewardcompletedno", P::_rewardcompletedno, 0);
    visit("_paidgifts", P::_paidgifts, PaidGifts());
    visit("_avatarindex", P::_avatarindex, P::kNoAvatar);
    visit("_isbuyer", P::_isbuyer, false);
    visit("_logincount", P::_logincount, 0);
    visit("reviewCheck", P::reviewCheck, false);
    visit("reviewValue", P::reviewValue, 6);
}

/// Reads one entry into its field; an entry that cannot be read takes the default.
struct Reader {
    // Held by reference, so the settings have to outlive the visit.
    const StoredSettings& settings;

    // Serves the types without an overload of their own, such as bool and qint64. type_identity_t
    // lets the field alone decide T; otherwise the int literal 10'000 would clash with a 64-bit
    // balance and not compile.
    template <typename T>
    void operator()(const char* key, T& field, std::type_identity_t<T> fallback) const
    {
        field = StoredText::read<T>(settings.text(key)).value_or(fallback);
    }

    // Preferred to the template for int fields, because storedForm leaves those as integers and
    // not as text.
    void operator()(const char* key, int& field, int fallback) const
    {
        field = settings.integer(key, fallback);
    }

    void operator()(const char* key, QString& field, const QString& fallback) const
    {
        field = settings.text(key, fallback);
    }

    // The default goes in as text too, so that one parse serves both cases.
    void operator()(const char* key, PaidGifts& field, const PaidGifts& fallback) const
    {
        field = PaidGifts::fromText(settings.text(key, fallback.text()));
    }

    // The default's type, not the field's, marks a text as a date. The stored text is parsed and
    // written anew, so the field ends up in the form that DateText writes, whether the date came
    // from the settings or from the default.
    void operator()(const char* key, QString& field, const QDateTime& fallback) const
    {
        const QDateTime stored = DateText::read(settings.text(key));
        field = DateText::write(stored.isValid() ? stored : fallback);
    }
};

/// Texts and 32-bit integers are stored as they are, all else as text.
template <typename T>
StoredSettings::Entries::mapped_type storedForm(const T& field)
{
    // Decided at compile time, since the branches do not compile for every type: text() belongs to
    // PaidGifts alone. A 64-bit balance of 10,000 becomes the text "10000", while an int stays a
    // number.
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, int>)
        return field;
    else if constexpr (std::is_same_v<T, PaidGifts>)
        return field.text();
    else
        return StoredText::write(field);
}

} // namespace

// The pointers lead to static fields, so they stay valid for as long as the program runs, and a
// write through one goes straight to the field, past any setter. A field whose type is not among
// the alternatives of Field fails to compile here.
QMap<QString, ProfileKeys::Field> ProfileKeys::fields()
{
    QMap<QString, Field> fields;
    forEachKey({}, LocalPlayer::_balance,
               [&](const char* key, auto& field, const auto&) { fields[key] = &field; });
    return fields;
}

void ProfileKeys::read(const StoredSettings& settings)
{
    // The upper bound is excluded, as ShuffleMe also relies on, so the number runs from 1000 to
    // 9999. It is drawn at each call but serves only as the default of _name.
    forEachKey("Guest" + QString::number(Random::range(1000, 10'000)), LocalPlayer::_balance,
               Reader{settings});
}

// Works on a copy of the balance, so LocalPlayer's own stays untouched; a balance of -50 is stored
// as "0".
StoredSettings::Entries ProfileKeys::entries(Chips balance)
{
    StoredSettings::Entries entries;
    // As the balance's setter would have it.
    Chips stored = std::max<Chips>(balance, 0);
    forEachKey({}, stored,
               [&](const char* key, const auto& field, const auto&) { entries[key] = storedForm(field); });
    // Has to follow the visit, which has just stored the live flag under this key. Once a profile
    // has been stored, the next read finds false, and the default of true is left for settings
    // that lack the key.
    entries["_firstTime"] = StoredText::write(false);
    return entries;
}

StoredSettings::Entries ProfileKeys::entries()
{
    return entries(LocalPlayer::balance());
}
