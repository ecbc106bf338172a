#pragma once

#include "platform/Configuration.h"

#include <memory>

class Adverts;
class Analytics;
class Audio;
class Browser;
class GoogleSignIn;
class Http;
class Network;
class Notifications;
class Purchases;
class ScreenPower;
class ShareSheet;
class SocialKit;
class StoredSettings;
class StoreReview;
class WebSockets;

/// Every outside service of the game. A port derives from it and fills them all in; one platform
/// exists at a time, and it outlives everything that uses it.
class Platform {
public:
    static Platform& get();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    Configuration config;

    std::unique_ptr<StoredSettings> settings;
    std::unique_ptr<Network> network;
    std::unique_ptr<Http> http;
    std::unique_ptr<WebSockets> sockets;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<ScreenPower> screen;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<SocialKit> social;
    std::unique_ptr<GoogleSignIn> google;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Purchases> purchases;
    std::unique_ptr<StoreReview> review;

protected:
    Platform();
};
