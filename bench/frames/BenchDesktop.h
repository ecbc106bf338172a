#pragma once

#include "app/BuildConfiguration.h"
#include "platform/desktop/DesktopPlatform.h"

#include <QTemporaryDir>

/// The real desktop platform, with a new profile and a server that refuses every connection.
struct BenchDesktop {
    static constexpr int kClosedPort = 1;

    BenchDesktop() { platform.config.useLocalServer(kClosedPort, kClosedPort); }

    QTemporaryDir dataFolder;
    DesktopPlatform platform{buildConfiguration(), dataFolder.path()};
};
