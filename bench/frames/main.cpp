// Prints the game's performance figures. Times and sizes are ratios to a floor that is measured in the same
// run, so that figures from different machines can be compared. Raw measurements go to standard error.

#include "app/GameWindow.h"
#include "frames/Measure.h"
#include "frames/Scenarios.h"
#include "platform/desktop/Heap.h"

#include <QGuiApplication>
#include <QMap>
#include <QProcess>

#include <cstdio>

namespace {

/// The scenarios take turns and the median run counts, so that a passing load or a cold cache decides
/// nothing.
constexpr int kRuns = 3;

struct Scenario {
    const char* name;
    void (*measure)();
    /// One is enough for what is counted rather than timed.
    int runs;
};

constexpr std::array kScenarios{
    Scenario{"first", measureFirstFrame, kRuns}, Scenario{"table", measureTable, kRuns},
    Scenario{"full", measureFullRoom, kRuns},    Scenario{"peak", measurePeakMemory, 1},
    Scenario{"growth", measureMemoryGrowth, 1},  Scenario{"idle", measureIdleHome, 1},
};

struct Figure {
    const char* name;
    const char* measurement;
    const char* divisor;
};

constexpr std::array kFigures{
    Figure{"frame.table", "table.frame", "floor.frame"},
    Figure{"frame.full", "full.frame", "floor.frame"},
    Figure{"frame.logic", "table.logic", "floor.frame"},
    Figure{"start.first", "first.start", "floor.start"},
    Figure{"start.table", "table.start", "floor.start"},
    Figure{"memory.peak", "peak.memory", "floor.memory"},
    Figure{"memory.growth", "growth.late", "growth.early"},
    Figure{"idle.frames", "idle.drawn", "idle.seconds"},
};

using Measurements = QMap<QString, QList<double>>;

void collect(const QString& program, const QStringList& arguments, Measurements& measurements)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    markLaunch();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
    for (const QString& line : QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        measurements[line.section(' ', 0, 0)].append(line.section(' ', 1).toDouble());
}

void printFigures()
{
    // Frames are drawn on the main thread, when asked for, and never wait for the display.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_NO_VSYNC", "1");
    // Sound is made and mixed as usual, with or without a sound card, but not heard.
    qputenv("ALSOFT_DRIVERS", "null");

    Measurements measurements;
    for (int run = 0; run < kRuns; ++run) {
        collect(QCoreApplication::applicationDirPath() + "/zendral-floor", {}, measurements);
        for (const Scenario& scenario : kScenarios) {
            if (run < scenario.runs)
                collect(QCoreApplication::applicationFilePath(), {scenario.name}, measurements);
        }
    }
    for (const auto& [name, values] : measurements.asKeyValueRange())
        std::fprintf(stderr, "%s: %.3f\n", qPrintable(name), median(values));
    for (const Figure& figure : kFigures)
        std::printf("%s %.4f\n", figure.name,
                    median(measurements[figure.measurement]) / median(measurements[figure.divisor]));
}

} // namespace

int main(int argc, char** argv)
{
    keepHeapCompact();
    const QGuiApplication application(argc, argv);
    GameWindow::chooseSurfaceFormat(0);

    const QString name = QCoreApplication::arguments().value(1);
    if (const auto scenario = std::ranges::find(kScenarios, name, &Scenario::name);
        scenario != kScenarios.end())
        scenario->measure();
    else
        printFigures();
}
