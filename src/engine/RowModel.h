/*
 * Holds a typed list and reports its changes as a Qt item model. The base class knows only a
 * meta-object and untyped row pointers, because a template cannot carry Q_OBJECT; `Rows` supplies
 * the typed storage. Changes of length go through `insert` and `remove`, which wrap them in the
 * begin and end calls that views rely on.
 */
#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

/// The side of `Rows` that QML sees: a list whose roles are the properties of a gadget.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    virtual int count() const = 0;

    int rowCount(const QModelIndex& parent = {}) const final;
    QVariant data(const QModelIndex& index, int role) const final;
    QHash<int, QByteArray> roleNames() const final;

signals:
    // Sent after rows were added or removed, but not when rows are only rewritten.
    void countChanged();

protected:
    RowModel(QObject* parent, const QMetaObject& rowType);

    // Must point to an object of the type that `rowType_` describes, since `data` reads it without
    // a check of its type.
    virtual const void* gadgetAt(int row) const = 0;

private:
    // Kept by reference, so the meta-object must outlive the model; a `staticMetaObject` does.
    const QMetaObject& rowType_;
};

/// A list of gadgets that tells its view about every change.
template <class Row>
class Rows final : public RowModel {
public:
    explicit Rows(QObject* parent) : RowModel(parent, Row::staticMetaObject) {}

    int count() const override { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    bool has(int row) const { return row >= 0 && row < count(); }
    // The row must exist, and the reference holds only until the list next changes.
    const Row& at(int row) const { return rows_.at(row); }
    const QList<Row>& all() const { return rows_; }
    auto begin() const { return rows_.cbegin(); }
    auto end() const { return rows_.cend(); }

    /// Replaces the rows in place, so that the view keeps its delegates and its scroll position.
    void assign(const QList<Row>& rows)
    {
        const int wanted = static_cast<int>(rows.size());
        // Going from 5 rows to 3 removes rows 3 and 4 and rewrites 0 to 2. Going from 2 to 5 asks
        // to remove -3 rows, which does nothing, then rewrites 0 and 1 and inserts three at 2.
        remove(wanted, count() - wanted);
        const int kept = count();
        std::copy_n(rows.cbegin(), kept, rows_.begin());
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        insert(kept, rows.mid(kept));
    }

    void set(int row, Row value)
    {
        edit(row, [&value](Row& stored) { stored = std::move(value); });
    }

    template <std::invocable<Row&> Edit>
    void edit(int row, Edit change)
    {
        // The row must exist; `has` tells. The change is made first, so that views reading on the
        // signal get the new values.
        change(rows_[row]);
        emit dataChanged(index(row), index(row));
    }

    void append(const Row& value) { insert(count(), {value}); }

    void insert(int first, const QList<Row>& values)
    {
        if (values.isEmpty())
            return;
        // Both ends are inclusive: three rows inserted at 2 are announced as 2 to 4. An empty list
        // would put the last row before the first, hence the early return.
        beginInsertRows({}, first, first + static_cast<int>(values.size()) - 1);
        rows_ = rows_.first(first) + values + rows_.sliced(first);
        endInsertRows();
        emit countChanged();
    }

    void remove(int first, int number = 1)
    {
        // Also takes the negative number that `assign` passes when the list grows.
        if (number <= 0)
            return;
        beginRemoveRows({}, first, first + number - 1);
        rows_.remove(first, number);
        endRemoveRows();
        emit countChanged();
    }

    void clear() { remove(0, count()); }

private:
    const void* gadgetAt(int row) const override { return &rows_.at(row); }

    QList<Row> rows_;
};
