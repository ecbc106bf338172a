/*
 * Shortens chip amounts by taking the largest step that the amount reaches and rounding to
 * hundredths of it; the public labels differ only in the steps they offer.
 */
#include "core/profile/SharedExtensions.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Step {
    quint64 size;
    char letter;
};

constexpr Step kThousands{1'000, 'K'};
constexpr Step kMillions{1'000'000, 'M'};
constexpr Step kBillions{1'000'000'000, 'B'};
constexpr Step kTrillions{1'000'000'000'000, 'T'};

/// At most two decimals, rounded half up. Whole-number arithmetic keeps every 64-bit value exact.
QString inSteps(quint64 magnitude, Step step)
{
    // For 12,345,678 in millions a hundredth is 10,000, which gives 1235 hundredths and so
    // "12.35M". A zero in the tenths is kept before a second decimal, as in "1.05K".
    const quint64 hundredth = step.size / 100;
    const quint64 hundredths = (magnitude + hundredth / 2) / hundredth;
    QString label = QString::number(hundredths / 100);
    if (hundredths % 100 != 0)
        label += '.' + QString::number(hundredths / 10 % 10);
    if (hundredths % 10 != 0)
        label += QString::number(hundredths % 10);
    return label + step.letter;
}

QString label(Chips amount, std::initializer_list<Step> largestFirst)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    const quint64 magnitude = amount < 0 ? 0 - static_cast<quint64>(amount) : static_cast<quint64>(amount);
    // The first step that fits wins, so the list has to run from largest to smallest.
    for (const Step step : largestFirst) {
        if (magnitude >= step.size)
            return (amount < 0 ? "-" : "") + inSteps(magnitude, step);
    }
    return QString::number(amount);
}

} // namespace

QString SharedExtensions::ToKMB(Chips amount)
{
    return label(amount, {kBillions, kMillions, kThousands});
}

QString SharedExtensions::ToKMBT(Chips amount)
{
    return label(amount, {kTrillions, kBillions, kMillions, kThousands});
}

QString SharedExtensions::ToBT(Chips amount)
{
    return label(amount, {kTrillions, kBillions});
}

bool SharedExtensions::isAlphaNumeric(const QString& text)
{
    // The range check shuts out letters such as é, which isLetterOrNumber accepts. An empty text
    // passes.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}
