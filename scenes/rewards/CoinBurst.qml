pragma ComponentBehavior: Bound
import QtQuick
import Zendral

// A fountain of coins from this item's position, once for each call of `play`.
Item {
    id: burst

    property int count: 14
    property real reach: 260
    property real coinSize: 44
    property int duration: 900
    property real time: 1
    // The coins leave fast and lose speed, while their fall gathers it.
    readonly property real thrown: 1 - Math.pow(1 - time, 3)

    function play() {
        flight.restart();
    }

    visible: time < 1

    NumberAnimation {
        id: flight

        target: burst
        property: "time"
        from: 0
        to: 1
        duration: burst.duration
    }

    Repeater {
        model: burst.count

        Picture {
            id: coin

            required property int index
            // Irrational steps scatter the coins evenly without any chance.
            readonly property real heading: Math.PI * (index * 0.618 % 1)
            readonly property real speed: burst.reach * (1 + index * 0.414 % 1)

            x: speed * Math.cos(heading) * burst.thrown - width / 2
            y: 1.5 * burst.reach * burst.time * burst.time - 0.7 * speed * Math.sin(heading) * burst.thrown - height / 2
            height: burst.coinSize
            width: burst.coinSize
            art: "prizes/coin"
            opacity: Math.min(1, 4 * (1 - burst.time))
            rotation: 40 * index + 240 * burst.time
            transform: Scale {
                origin.x: coin.width / 2
                xScale: 0.3 + 0.7 * Math.abs(Math.cos(coin.index + 9 * burst.time))
            }
        }
    }
}
