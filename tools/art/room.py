"""The card room behind the home screen, and the program's icon.

The room is 2560 x 1440 and is cropped about its centre, so all that matters lies in the middle 1920 x 1080.
"""

from cards import face, held
from chips import ONYX, top
from glyphs import centred_letter
from svg import (BLACK, FELT, GILT, GOLD, INK, across, circle, darker, document, downward, ellipse, glow,
                 lighter, line, mirrored, outward, path, place, polar, polyline, rect)

_LAMPLIGHT = "#FFB85C"
_FLOOR = 1040


def _alcove():
    outline = "M-150 880V470A150 150 0 0 1 150 470V880Z"
    fan = "".join(polyline([polar(40, angle), polar(132, angle)]) for angle in range(195, 360, 15))
    return (path(outline, downward("#0C0A16", "#1D1020", "#3A1A28"), stroke=GOLD, stroke_width=3, stroke_opacity=0.4)
            + line("M-168 880V470A168 168 0 0 1 168 470V880M-132 862V470A132 132 0 0 1 132 470V862ZM-132 470H132"
                   "M-40 470A40 40 0 0 1 40 470", GOLD, 1.5, stroke_opacity=0.24)
            + place(0, 470, line(fan, GOLD, 1.5, stroke_opacity=0.2))
            + rect(-150, 925, 300, 78, BLACK, fill_opacity=0.2, stroke=GOLD, stroke_width=1.5, stroke_opacity=0.2))


def _pilaster():
    shade = "M-26 600L-17 660H17L26 600Q0 588-26 600Z"
    return (rect(-34, 0, 68, _FLOOR, across((BLACK, 0.45), ("#5A2C38", 0.3), (BLACK, 0.5)))
            + line("M-18 0V890M-6 0V890M6 0V890M18 0V890", GOLD, 1.2, stroke_opacity=0.13)
            + glow(0, 600, 230, 330, _LAMPLIGHT, 0.26) + glow(0, 620, 70, 90, "#FFDDA0", 0.55)
            + path(shade, downward("#FFF1CB", "#E9A94E")) + line("M-9 596L-6 660M9 596L6 660", "#A9762C", 1.5)
            + path("M-20 660H20L12 674H5V704L0 718L-5 704V674H-12Z", darker(GOLD, 0.25)))


def _chandelier():
    tiers = ""
    for radius, y in ((40, 330), (78, 286), (116, 240)):
        rods = "".join("M{:.0f} {:.0f}v44".format(x, y + dy) for x, dy in (polar(radius, a, 0.14) for a in range(6, 180, 12)))
        tiers += line(rods, "#FFE3A8", 5, stroke_opacity=0.62) + line(f"M{-radius} {y}a{radius} {radius * 0.14:.0f} 0 0 0 {2 * radius} 0", GOLD, 5)
    return (glow(0, 300, 380, 300, _LAMPLIGHT, 0.3) + line("M0 0V150M-114 238L0 150L114 238M0 150V250", GOLD, 2, stroke_opacity=0.5)
            + tiers + glow(0, 305, 130, 90, "#FFF1CB", 0.5))


def _floor():
    boards = "".join(polyline([(1280 + 105 * i, _FLOOR), (1280 + 290 * i, 1440)]) for i in range(-12, 13))
    courses = "".join(f"M0 {_FLOOR + depth}H2560" for depth in (28, 68, 124, 202, 310))
    return (rect(0, _FLOOR, 2560, 400, downward("#24121C", "#0C0A14")) + line(boards + courses, GOLD, 1.5, stroke_opacity=0.08)
            + line(f"M0 {_FLOOR}H2560", GOLD, 3, stroke_opacity=0.3))


def _table():
    return (glow(0, 150, 400, 70, BLACK, 0.8) + path("M-150 40H150L110 150H-110Z", "#140B10")
            + ellipse(0, 20, 300, 62, "#1E100E") + ellipse(0, 0, 300, 62, "#3A2018")
            + ellipse(0, -2, 268, 48, outward(FELT, darker(FELT, 0.55)), stroke=GOLD, stroke_width=2, stroke_opacity=0.6)
            + line("M-190-8Q0 56 190-8", GOLD, 1.5, stroke_opacity=0.35))


def _backdrop():
    curtain = path("M0 0H250C240 380 190 640 84 800C130 900 140 1000 136 1090H0Z",
                   across("#1A0910", "#4A1524", "#200A12", "#521828", "#240B14", "#5C1C2C", "#1A0910"))
    return document(
        2560, 1440,
        rect(0, 0, 2560, _FLOOR, downward(INK, "#1E1222", "#341A2B", "#22121E")),
        rect(0, 895, 2560, _FLOOR - 895, "#160C14", stroke=GOLD, stroke_width=2, stroke_opacity=0.3),
        *(place(1280 + 430 * i, 0, _alcove()) for i in range(-3, 4)),
        *(place(1495 + 430 * i, 0, _pilaster()) for i in range(-3, 3)),
        _floor(),
        *(glow(1495 + 430 * i, 1130, 80, 130, _LAMPLIGHT, 0.1) for i in range(-3, 3)),
        mirrored(1280, curtain, line("M0 770Q50 812 90 798", GOLD, 7, stroke_opacity=0.55), place(470, 1090, _table()),
                 place(635, 0, _chandelier(), scale=0.9)),
        rect(0, 0, 2560, 1440, outward((INK, 0.1), (INK, 0.12), (INK, 0.36), (INK, 0.85), r=0.72)))


def _icon():
    return document(
        256, 256, rect(6, 6, 244, 244, outward(lighter(FELT, 0.12), darker(FELT, 0.5), cy=0.35, r=0.8), rx=54),
        rect(9, 9, 238, 238, "none", rx=51, stroke=GOLD, stroke_width=6),
        held(face("K", "s"), 96, 112, 104, -14), held(face("9", "h"), 160, 112, 104, 12),
        circle(128, 179, 59, BLACK, fill_opacity=0.3), place(128, 174, top(ONYX), scale=0.56),
        centred_letter("Z", 128, 174, 44, GILT))


def pictures():
    yield "backdrop", _backdrop()
    yield "icon", _icon()
