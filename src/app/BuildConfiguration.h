#pragma once

#include "platform/Configuration.h"

/// The configuration that the ZENDRAL_* CMake cache variables compiled in.
Configuration buildConfiguration();
