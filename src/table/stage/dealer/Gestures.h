#pragma once

#include "table/rules/Cards.h"

#include <QList>
#include <QVector3D>

/// Where the dealer's two hands are wanted, as the players see them; the rest of the body follows.
struct DealerPose {
    struct Hand {
        QVector3D knuckles;
        /// 0 is flat, 1 is closed on a card or on chips.
        float grip = 0;
    };

    Hand left;
    Hand right;
    /// What the dealer looks at.
    QVector3D gaze;

    static DealerPose atRest();
    static DealerPose between(const DealerPose& from, const DealerPose& to, float share);
};

/// The poses of one movement, each with the time taken to get there from the one before.
struct GestureStep {
    double seconds;
    DealerPose pose;
};
using Gesture = QList<GestureStep>;

inline constexpr std::array kFirstFourSlots{PlayerFirst, BankerFirst, PlayerSecond, BankerSecond};

/// How long each card takes to be dealt, by CardSlot, and the share of it spent reaching for the shoe.
inline constexpr std::array kDealSeconds{0.6, 0.5, 0.7, 0.6, 0.4, 0.54};
inline constexpr double kReachForShoe = 0.4;

Gesture dealGesture(const QList<CardSlot>& cards);
Gesture sweepCardsGesture();
Gesture gatherChipsGesture();
Gesture payGesture(QPointF place);
