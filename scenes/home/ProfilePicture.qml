import QtQuick
import Zendral

// The local player's picture.
PlayerPicture {
    required property ProfileCard card

    address: card.pictureAddress
    avatar: card.avatar
    socialId: card.socialId
}
