pragma ComponentBehavior: Bound

import QtQuick
import Zendral

// The rules, a page for each tab.
WhileShown {
    id: view

    required property HomeSceneRules panel

    shown: panel.active

    PanelFrame {
        title: "How to play"
        onClosed: view.panel.OnUIButtonClick("back")

        tabs: Tabs {
            id: pages

            titles: ["Basics", "Counting", "Third card", "Bets", "Side bets", "House rules"]
            onChosen: index => {
                view.panel.OnUIButtonClick("page");
                pages.current = index;
            }
        }

        WhileShown { shown: pages.current === 0; RulesBasics {} }
        WhileShown { shown: pages.current === 1; RulesCounting {} }
        WhileShown { shown: pages.current === 2; RulesThirdCard {} }
        WhileShown { shown: pages.current === 3; RulesBets {} }
        WhileShown { shown: pages.current === 4; RulesSideBets {} }
        WhileShown { shown: pages.current === 5; RulesOfTheHouse {} }
    }
}
