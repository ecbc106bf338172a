// Prints the game's performance figures. Each is a ratio to a floor that is measured in the same run,
// so that figures from different machines can be compared. Raw milliseconds go to standard error.

#include "app/GameWindow.h"
#include "frames/Measure.h"
#include "frames/Scenarios.h"

#include <QGuiApplication>
#include <QMap>
#include <QProcess>

#include <cstdio>

namespace {

const QMap<QString, void (*)(double)> kScenarios{
    {"floor", measureFloor},
    {"table", measureTable},
    {"full", measureFullRoom},
};

struct Figure {
    const char* name;
    const char* measurement;
    const char* floor;
};

constexpr std::array kFigures{
    Figure{"frame.table", "table.frame", "floor.frame"},
    Figure{"frame.full", "full.frame", "floor.frame"},
    Figure{"frame.logic", "table.logic", "floor.frame"},
    Figure{"start.table", "table.start", "floor.start"},
};

/// The scenarios take turns and the median run counts, so that a passing load or a cold cache decides
/// nothing.
constexpr int kRuns = 3;

using Measurements = QMap<QString, QList<double>>;

void runScenario(const QString& name, Measurements& measurements)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {name, QString::number(nowInMilliseconds(), 'f')});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("The scenario %s failed", qPrintable(name));
    for (const QString& line : QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        measurements[line.section(' ', 0, 0)].append(line.section(' ', 1).toDouble());
}

void printFigures()
{
    Measurements measurements;
    for (int run = 0; run < kRuns; ++run) {
        for (const QString& name : kScenarios.keys())
            runScenario(name, measurements);
    }
    for (const auto& [name, values] : measurements.asKeyValueRange())
        std::fprintf(stderr, "%s: %.3f\n", qPrintable(name), median(values));
    for (const Figure& figure : kFigures)
        std::printf("%s %.3f\n", figure.name,
                    median(measurements[figure.measurement]) / median(measurements[figure.floor]));
}

} // namespace

int main(int argc, char** argv)
{
    // Frames are drawn on this thread, when asked for, and never wait for the display.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_NO_VSYNC", "1");
    const QGuiApplication application(argc, argv);
    GameWindow::chooseSurfaceFormat(0);

    const QStringList arguments = QCoreApplication::arguments();
    if (const auto scenario = kScenarios.value(arguments.value(1)))
        scenario(arguments.value(2).toDouble());
    else
        printFigures();
}
