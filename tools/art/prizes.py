"""The slot machine, the wheel, the mystery chest and the small pictures that stand for them."""

import chips
from svg import (BLACK, BRIGHT_GOLD, DARK_GOLD, GILT, GOLD, INK, IVORY, TURNED_GILT, WHITE, across, circle, darker,
                 document, downward, ellipse, glow, lighter, line, mirrored, outward, path, place, polar,
                 rect, ring, sparkle, star)

RUBY = "#A3202B"
PLUM = "#55308F"
LIGHT = "#FFE9A8"
SEGMENTS = [RUBY, "#14213F", "#12694D", "#14213F"]
SPADE = "M0-10C3-5 9-2 9 3C9 7 4 8 1 5L3 10H-3L-1 5C-4 8-9 7-9 3C-9-2-3-5 0-10Z"


def _gem(colour):
    return outward(lighter(colour, 0.6), colour, darker(colour, 0.55), cx=0.38, cy=0.32, r=0.7)


def _bulb(x, y, radius):
    return (glow(x, y, 2.6 * radius, 2.6 * radius, LIGHT, 0.55)
            + circle(x, y, radius, outward(WHITE, LIGHT, GOLD, cx=0.42, cy=0.38, r=0.6), stroke=DARK_GOLD, stroke_width=1.5))


def _wedge(radius, start, end):
    return "M0 0L{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}Z".format(*polar(radius, start), *polar(radius, end), r=radius)


def coin(x, y, radius):
    return place(x, y, circle(0, 3, 46, DARK_GOLD), circle(0, 0, 46, GILT),
                 circle(0, 0, 35, downward("#C79A3C", BRIGHT_GOLD), stroke=DARK_GOLD, stroke_width=2.5),
                 place(0, 1.5, path(SPADE, "#FFF4CC"), scale=2.2), place(0, -0.5, path(SPADE, "#9A7226"), scale=2.2),
                 scale=radius / 50)


def rays():
    beams = "".join(_wedge(300, 20 * i, 20 * i + (9 if i % 2 else 5)) for i in range(18))
    return place(300, 300, glow(0, 0, 260, 260, GOLD, 0.5), path(beams, outward((LIGHT, 0.6), (LIGHT, 0))))


def cabinet():
    """760 x 900. The reel shows through the opening at (130, 300), 500 x 330."""
    opening = "M130 300V630H630V300Z"
    body = "M60 250Q60 30 380 30T700 250V760H60Z"
    arch = [(380 + 286 * x, 236 + 174 * y) for x, y in (polar(1, 180 + 15 * i) for i in range(13))]
    sides = [(x, 310 + 78 * i) for x in (92, 668) for i in range(5)]
    pile = [(250, 792), (510, 794), (300, 780), (462, 778), (345, 792), (420, 790), (382, 770)]
    return (glow(380, 868, 380, 32, BLACK, 0.9)
            + path(body + opening, across(darker(RUBY, 0.6), RUBY, lighter(RUBY, 0.1), RUBY, darker(RUBY, 0.6)), fill_rule="evenodd")
            + line(body, GILT, 12)
            + path("M130 256Q130 96 380 96T630 256Z", downward("#1C2740", INK), stroke=GILT, stroke_width=6)
            + place(380, 132, star(20, 8, 5, GILT)) + mirrored(380, place(334, 139, star(12, 5, 5, GOLD)))
            + rect(122, 292, 516, 346, "none", rx=18, stroke=GILT, stroke_width=18)
            + mirrored(380, path("M112 437L158 465L112 493Z", _gem(RUBY), stroke=BRIGHT_GOLD, stroke_width=4, stroke_linejoin="round"))
            + "".join(_bulb(x, y, 11) for x, y in arch + sides)
            + path("M52 672H708L744 738H16Z", downward(darker(RUBY, 0.55), RUBY), stroke=GILT, stroke_width=6, stroke_linejoin="round")
            + "".join(ellipse(x, 709, 44, 15, DARK_GOLD) + ellipse(x, 703, 40, 14, _gem(colour))
                      for x, colour in ((240, chips.BLUE), (380, GOLD), (520, chips.GREEN)))
            + rect(16, 738, 728, 118, downward("#1C2740", INK), rx=12, stroke=GILT, stroke_width=6)
            + rect(190, 760, 380, 74, BLACK, rx=20) + "".join(coin(x, y + 8, 30) for x, y in pile)
            + path("M176 806H584L566 846H194Z", TURNED_GILT)
            + mirrored(380, place(100, 797, path(SPADE, GILT), scale=3)))


