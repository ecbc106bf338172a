#pragma once

#include "engine/Component.h"

#include <QPointer>

/// Something that GeneralFX shows above the scene until it closes.
class Popup : public Component {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using Component::Component;

    void close();
    void closeAfter(double delay);

signals:
    void closed();

private:
    Routine waitAndClose(double delay);
};

/// A raiser's hold on the popup it has raised. A check that runs again and again raises its notice
/// anew only once its own has closed, whatever any other popup says.
class PopupHandle {
public:
    bool isOpen() const { return popup_ && popup_->isActive(); }
    void hold(Popup& popup) { popup_ = &popup; }
    /// Closes the popup held, if it is still open.
    void close()
    {
        if (isOpen())
            popup_->close();
    }

private:
    QPointer<Popup> popup_;
};
