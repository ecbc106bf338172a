/*
 * Plays the closing sound, then hides the home screen's panel.
 */
#include "core/HomePanel.h"

#include "core/feedback/GeneralFX.h"

void HomePanel::Hide()
{
    GeneralFX::instance->PlayClip("close_button_sound");
    hide();
}
