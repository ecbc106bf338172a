#pragma once

#include "core/feedback/GeneralFX.h"

/// The sound with which most buttons answer a tap.
inline void playButtonClick()
{
    GeneralFX::instance->PlayClip("buttonclick");
}
