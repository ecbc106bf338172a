import QtQuick
import Zendral

// The local player's picture.
PlayerPicture {
    required property ShownProfile player

    address: player.pictureAddress
    avatar: player.avatar
    socialId: player.socialId
}
