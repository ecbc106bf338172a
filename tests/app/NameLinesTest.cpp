#include "home/screen/ProfileCard.h"
#include "support/GameTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The views made as the game makes them, without a window.
struct NameLines : GameTest {
    QQmlEngine qml;

    NameLines() { qml.addImportPath("qrc:/qt/qml"); }

    static const QQuickItem* textShowing(const QQuickItem& item, const QString& text)
    {
        if (item.inherits("QQuickText") && item.property("text").toString() == text)
            return &item;
        for (const QQuickItem* child : item.childItems()) {
            if (const QQuickItem* found = textShowing(*child, text))
                return found;
        }
        return nullptr;
    }

    /// The lines and the height of the text that shows `name` in a view of `type` with these properties.
    std::pair<int, qreal> shown(const char* type, const QVariantMap& properties, const QString& name)
    {
        QQmlComponent component(&qml);
        component.setData(QByteArray("import Zendral\n") + type + " {}", QUrl());
        const std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
        const auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item) {
            ADD_FAILURE() << qPrintable(component.errorString());
            return {};
        }
        const QQuickItem* text = textShowing(*item, name);
        if (!text) {
            ADD_FAILURE() << "no text shows " << qPrintable(name);
            return {};
        }
        return {text->property("lineCount").toInt(), text->implicitHeight()};
    }
};

TEST_F(NameLines, ANameWithLineBreaksIsShownOnOneLine)
{
    auto& card = spawn<ProfileCard>();
    const QVariantMap room{{"width", 1600},
                           {"index", 0},
                           {"tableNo", "1"},
                           {"maxLimit", "$500"},
                           {"players", "3/7"},
                           {"levelNeeded", ""},
                           {"full", false},
                           {"felt", QColor(Qt::darkGreen)},
                           {"rail", QColor(Qt::black)}};
    const struct {
        const char* type;
        std::function<QVariantMap(const QString&)> named;
    } views[] = {
        {"PlayerPlate",
         [](const QString& name) {
             return QVariantMap{{"name", name}};
         }},
        {"ProfileButton",
         [&card](const QString& name) {
             card.PlayerName = name;
             return QVariantMap{{"card", QVariant::fromValue(&card)}};
         }},
        {"RoomBarButton",
         [&room](const QString& name) {
             QVariantMap properties = room;
             properties.insert("roomName", name);
             return properties;
         }},
    };
    const QString broken = "Ada\nLovelace\n\nByron";
    for (const auto& view : views) {
        SCOPED_TRACE(view.type);
        const auto [lines, height] = shown(view.type, view.named(broken), broken);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(height, shown(view.type, view.named("Ada"), "Ada").second);
    }
}

} // namespace
