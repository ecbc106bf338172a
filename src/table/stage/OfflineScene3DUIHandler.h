#pragma once

#include "table/stage/TablePresentation.h"

/// The presentation of the offline 3D table, whose round driver calls every step itself.
class OfflineScene3DUIHandler : public TablePresentation {
    Q_OBJECT
    QML_VIEW_STATE

public:
    using TablePresentation::TablePresentation;
};
