import Zendral

// The HUD of a table at which the player deals.
TableHud {
    required property OfflineDriver manager

    hasDeal: true
    onDealTapped: manager.ON_DICE_ROLL()
    onExitTapped: manager.goBack()
}
