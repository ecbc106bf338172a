/*
 * Fills the service pointers inherited from Platform with fakes and keeps a typed reference to
 * those that are declared as members here.
 */
#pragma once

#include "platform/Platform.h"
#include "support/FakeHttp.h"
#include "support/FakeNetwork.h"
#include "support/FakeServices.h"
#include "support/FakeWebSockets.h"

/// Outside services that a test can steer and inspect. Adverts, purchases and reviews are the desktop's
/// stand-ins: answer them through StandInSheet::instance.
class FakePlatform : public Platform {
    // Platform keeps ownership through the pointer; the returned reference only spares a test the
    // cast, and dangles once that pointer is given another service.
    template <class Fake, class Service>
    static Fake& install(std::unique_ptr<Service>& service)
    {
        service = std::make_unique<Fake>();
        return static_cast<Fake&>(*service);
    }

public:
    FakePlatform();

    // Platform's own members exist before these initialisers run, and these run before the
    // constructor body installs the rest.
    FakeSettings& fakeSettings = install<FakeSettings>(settings);
    FakeNetwork& fakeNetwork = install<FakeNetwork>(network);
    FakeHttp& fakeHttp = install<FakeHttp>(http);
    FakeWebSockets& fakeSockets = install<FakeWebSockets>(sockets);
    FakeAudio& fakeAudio = install<FakeAudio>(audio);
    FakeBrowser& fakeBrowser = install<FakeBrowser>(browser);
    FakeShareSheet& fakeShare = install<FakeShareSheet>(share);
    FakeAnalytics& fakeAnalytics = install<FakeAnalytics>(analytics);
    FakeNotifications& fakeNotifications = install<FakeNotifications>(notifications);
    FakeSocialKit& fakeSocial = install<FakeSocialKit>(social);
    FakeGoogleSignIn& fakeGoogle = install<FakeGoogleSignIn>(google);
};
