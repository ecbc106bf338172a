#include "app/TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

int wakeUp = -1;

// Writing to a descriptor is one of the few things that a signal handler may do.
void onSignal(int /*signal*/)
{
    const quint64 once = 1;
    [[maybe_unused]] const auto written = write(wakeUp, &once, sizeof once);
}

} // namespace

TerminationSignal::TerminationSignal()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        emit received();
    });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}
