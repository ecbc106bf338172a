"""The home screen's four entries, the store's products and the leaderboard's medals."""

from cards import DECKS, back, face, held
from chips import BLUE, GREEN, ONYX, RED, stack, top
from glyphs import centred_letter, sign
from portraits import AVATARS, bust
from svg import (BLACK, BRIGHT_GOLD, DARK_GOLD, FELT, GILT, GOLD, TURNED_GILT, across, circle, darker, document,
                 downward, ellipse, glow, lighter, line, mirrored, outward, path, place, polar, rect, ring, slanted,
                 sparkle, star)


def _entry(*children):
    return document(360, 340, glow(180, 165, 180, 165, BRIGHT_GOLD, 0.36), *children)


def _single_player():
    return _entry(held(back(*DECKS[1]), 106, 160, 132, -20), held(face("K", "s"), 166, 136, 140, -5),
                  held(face("9", "h"), 250, 156, 140, 14), stack(84, 290, 42, BLUE, 5), stack(276, 292, 42, ONYX, 3),
                  stack(160, 308, 42, RED, 4), sparkle(322, 52, 13), sparkle(40, 62, 9))


def _multiplayer():
    def guest(number, x, y, radius):
        return (circle(x, y + 4, radius + 6, BLACK, fill_opacity=0.25)
                + place(x - radius, y - radius, bust(*AVATARS[number]), scale=radius / 100) + ring(x, y, radius, GOLD, 4))

    table = (glow(180, 296, 178, 44, BLACK, 0.7) + ellipse(180, 256, 166, 66, "#2A150F")
             + ellipse(180, 244, 166, 66, downward("#6B3D26", "#46261A"))
             + ellipse(180, 242, 146, 53, outward(lighter(FELT, 0.16), FELT), stroke=GOLD, stroke_width=3))
    return _entry(guest(1, 70, 138, 54), guest(2, 290, 138, 54), guest(0, 180, 94, 66), table,
                  held(face("8", "d"), 158, 232, 58, -10), held(face("A", "c"), 204, 232, 58, 9),
                  stack(86, 254, 25, RED, 5), stack(274, 254, 25, BLUE, 6), stack(250, 274, 25, ONYX, 2))


def _laurel(radius, start, leaves, fill):
    """The left branch of a wreath around the origin."""
    leaf = path("M0 0Q-15-14-5-34Q8-18 0 0ZM0 0Q17-8 19-28Q1-22 0 0Z", fill)
    angles = (start + 13 * i for i in range(leaves))
    return "".join(place(*polar(radius, angle), leaf, scale=radius / 140, turn=angle + 172) for angle in angles)


def _cup(metal):
    turned = across(darker(metal, 0.38), lighter(metal, 0.35), lighter(metal, 0.75), metal, darker(metal, 0.2), darker(metal, 0.55))
    plinth = (glow(180, 312, 130, 24, BLACK, 0.8) + rect(126, 258, 108, 44, across("#14101A", "#3A3040", "#14101A"), rx=4)
              + rect(114, 300, 132, 12, turned, rx=3) + place(180, 280, star(14, 6, 5, lighter(metal, 0.35))))
    return (plinth + mirrored(180, line("M116 72C60 52 62 146 136 160", darker(metal, 0.2), 11),
                              line("M116 70C62 52 64 142 134 157", lighter(metal, 0.35), 3))
            + path("M168 190H192C188 224 196 240 220 250V260H140V250C164 240 172 224 168 190Z", turned)
            + path("M108 48H252C254 130 232 186 180 200C128 186 106 130 108 48Z", turned)
            + ellipse(180, 204, 22, 7, turned) + ellipse(180, 48, 76, 13, turned) + ellipse(180, 48, 66, 8, darker(metal, 0.55))
            + ring(180, 118, 38, darker(metal, 0.38), 2.5) + sign("s", 180, 117, 46, darker(metal, 0.62)))


def _tournament(metal="#E2B445", leaves=8):
    laurel = mirrored(0, _laurel(146, 122, leaves, downward(lighter(metal, 0.35), darker(metal, 0.2))))
    return _entry(place(180, 150, laurel), _cup(metal), stack(74, 306, 34, ONYX, 3), stack(286, 306, 34, GREEN, 4),
                  sparkle(240, 40, 17), sparkle(98, 24, 8))


def _private_room():
    leaf = (path("M180 44A78 78 0 0 0 102 122V288H180Z", across("#2A1330", "#54285E"), stroke=DARK_GOLD, stroke_width=2)
            + line("M168 60A66 66 0 0 0 115 122V136H168ZM115 196H168V274H115ZM168 136L124 92M168 136L146 69M168 136L115 118"
                   "M141 212L157 235L141 258L126 235Z", GOLD, 1.8))
    door = (glow(180, 300, 170, 36, BLACK, 0.7) + path("M88 290V122A92 92 0 0 1 272 122V290Z", GILT) + mirrored(180, leaf)
            + line("M180 46V288", "#FFE9B0", 3) + circle(180, 166, 24, GILT, stroke=DARK_GOLD, stroke_width=2)
            + path("M176 167A8 8 0 1 1 184 167L187 181H173Z", "#1A0D20")
            + path("M112 288H248L286 330H74Z", downward("#7C1826", "#C2303A")) + line("M118 290L84 329M242 290L276 329", GOLD, 2))
    post = (ellipse(46, 316, 26, 8, TURNED_GILT) + rect(41, 204, 10, 110, TURNED_GILT) + circle(46, 196, 13, GILT))
    rope = line("M50 216Q180 316 310 216", "#6E1220", 13) + line("M50 214Q180 312 310 214", "#D23A46", 7)
    return _entry(door, rope, mirrored(180, post), sparkle(300, 70, 13), sparkle(56, 104, 9))