def lever_mount():
    return rect(0, 10, 34, 160, downward(DARK_GOLD, BRIGHT_GOLD, GOLD, "#6E4F16"), rx=8) + rect(26, 40, 74, 100, GILT, rx=26, stroke=DARK_GOLD, stroke_width=3)


def wheel_face():
    """Radius 400 around the origin, with the middle of a segment straight up."""
    parts = []
    for index in range(12):
        colour = SEGMENTS[index % 4]
        parts.append(path(_wedge(398, 30 * index - 105, 30 * index - 75), colour, stroke=GOLD, stroke_width=3))
    parts.append(circle(0, 0, 398, outward((BLACK, 0.55), (BLACK, 0.1), (WHITE, 0.08), (WHITE, 0.1), (BLACK, 0.3))))
    parts += [circle(*polar(372, 30 * index + 15), 9, GILT, stroke=DARK_GOLD, stroke_width=2) for index in range(12)]
    return "".join(parts)


def wheel_rim():
    """Radius 460 around the origin."""
    return (ring(0, 0, 424, darker(RUBY, 0.45), 56) + ring(0, 0, 451, GILT, 12) + ring(0, 0, 397, GILT, 10)
            + "".join(_bulb(*polar(424, 15 * index), 11) for index in range(24)))


def pointer():
    outline = "M0 66L-34 2A38 38 0 1 1 34 2Z"
    return (place(0, 6, path(outline, BLACK, fill_opacity=0.4)) + path(outline, GILT, stroke=DARK_GOLD, stroke_width=3, stroke_linejoin="round")
            + circle(0, -15, 21, _gem(RUBY), stroke=DARK_GOLD, stroke_width=3))


def _bands(top, height):
    return mirrored(0, rect(-150, top, 40, height, TURNED_GILT))


def chest():
    """The box without its lid: 440 wide, with the middle of its upper edge at the origin."""
    studs = "".join(circle(-130, y, 6, DARK_GOLD) for y in (56, 100, 144))
    return (glow(0, 208, 270, 30, BLACK, 0.9)
            + path("M-214 0H214L202 200H-202Z", across(darker(PLUM, 0.55), PLUM, lighter(PLUM, 0.12), PLUM, darker(PLUM, 0.55)))
            + line("M-208 72H208M-205 132H205", darker(PLUM, 0.5), 3) + _bands(0, 200) + mirrored(0, studs)
            + rect(-220, -4, 440, 28, GILT, rx=8) + rect(-212, 180, 424, 28, GILT, rx=8)
            + path("M-46 0H46V74Q46 112 0 128Q-46 112-46 74Z", GILT, stroke=DARK_GOLD, stroke_width=4)
            + circle(0, 54, 14, INK) + path("M-6 58H6L11 94H-11Z", INK))


def lid():
    """The shut lid, standing on the origin."""
    dome = "M-214 0V-50Q-214-150-110-150H110Q214-150 214-50V0Z"
    query = "M-24-96Q-24-120 0-120T24-98Q24-86 10-79Q0-74 0-62"
    return (path(dome, downward(lighter(PLUM, 0.25), PLUM, darker(PLUM, 0.45))) + _bands(-147, 147) + line(dome, GILT, 9)
            + line(query, BRIGHT_GOLD, 13) + circle(0, -41, 8, BRIGHT_GOLD) + rect(-220, -24, 440, 26, GILT, rx=8))


def lid_lining():
    """The open lid seen from inside, standing on the origin."""
    return (path("M-206 0L-216-130Q-216-200-120-200H120Q216-200 216-130L206 0Z", downward(darker(RUBY, 0.5), RUBY, lighter(RUBY, 0.2)), stroke=GILT, stroke_width=16)
            + line("M-170-10L-176-122Q-176-164-112-164H112Q176-164 176-122L170-10", GOLD, 3) + glow(0, -30, 190, 130, LIGHT, 0.8))


def treasure():
    rows = ((-74, (-28, 30)), (-52, (-84, 84, 0)), (-26, (-132, 134, -48, 46)), (0, (-170, 170, -100, 102, -30, 34)))
    return "".join(coin(x, y + x % 7, 38) for y, columns in rows for x in columns) + sparkle(-96, -92, 20) + sparkle(112, -78, 15)


