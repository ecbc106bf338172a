"""The jack, queen and king of each suit, as busts in a square 200 wide."""

from glyphs import sign
from portraits import AUBURN, BLOND, BROWN, COCOA, FAIR, OLIVE, PEACH, RAVEN, SILVER, Person, hair_behind, head, neck
from svg import (BRIGHT_GOLD, DARK_GOLD, GILT, GOLD, INK, IVORY, circle, darker, downward, lighter, line, mirrored,
                 path, place, polar)

_ROBES = {"h": "#B8232F", "d": "#C9552A", "s": "#22386E", "c": "#14624A"}
_SKINS = {"h": FAIR, "d": PEACH, "s": OLIVE, "c": BROWN}
_HAIRS = {"h": BLOND, "d": AUBURN, "s": RAVEN, "c": RAVEN}
_EDGE = {"stroke": DARK_GOLD, "stroke_width": 1.2, "stroke_linejoin": "round"}


def _robe(neckline, cloth):
    return (path(f"M14 200C16 168 48 158 {neckline}C152 158 184 168 186 200Z", downward(lighter(cloth, 0.1), darker(cloth)))
            + mirrored(100, line("M30 199Q32 182 42 169M44 199Q45 180 54 164", GOLD, 2)))


def _king(suit, cloth):
    king = Person(False, _SKINS[suit], SILVER if suit in "hs" else COCOA, "long", ("beard", "moustache"))
    tails = (path(f"M{x} {y}l2.4 7h-4.8Z", INK) for x, y in ((62, 160), (76, 160), (70, 175), (84, 178), (78, 190)))
    sword = (path("M22 22L29 36V150H15V36Z", "#C9D1DE", stroke="#6C7790", stroke_width=1.2)
             + line("M22 38V148", "#6C7790", 1) + path("M18 152H26V178H18Z", darker(cloth, 0.5))
             + path("M4 146H40V154H4Z", GILT, **_EDGE) + circle(22, 180, 6, GILT, **_EDGE))
    crown = (path("M72 52C70 18 130 18 128 52Z", cloth)
             + path("M64 64L54 20L72 40L78 14L90 36L100 8L110 36L122 14L128 40L146 20L136 64Q100 54 64 64Z", GILT, **_EDGE)
             + line("M63 53Q100 43 137 53", DARK_GOLD, 1.4) + circle(100, 53, 4.5, cloth)
             + mirrored(100, circle(80, 55, 3, cloth), circle(54, 19, 3.5, GILT, **_EDGE), circle(78, 13, 3.5, GILT, **_EDGE)))
    ermine = mirrored(100, path("M82 142L48 156Q58 184 72 200H94Q84 172 82 142Z", "#FFFDF6", **_EDGE), *tails)
    return (hair_behind(king) + neck(king) + _robe("84 146H116", cloth) + ermine + sign(suit, 100, 172, 20, BRIGHT_GOLD)
            + head(king) + crown + sword)


def _queen(suit, cloth):
    queen = Person(True, _SKINS[suit], _HAIRS[suit], "waves", ("drops",))
    petals = (circle(*polar(9, 72 * i - 90), 8, "#D8455A", stroke="#8E1D2F", stroke_width=1) for i in range(5))
    rose = (line("M24 108Q18 150 30 190", "#2C7350", 3) + path("M22 142Q4 138 4 122Q20 124 22 142Z", "#2C7350")
            + place(24, 98, *petals, circle(0, 0, 5, GILT)))
    tiara = (path("M68 54L60 24Q74 36 82 20Q92 32 100 10Q108 32 118 20Q126 36 140 24L132 54Q100 40 68 54Z", GILT, **_EDGE)
             + sign("d", 100, 35, 14, cloth) + circle(100, 9, 4, IVORY, **_EDGE)
             + mirrored(100, circle(60, 22, 3.5, IVORY, **_EDGE), circle(82, 18, 3.5, IVORY, **_EDGE)))
    return (hair_behind(queen) + neck(queen) + _robe("70 153Q78 180 100 188Q122 180 130 153", cloth)
            + line("M70 154Q78 180 100 188Q122 180 130 154", GOLD, 5) + line("M86 146Q100 170 114 146", DARK_GOLD, 1.6)
            + sign(suit, 100, 166, 14, cloth) + head(queen) + tiara + rose)


def _jack(suit, cloth):
    jack = Person(False, _SKINS[suit], _HAIRS[suit], "bob")
    halberd = (line("M24 40V198", "#6B4423", 5, stroke_linecap="butt")
               + path("M24 12L30 38V50L42 56L30 62V68H18L6 78Q-2 56 6 36L18 46V38Z", "#C9D1DE", stroke="#6C7790", stroke_width=1.2))
    cap = (path("M118 44C124 16 152 4 180 12C170 16 172 20 176 24C166 24 162 28 164 34C148 32 136 40 128 52Z", "#FFFDF6", **_EDGE)
           + line("M124 46Q140 20 168 15", DARK_GOLD, 1)
           + path("M60 66C36 52 58 22 100 22C134 22 156 44 140 62Z", downward(lighter(cloth, 0.12), darker(cloth)))
           + path("M60 60Q100 44 140 56L139 67Q100 56 62 72Z", GILT, **_EDGE) + circle(124, 57, 5, cloth, **_EDGE))
    collar = mirrored(100, path("M100 154L84 140L68 154L86 170Z", "#FFFDF6", **_EDGE))
    return (hair_behind(jack) + neck(jack) + _robe("84 146L100 154L116 146", cloth) + collar
            + sign(suit, 100, 182, 22, BRIGHT_GOLD) + head(jack) + cap + halberd)


def figure(rank, suit):
    return {"J": _jack, "Q": _queen, "K": _king}[rank](suit, _ROBES[suit])
