/*
 * Registers the one living Platform in its constructor and clears it in its destructor. The
 * service headers give the destructor the complete types that the unique_ptr members need.
 */
#include "platform/Platform.h"

#include "platform/Adverts.h"
#include "platform/AppStore.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Notifications.h"
#include "platform/SignIn.h"
#include "platform/StoredSettings.h"
#include "platform/WebSocket.h"

namespace {

Platform* current = nullptr;

} // namespace

Platform& Platform::get()
{
    Q_ASSERT(current);
    return *current;
}

Platform::Platform()
{
    Q_ASSERT(!current);
    current = this;
}

Platform::~Platform()
{
    current = nullptr;
}
