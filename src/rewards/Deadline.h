#pragma once

#include <QDateTime>

/// The moment after which something is due. One that could not be read is due at once.
class Deadline {
public:
    explicit Deadline(QDateTime moment) : moment_(std::move(moment)) {}

    bool isDue() const;

    /// The hours, minutes and seconds that are left, two digits each. The hours run on past a day, as in the
    /// 25 hours of the day on which summer time ends.
    QString countdown(const QString& separator = ":") const;

private:
    QDateTime moment_;
};
