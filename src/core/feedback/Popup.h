#pragma once

#include "engine/Component.h"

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
