#include <QGuiApplication>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Stored times carry the zone's offset, so every test reads them in the same zone unless it moves.
    qputenv("TZ", "UTC");
    tzset();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
