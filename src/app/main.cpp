#include "app/GameWindow.h"
#include "engine/Engine.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    GameWindow::chooseSurfaceFormat(-1);
    SystemClock clock;
    Engine engine(clock, 1);
    GameWindow window(engine, {1280, 720});
    window.show();
    return QGuiApplication::exec();
}
