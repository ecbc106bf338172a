import Zendral

// The computer's player at the offline table.
PlayerPlate {
    required property OfflineBotSimulation bot

    balance: bot.botmoney
    name: "Theo (bot)"
    picture.source: "qrc:/art/bots/bot1.svg"
}
