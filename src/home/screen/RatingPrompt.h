#pragma once

/// Whether to ask for a rating now: at level 10 and then every five levels, once each. A mark that was
/// passed away from the home screen is made up for at the next one.
bool AskForRating();