def present():
    ribbon = across("#B98C35", BRIGHT_GOLD, "#B98C35")
    return (rect(22, 56, 76, 52, across(darker(RUBY, 0.3), lighter(RUBY, 0.12), darker(RUBY, 0.3)), rx=5)
            + rect(22, 56, 76, 9, BLACK, fill_opacity=0.3) + rect(15, 40, 90, 20, lighter(RUBY, 0.12), rx=5) + rect(52, 40, 16, 68, ribbon)
            + mirrored(60, line("M58 38C48 10 24 14 30 30C33 38 48 39 58 38", GOLD, 7)) + circle(60, 37, 8, GILT))


def checklist():
    rows = "".join(line(f"M56 {y}H84", "#8791A8", 6) + line(f"M35 {y}l5 6l9-12", chips.GREEN if y < 80 else "#B9C2D4", 5) for y in (46, 67, 88))
    return rect(18, 14, 84, 98, GILT, rx=10) + rect(25, 23, 70, 82, IVORY, rx=5) + rect(42, 8, 36, 20, _gem(RUBY), rx=7) + rows


def small_slot():
    sevens = "".join(rect(x, 48, 21, 32, IVORY, rx=3) + line(f"M{x + 5} 56h11l-7 17", RUBY, 4) for x in (19, 43, 67))
    return (line("M96 76h11V38", GOLD, 6) + circle(107, 32, 9, _gem(chips.RED))
            + path("M11 42Q11 12 53 12T96 42V98H11Z", downward(lighter(RUBY, 0.15), darker(RUBY, 0.3)), stroke=GILT, stroke_width=4)
            + place(53, 30, star(11, 4.5, 5, BRIGHT_GOLD)) + rect(15, 44, 77, 40, INK, rx=5) + sevens + rect(6, 93, 95, 15, GILT, rx=5))


def small_wheel():
    colours = [chips.RED, IVORY, chips.BLUE, IVORY, chips.GREEN, IVORY, PLUM, IVORY]
    wedges = (path(_wedge(47, 45 * i - 112.5, 45 * i - 67.5), colour) for i, colour in enumerate(colours))
    return place(60, 64, *wedges, ring(0, 0, 48, GILT, 8), circle(0, 0, 12, GILT, stroke=DARK_GOLD, stroke_width=2)) + place(60, 17, pointer(), scale=0.28)


def rosette():
    return (mirrored(120, path("M92 150L58 262L92 248L112 276L132 164Z", downward(darker(RUBY, 0.5), RUBY)))
            + place(120, 108, star(98, 84, 18, GILT), circle(0, 0, 68, downward("#1C2740", INK), stroke=DARK_GOLD, stroke_width=4), star(44, 18, 5, GILT)))


def pictures():
    def on_chest_stage(part):
        return document(560, 480, place(280, 240, part))

    family = {
        "coin": document(100, 100, coin(50, 49, 50)),
        "rays": document(600, 600, rays()),
        "rosette": document(240, 280, rosette()),
        "slot-cabinet": document(760, 900, cabinet()),
        "slot-mount": document(104, 180, lever_mount()),
        "slot-knob": document(100, 100, circle(50, 50, 48, _gem(chips.RED)), ellipse(36, 28, 13, 8, WHITE, fill_opacity=0.55)),
        "wheel-face": document(800, 800, place(400, 400, wheel_face())),
        "wheel-rim": document(920, 920, place(460, 460, wheel_rim())),
        "wheel-pointer": document(90, 130, place(45, 56, pointer())),
        "chest-box": on_chest_stage(chest()),
        "chest-lid": on_chest_stage(lid()),
        "chest-lining": on_chest_stage(lid_lining()),
        "chest-treasure": on_chest_stage(treasure()),
        "icon-gift": document(120, 120, present()),
        "icon-mystery": document(120, 120, place(60, 56, chest(), lid(), scale=0.22), sparkle(104, 18, 11)),
        "icon-slot": document(120, 120, small_slot()),
        "icon-tasks": document(120, 120, checklist()),
        "icon-wheel": document(120, 120, small_wheel()),
    }
    for name, picture in family.items():
        yield f"prizes/{name}", picture
