/*
 * Serves a list of gadgets through their meta-object. Role `Qt::UserRole + n` stands for property
 * n, both in `roleNames` and in `data`, so the two must keep the same offset.
 */
#include "engine/RowModel.h"

#include <QMetaProperty>

RowModel::RowModel(QObject* parent, const QMetaObject& rowType)
    : QAbstractListModel(parent), rowType_(rowType)
{
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows beneath it.
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    return rowType_.property(role - Qt::UserRole).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int property = 0; property < rowType_.propertyCount(); ++property)
        names.insert(Qt::UserRole + property, rowType_.property(property).name());
    return names;
}
