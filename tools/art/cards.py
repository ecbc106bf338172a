"""The 52 faces, the blank card and four backs, 250 x 350.

The top third of a face is its index, so that a card only 50 pixels wide is still read at a glance.
"""

from courts import figure
from glyphs import centred_letter, letter, sign
from svg import (BLACK, BRIGHT_GOLD, GILT, GOLD, circle, document, downward, lighter, line, mix, outward, path,
                 place, polar, polyline, rect, ring)

# Orange, blue, pink and white-blue: each deck's ground and the thread of its pattern.
DECKS = [("#B4481A", BRIGHT_GOLD), ("#1F4488", GOLD), ("#B23A6B", BRIGHT_GOLD), ("#E4EEFB", "#2B5CA8")]

_RANKS = {"1": "A", **{str(n): str(n) for n in range(2, 10)}, "0": "10", "00": "J", "000": "Q", "0000": "K"}
_INKS = {"h": "#C81E2B", "d": "#C81E2B", "s": "#12151F", "c": "#12151F"}

# The size of a pip, then the heights (-1 to 1) of the pips in the two side columns and in the middle one.
_PIPS = {
    "2": (76, (), (-0.72, 0.72)),
    "3": (58, (), (-1, 0, 1)),
    "4": (68, (-0.8, 0.8), ()),
    "5": (60, (-0.95, 0.95), (0,)),
    "6": (55, (-1, 0, 1), ()),
    "7": (53, (-1, 0, 1), (-0.5,)),
    "8": (53, (-1, 0, 1), (-0.5, 0.5)),
    "9": (44, (-1.14, -0.38, 0.38, 1.14), (0,)),
    "10": (44, (-1.14, -0.38, 0.38, 1.14), (-0.76, 0.76)),
}


def _stock():
    return rect(1, 1, 248, 348, downward("#FFFEFA", "#F8F3E6"), rx=18, stroke="#C9C0A8", stroke_width=2)


def _pips(rank, suit):
    size, sides, middle = _PIPS[rank]
    places = [(x, height) for x in (64, 186) for height in sides] + [(125, height) for height in middle]
    return "".join(sign(suit, x, 238 + 62 * height, size, _INKS[suit]) for x, height in places)


def _rays(inner, outer, count):
    return "".join(polyline([polar(inner, 360 * i / count), polar(outer, 360 * i / count)]) for i in range(count))


def _ace(suit):
    halo = place(125, 236, ring(0, 0, 92, GOLD, 2.5), line(_rays(80, 86, 48), GOLD, 1.5))
    return halo + sign(suit, 125, 236, 118, _INKS[suit])


def _court(rank, suit):
    panel = rect(16, 136, 218, 198, outward("#FBF1D2", "#EBD7A0", r=0.75), rx=6)
    frame = rect(16, 136, 218, 198, "none", rx=6, stroke=GOLD, stroke_width=3)
    return panel + place(27, 137, figure(rank, suit), scale=0.98) + frame


def face(rank, suit):
    index = place(20, 17, letter(rank, _INKS[suit]), scale=1.08) + sign(suit, 184, 70, 94, _INKS[suit])
    body = _pips(rank, suit) if rank in _PIPS else _ace(suit) if rank == "A" else _court(rank, suit)
    return _stock() + index + body


def back(ground, thread):
    shade = mix(ground, "#14204A", 0.3)
    lattice = "".join(f"M{45 + 32 * column} {28 + 42 * row}l16 21l-16 21l-16-21Z" for column in range(6) for row in range(7))
    medallion = place(125, 175, circle(0, 0, 66, mix(shade, "#0F1C44", 0.75), stroke=GOLD, stroke_width=4),
                      line(_rays(50, 58, 40), GOLD, 1.6), ring(0, 0, 45, GOLD, 1.6), centred_letter("Z", 0, 0, 52, GILT))
    return (_stock() + rect(12, 12, 226, 326, outward(lighter(ground, 0.1), ground, shade, r=0.8), rx=10)
            + path(lattice, shade, fill_opacity=0.4, stroke=thread, stroke_width=1.2, stroke_opacity=0.7)
            + rect(22, 21, 206, 308, "none", rx=5, stroke=thread, stroke_width=2.5) + medallion)


def held(card, x, y, width, turn):
    """A card for an illustration, centred on (x, y), with its shadow."""
    shadow = rect(-7, 4, 262, 356, BLACK, rx=24, fill_opacity=0.22)
    return place(x, y, place(-125, -175, shadow, card), scale=width / 250, turn=turn)


def pictures():
    yield "cards/blank", document(250, 350, _stock())
    for number, deck in enumerate(DECKS):
        yield f"cards/back{number}", document(250, 350, back(*deck))
    for suit in _INKS:
        for code, rank in _RANKS.items():
            yield f"cards/{suit}{code}", document(250, 350, face(rank, suit))
