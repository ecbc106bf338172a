#pragma once

#include "table/common/TableFelt.h"

#include <QQuick3DInstancing>

/// Every chip that lies or flies on a felt, drawn in one call.
class ChipInstances : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TableFelt* felt MEMBER felt_ FINAL)

public:
    using QQuick3DInstancing::QQuick3DInstancing;

private:
    void componentComplete() override;
    QByteArray getInstanceBuffer(int* instanceCount) override;

    /// Stands the model on `base` and returns the top of it.
    QVector3D addModel(ChipModel model, QVector3D base);

    TableFelt* felt_ = nullptr;
    QByteArray table_;
};
