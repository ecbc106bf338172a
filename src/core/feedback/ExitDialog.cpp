/*
 * Maps a button or the back key to its callback, runs it and then closes the dialog.
 */
#include "core/feedback/ExitDialog.h"

void ExitDialog::SetCallbacks(Callback yes, Callback no)
{
    hasNoButton = static_cast<bool>(no);
    onYesClicked = std::move(yes);
    onNoClicked = std::move(no);
}

bool ExitDialog::onBack()
{
    OnButtonClick(hasNoButton ? "no" : "yes");
    return true;
}

void ExitDialog::OnButtonClick(const QString& btn)
{
    // A dialog that has closed but still awaits deletion no longer answers.
    if (!isActive() || (btn != "yes" && btn != "no"))
        return;
    if (const Callback& callback = btn == "yes" ? onYesClicked : onNoClicked)
        callback();
    close();
}