def _chest():
    wood = downward("#7A4026", "#3E1E14")
    lid = (path("M62 122L50 50Q150 6 250 50L238 122Z", wood, stroke=GOLD, stroke_width=6, stroke_linejoin="round")
           + path("M76 120L67 60Q150 26 233 60L224 120Z", downward("#4A0F1C", "#A32634")) + glow(150, 112, 130, 90, BRIGHT_GOLD, 0.85))
    hoard = "".join(place(x, y, top(colour), scale=0.24, turn=x) for x, y, colour in (
        (150, 86, ONYX), (116, 100, RED), (184, 100, BLUE), (84, 122, GREEN), (216, 122, RED), (128, 126, ONYX), (170, 124, GREEN)))
    box = (path("M54 130H246L238 218H62Z", wood) + line("M58 162H242M61 190H239", "#2A130C", 2)
           + mirrored(150, path("M78 130H96L99 218H83Z", GILT)) + rect(48, 126, 204, 14, GILT, rx=4) + rect(56, 210, 188, 12, GILT, rx=4)
           + path("M130 134H170V166L150 182L130 166Z", GILT, stroke=DARK_GOLD, stroke_width=1.5) + sign("s", 150, 156, 20, "#3E1E14"))
    return glow(150, 222, 140, 26, BLACK, 0.8) + lid + hoard + box


def _purse():
    velvet = outward("#B9384A", "#7A1A2C", "#3E0C18", cx=0.38, cy=0.4, r=0.7)
    return (glow(150, 212, 120, 26, BLACK, 0.8) + place(134, 44, top(ONYX), scale=0.21) + place(168, 42, top(BLUE), scale=0.21, turn=20)
            + path("M124 84L100 46Q124 58 136 52Q152 62 166 52Q178 58 200 46L176 84Z", velvet)
            + path("M124 82C84 108 62 146 68 182C74 222 226 222 232 182C238 146 216 108 176 82Z", velvet)
            + line("M122 83Q150 92 178 83M172 86Q192 96 190 118M172 86Q178 104 172 116", GOLD, 5)
            + ring(150, 152, 32, GOLD, 2.5) + centred_letter("Z", 150, 152, 36, GILT))


def _stacks(radius, *piles):
    return "".join(stack(x, y, radius, colour, count) for x, y, colour, count in piles)


def _products():
    heaps = [
        _stacks(54, (150, 176, BLUE, 5)),
        _stacks(46, (112, 168, BLUE, 7), (190, 192, RED, 4)),
        _stacks(43, (150, 158, GREEN, 10), (92, 192, BLUE, 6), (204, 198, RED, 4)),
        _stacks(37, (112, 156, ONYX, 14), (188, 156, GREEN, 11), (66, 192, RED, 7), (234, 192, BLUE, 6), (150, 210, RED, 5)),
        _purse() + _stacks(31, (54, 208, GREEN, 8), (246, 208, ONYX, 10), (204, 226, RED, 3)),
        _chest() + _stacks(27, (38, 224, ONYX, 8), (262, 224, RED, 7), (214, 234, BLUE, 2), (86, 234, GREEN, 3)),
    ]
    sparkles = [sparkle(*spot) for spot in ((226, 78, 9), (62, 88, 8), (256, 40, 12), (40, 44, 10), (278, 112, 8), (20, 124, 7))]
    for number, heap in enumerate(heaps):
        yield document(300, 260, glow(150, 130, 150, 130, BRIGHT_GOLD, 0.14 + 0.06 * number), heap, *sparkles[:number + 1])


def _medal(place_number, metal, ribbon):
    engraving = darker(metal, 0.62)
    return document(
        120, 120, mirrored(60, path("M34 66L16 110L33 106L43 119L60 78Z", downward(darker(ribbon, 0.4), ribbon))),
        place(60, 50, star(49, 44, 20, slanted(lighter(metal, 0.5), metal, darker(metal, 0.4))),
              circle(0, 0, 37, slanted(metal, lighter(metal, 0.55), metal), stroke=darker(metal, 0.35), stroke_width=2),
              centred_letter(str(place_number), 0, 0, 44, engraving)))


def pictures():
    yield "home/singleplayer", _single_player()
    yield "home/multiplayer", _multiplayer()
    yield "home/tournament", _tournament()
    yield "home/privateroom", _private_room()
    yield "lobby/cup0", _tournament("#C47F48", leaves=3)
    yield "lobby/cup1", _tournament("#B9C2D4", leaves=5)
    yield "lobby/cup2", _tournament()
    for number, product in enumerate(_products()):
        yield f"store/product{number}", product
    yield "medals/gold", _medal(1, "#E2B94F", RED)
    yield "medals/silver", _medal(2, "#B9C2D4", BLUE)
    yield "medals/bronze", _medal(3, "#C47F48", GREEN)
