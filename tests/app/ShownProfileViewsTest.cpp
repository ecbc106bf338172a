#include "core/profile/LocalPlayer.h"
#include "core/profile/ShownProfile.h"
#include "home/HomeSceneUIHandler.h"
#include "rewards/gifts/GiftCourier.h"
#include "rewards/ladder/GameRewards.h"
#include "support/GameTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The home screen's views, made as the game makes them, without a window.
struct ShownProfileViews : GameTest {
    QQmlEngine qml;
    GameRewards& rewards = spawn<GameRewards>();
    GiftCourier& courier = spawn<GiftCourier>();
    HomeSceneUIHandler& home = spawn<HomeSceneUIHandler>();

    ShownProfileViews() { qml.addImportPath("qrc:/qt/qml"); }

    std::unique_ptr<QQuickItem> make(const char* type, const QVariantMap& properties)
    {
        QQmlComponent component(&qml);
        component.setData(QByteArray("import Zendral\n") + type + " {}", QUrl());
        std::unique_ptr<QQuickItem> view(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!view)
            ADD_FAILURE() << qPrintable(component.errorString());
        return view;
    }

    /// Every text that a visible item under `item` shows.
    static void texts(const QQuickItem& item, QStringList& shown)
    {
        if (!item.isVisible())
            return;
        if (item.inherits("QQuickText"))
            shown << item.property("text").toString();
        for (const QQuickItem* child : item.childItems())
            texts(*child, shown);
    }
};

// Each view that shows a figure of the profile shows the one view state's, and follows it when the profile is
// stored, open panels and the header alike.
TEST_F(ShownProfileViews, EachViewShowsTheFiguresOfTheOneViewStateAsTheProfileIsStored)
{
    const auto panel = [](QObject& object) { return QVariantMap{{"panel", QVariant::fromValue(&object)}}; };
    const struct {
        const char* type;
        QVariantMap properties;
        Component* opened;
        /// The view state's properties that the view shows, each as a text of its own.
        QStringList figures;
    } views[] = {
        {"HomeHeader", {{"home", QVariant::fromValue(&home)}}, nullptr, {"balance", "name", "level"}},
        {"HomeDock", {{"home", QVariant::fromValue(&home)}}, nullptr, {"waitingGifts"}},
        {"StatisticsPanelView", panel(home.StatisticsPanel), &home.StatisticsPanel, {"balance", "name"}},
        {"DailyTaskPanelView", panel(home.DailyTaskPanel), &home.DailyTaskPanel, {"balance"}},
        {"GiftPanelView", panel(home.GiftPanel), &home.GiftPanel, {"balance"}},
        {"BonusSlotView", panel(home.BounsPanel), &home.BounsPanel, {"balance"}},
        {"StorePanelView", panel(home.StorePanel), &home.StorePanel, {"balance"}},
        {"SettingsPanelView", panel(home.SettingsPanel), &home.SettingsPanel, {"account"}},
        {"PrivateRoomView",
         {{"panel", QVariant::fromValue(&home.privateRoomPanel)},
          {"forFriends", QVariant::fromValue(&home.privateRoom)}},
         &home.privateRoomPanel,
         {"shortBalance"}},
    };
    const ShownProfile& profile = *home.profile;
    for (const auto& [type, properties, opened, figures] : views) {
        SCOPED_TRACE(type);
        if (opened)
            opened->show();
        const std::unique_ptr<QQuickItem> view = make(type, properties);
        if (!view)
            continue;
        // Twice, so that a view that read a figure once and kept it fails at the second.
        for (const auto& [balance, name, level, gifts] :
             {std::tuple{12'345, "Ada", 4, 2}, std::tuple{2'500'000, "Carol", 9, 7}}) {
            LocalPlayer::setBalance(balance);
            LocalPlayer::_name = name;
            LocalPlayer::_level = level;
            LocalPlayer::setLoggedIn(true);
            LocalPlayer::SaveLocalPlayer();
            home.profile->waitingGifts = gifts;
            QStringList shown;
            texts(*view, shown);
            for (const QString& figure : figures) {
                const QString value = profile.property(qPrintable(figure)).toString();
                ASSERT_FALSE(value.isEmpty()) << qPrintable(figure);
                EXPECT_TRUE(shown.contains(value))
                    << qPrintable(figure + " '" + value + "' is not among " + shown.join(" | "));
            }
        }
        if (opened)
            opened->hide();
    }
}

} // namespace
