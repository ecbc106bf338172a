import QtQuick
import Zendral

// The two bets whose odds depend on the cards.
Column {
    id: page

    spacing: 22
    topPadding: 8

    RulePoint {
        width: page.width
        heading: "Quick"
        icon: Icons.bolt
        text: "Add the two hands' totals together. A very low or very high sum wins; 4 to 14 loses."
    }

    RuleTable {
        width: page.width
        caseHeading: "Sum of both totals"
        cases: ["0", "1 to 3", "15 to 17", "18"]
        outcomeHeading: "Pays"
        outcomes: ["50 : 1", "1 : 1", "1 : 1", "25 : 1"]
    }

    RulePoint {
        width: page.width
        heading: "Bonus"
        icon: Icons.gift
        text: "Play it together with Player or Banker. It wins when your side wins with a natural, or by 4 points or more. After a tie, or if you backed neither side, it stays on the table for the next round."
        topPadding: 24
    }

    RuleTable {
        width: page.width
        caseHeading: "Your side wins by"
        cases: ["a natural", "4", "5", "6", "7", "8", "9"]
        outcomeHeading: "Pays"
        outcomes: ["1 : 1", "1 : 1", "2 : 1", "4 : 1", "6 : 1", "10 : 1", "30 : 1"]
    }
}
