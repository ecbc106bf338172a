#pragma once

#include "table/common/TableFelt.h"

#include <QQuick3DInstancing>

/// The chips that lie or fly on a felt, drawn in one call: either those on top, or those they cover,
/// which are drawn by the column rather than one by one.
class ChipInstances : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TableFelt* felt MEMBER felt_ FINAL)
    Q_PROPERTY(bool covered MEMBER covered_ FINAL)

public:
    using QQuick3DInstancing::QQuick3DInstancing;

private:
    void componentComplete() override;
    QByteArray getInstanceBuffer(int* instanceCount) override;

    void addColumn(const QList<ChipModel>& models, QVector3D base);
    void addInstance(QVector3D position, QVector3D scale, float turn, QVector4D data);

    QPointer<TableFelt> felt_;
    bool covered_ = false;
    QByteArray table_;
};
