/*
 * Gives the platform fixed settings and fills the four services that have no typed handle, which
 * is why install's returned references are dropped here.
 */
#include "support/FakePlatform.h"

#include "platform/standin/StandInAdverts.h"
#include "platform/standin/StandInStore.h"

FakePlatform::FakePlatform()
{
    config.useLocalServer(8000, 6868);
    config.storePage = "https://example.com/zendral";
    config.otherGames = {{"poker", "Poker", "https://example.com/poker"}};
    config.version = "1.0.0";

    install<FakeScreenPower>(screen);
    install<StandInAdverts>(adverts);
    install<StandInPurchases>(purchases);
    install<StandInReview>(review);
}
