#pragma once

#include <QDateTime>

/// The moment after which something is due. One that could not be read is due at once.
class Deadline {
public:
    explicit Deadline(QDateTime moment) : moment_(std::move(moment)) {}

    bool isDue() const;

    /// The hours, minutes and seconds that are left, two digits each. Whole days are not shown.
    QString countdown(const QString& separator = ":") const;

private:
    QDateTime moment_;
};
