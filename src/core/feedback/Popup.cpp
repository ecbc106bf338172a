#include "core/feedback/Popup.h"

void Popup::close()
{
    if (!isActive())
        return;
    destroy();
    emit closed();
}

void Popup::closeAfter(double delay)
{
    startRoutine(waitAndClose(delay));
}

Routine Popup::waitAndClose(double delay)
{
    co_await seconds(delay);
    close();
}
