#include "core/feedback/Popup.h"

void Popup::close()
{
    if (!isActive())
        return;
    hide();
    emit closed();
    // Not with the frame: its view, which Qt deletes later, reads it until then.
    deleteLater();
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
