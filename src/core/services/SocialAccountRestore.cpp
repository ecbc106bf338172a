/*
 * The record is taken over in two passes through one list of fields. The first pass only parses,
 * and a single unreadable text ends the restore before anything is written. The second parses the
 * same texts again and stores them, followed by the values that need a setter or are copied as
 * text.
 */
#include "core/services/SocialAccountRestore.h"

#include "core/profile/LocalPlayer.h"
#include "core/profile/StoredText.h"
#include "core/web/WebRecords.h"

namespace {

/// Visits each text that is copied into a number or flag of the profile as it is.
template <typename Visitor>
void forEachPlainField(const RegisterUserPayload& account, Visitor visit)
{
    using P = LocalPlayer;
    // The visitor gets the record's text together with a reference to the profile's field, whose
    // type decides how the text is parsed. A pair added to this list is therefore both checked and
    // restored.
    visit(account._activetask1, P::_activetask1);
    visit(account._activetask2, P::_activetask2);
    visit(account._activetask3, P::_activetask3);
    visit(account._activetask4, P::_activetask4);
    visit(account._collectedtask1, P::_collectedtask1);
    visit(account._collectedtask2, P::_collectedtask2);
    visit(account._collectedtask3, P::_collectedtask3);
    visit(account._collectedtask4, P::_collectedtask4);
    visit(account._task1completed, P::_task1completed);
    visit(account._task2completed, P::_task2completed);
    visit(account._task3completed, P::_task3completed);
    visit(account._task4completed, P::_task4completed);
    visit(account._dailytaskreward1, P::_dailytaskreward1);
    visit(account._dailytaskreward2, P::_dailytaskreward2);
    visit(account._dailytaskreward3, P::_dailytaskreward3);
    visit(account._dailytaskreward4, P::_dailytaskreward4);
    visit(account._dailybettask1, P::_dailybettask1);
    visit(account._dailywintask1, P::_dailywintask1);
    visit(account._dailybetunlocktask4, P::_dailybetunlocktask4);
    visit(account._dailyroundtask2, P::_dailyroundtask2);
    visit(account._dailybetspottask3, P::_dailybetspottask3);
    visit(account._previoustask4complete, P::_previoustask4complete);
    visit(account._previoustask4number, P::_previoustask4number);
    visit(account._language, P::_language);
    visit(account.gameplayedOffline, P::gameplayerofflineno);
    visit(account.gameplayedonline, P::gameplayeronlineno);
}

} // namespace

bool SocialAccountRestore(const RegisterUserPayload& account)
{
    const auto balance = StoredText::read<Chips>(account.balance);
    const auto level = StoredText::read<int>(account.level);
    const auto tournamentWinnings = StoredText::read<Chips>(account.multibalance);
    // An id of zero or below refuses the record just as an unreadable number does.
    bool readable = balance && level && tournamentWinnings && account.id > 0;
    forEachPlainField(account, [&]<typename T>(const QString& text, T&) {
        readable &= StoredText::read<T>(text).has_value();
    });
    if (!readable)
        return false;

    // Dereferencing is sound here because the first pass has read the same text as the same type.
    forEachPlainField(account,
                      []<typename T>(const QString& text, T& field) { field = *StoredText::read<T>(text); });
    LocalPlayer::setBalance(*balance);
    LocalPlayer::setLevel(*level);
    LocalPlayer::setTournmentWinAmount(*tournamentWinnings);
    LocalPlayer::_serverID = QString::number(account.id);
    // These four are copied without being parsed, so their content cannot make the restore fail.
    LocalPlayer::_rewarddata = account._rewarddata;
    LocalPlayer::_rewardprevious = account._rewardprevious;
    LocalPlayer::_rewardsatus = account._rewardsatus;
    LocalPlayer::_playerstats = account.userstats;
    // The chips of gifts paid here are replaced with the record's, so none of them can be taken back.
    LocalPlayer::_paidgifts.forgetRefunds();
    return true;
}
