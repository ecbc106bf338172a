/*
 * Turns the compiled-in macros into a Configuration, and splits the list of other games into its
 * entries.
 */
#include "app/BuildConfiguration.h"

#include <QStringList>

Configuration buildConfiguration()
{
    // Designated initialisers must keep the order in which Configuration declares its fields.
    Configuration config{.restBase = ZENDRAL_REST_BASE,
                         .stagingBase = ZENDRAL_STAGING_BASE,
                         .isStaging = ZENDRAL_STAGING,
                         .socketHost = ZENDRAL_SERVER_HOST,
                         .socketPort = ZENDRAL_SOCKET_PORT,
                         .graphBase = ZENDRAL_GRAPH_BASE,
                         .speechBase = ZENDRAL_SPEECH_BASE,
                         .storePage = ZENDRAL_STORE_PAGE,
                         .webClientId = ZENDRAL_WEB_CLIENT_ID,
                         .rewardedAdUnit = ZENDRAL_REWARDED_AD_UNIT,
                         .interstitialAdUnit = ZENDRAL_INTERSTITIAL_AD_UNIT,
                         .version = ZENDRAL_VERSION,
                         .use2DTables = ZENDRAL_2D_TABLES};
    // Commas part the games and bars their three fields. "Dice|a|b|c" becomes "dice", "a" and
    // "b|c", since the last field runs to the end.
    for (const QString& game : QString(ZENDRAL_OTHER_GAMES).split(',', Qt::SkipEmptyParts))
        config.otherGames.append(
            {game.section('|', 0, 0).toLower(), game.section('|', 1, 1), game.section('|', 2)});
    return config;
}
