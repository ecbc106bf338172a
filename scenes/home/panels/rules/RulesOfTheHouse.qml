import QtQuick
import Zendral

// Where these tables differ from a casino's.
Column {
    id: page

    spacing: 34
    topPadding: 16

    RulePoint {
        width: page.width
        heading: "One limit for the whole round"
        icon: Icons.chips
        text: "All your stakes together may not exceed the table's limit."
    }

    RulePoint {
        width: page.width
        heading: "Leaving forfeits the round"
        icon: Icons.exit
        text: "Stakes on the table stay there. They come back only if a room is lost through no choice of yours."
    }

    RulePoint {
        width: page.width
        heading: "Offline rounds are not all independent"
        icon: Icons.repeat
        text: "Depending on your last bet and your recent losses, the offline dealer may deal the previous round's cards again. In rooms, the server deals."
    }

    RulePoint {
        width: page.width
        heading: "Every bet earns progress"
        icon: Icons.up
        text: "Win or lose, larger stakes raise your level faster. A new level pays chips, and some open new tables."
    }

    RulePoint {
        width: page.width
        heading: "It is only a game"
        icon: Icons.info
        text: "Chips have no cash value and cannot be exchanged for money or prizes."
    }
}
