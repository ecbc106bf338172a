#pragma once

#include "core/startup/ProgressScreen.h"

/// A lobby's bar, which follows the load of a table scene. It is hidden until a table is chosen.
class LoadingScreenbar : public ProgressScreen {
    Q_OBJECT
    QML_VIEW_STATE

public:
    explicit LoadingScreenbar(Component* parent);

    void CloseLoading() { startRoutine(lingerAndHide()); }

private:
    void onShown() override;
    Routine followLoad();
};
