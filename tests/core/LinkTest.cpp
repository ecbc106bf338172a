#include "core/Link.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

/// An interface that says who answers it.
struct Asked : Link<Asked> {
    virtual QString who() { return "nobody"; }
};

/// A part of the implementer that asks the interface while it is made and while it is taken apart.
struct Part {
    QStringList& heard;
    explicit Part(QStringList& heard) : heard(heard) { heard << "made: " + Asked::get().who(); }
    ~Part() { heard << "taken apart: " + Asked::get().who(); }
};

struct Implementer : Asked {
    explicit Implementer(QStringList& heard) : part(heard) {}
    QString who() override { return "implementer"; }

    Part part;
    Linked linked{this};
};

// No call reaches an implementer that is half built or half destroyed, and a whole one answers.
TEST(Link, AnImplementerAnswersOnlyWhileItIsWhole)
{
    QStringList heard;
    {
        const Implementer implementer(heard);
        EXPECT_TRUE(Asked::exists());
        heard << "whole: " + Asked::get().who();
    }
    EXPECT_FALSE(Asked::exists());
    heard << "gone: " + Asked::get().who();
    EXPECT_EQ(heard.join(", ").toStdString(),
              "made: nobody, whole: implementer, taken apart: nobody, gone: nobody");
}

} // namespace
