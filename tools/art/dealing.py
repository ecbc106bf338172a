"""What the flat tables show of the dealer, from above: a hand, the chip tray and a shoe for each deck."""

from cards import DECKS, back
from chips import BLUE, GREEN, ONYX, RED
from portraits import PEACH
from svg import (BLACK, GILT, GOLD, IVORY, WHITE, across, circle, darker, document, downward, ellipse, lighter, line,
                 mix, path, place, rect)

_SKIN_SHADE = mix(PEACH, "#6A2C1C", 0.35)

# The fingers point down the picture, towards the players; the sleeve leaves it at the top.
_HAND = ("M66 560C66 590 52 612 47 640C44 656 40 676 37 700C35 714 51 717 54 703L63 664L60 728C60 743 78 744 80 729"
         "L86 672L87 742C88 757 107 757 108 742L110 672L117 730C119 744 137 743 137 728L135 650C136 644 141 643 145 648"
         "L161 676C169 688 185 679 179 665C172 648 168 632 158 616C148 598 134 586 132 560Z")


def _hand():
    nails = "".join(place(x, y, ellipse(0, 0, 5.5, 7.5, "#FBE3D6", stroke=_SKIN_SHADE, stroke_width=0.7), turn=turn)
                    for x, y, turn in ((45.5, 702, 10), (70, 729, 3), (97.5, 742, 0), (127, 729, -4), (170, 669, -28)))
    creases = ("M45 678l9 2M66 698h11M92 706h12M119 696l11-1M153 646l9-5"
               "M80 600Q74 626 70 646M98 602V650M114 600Q120 626 122 646")
    arm = "M36 0H164L150 520H48ZM54 520H144L140 566H58Z"
    return document(
        200, 780, place(8, 14, path(arm, BLACK, fill_opacity=0.22), path(_HAND, BLACK, fill_opacity=0.22)),
        path(_HAND, across(mix(PEACH, _SKIN_SHADE, 0.5), lighter(PEACH, 0.2), PEACH, mix(PEACH, _SKIN_SHADE, 0.5)),
             stroke=_SKIN_SHADE, stroke_width=1.5, stroke_linejoin="round"),
        nails, line(creases, _SKIN_SHADE, 1.4, stroke_opacity=0.4),
        path("M54 510H144L140 564Q99 574 58 564Z", across("#C9C3B4", WHITE, IVORY, "#B9B2A2")), circle(68, 548, 6, GILT),
        path("M36 0H164L150 522Q99 534 48 522Z", across("#0C101C", "#2C3550", "#1C2338", "#0A0D18")),
        line("M49 506Q99 518 149 506", GOLD, 2.5, stroke_linecap="butt"), *(circle(62, y, 3.5, GILT) for y in (484, 468, 452)))


def _shoe(ground, thread):
    """The shoe's mouth is at the bottom, where the next card shows."""
    lacquer = across(darker(ground, 0.6), darker(ground, 0.15), darker(ground, 0.3), darker(ground, 0.65))
    edges = "".join(f"M25 {y}H135" for y in range(50, 126, 4))
    return document(
        168, 260, rect(10, 14, 152, 242, BLACK, rx=18, fill_opacity=0.3),
        rect(4, 4, 152, 242, lacquer, rx=14, stroke=GOLD, stroke_width=3), rect(22, 20, 116, 200, "#0C0A10", rx=6),
        place(25, 88, back(ground, thread), scale=0.44),
        rect(25, 46, 110, 80, IVORY), line(edges, "#A79F8A", 1.2, stroke_linecap="butt"), rect(25, 26, 110, 20, GILT, rx=3),
        path("M12 122H148V200H116C116 150 44 150 44 200H12Z", lacquer, stroke=GOLD, stroke_width=2.5, stroke_linejoin="round"),
        path("M12 122H148V140L12 156Z", WHITE, fill_opacity=0.1))


def _tray():
    roundness = across((BLACK, 0.55), (WHITE, 0.14), (BLACK, 0.05), (BLACK, 0.6))
    rolls = ""
    for slot, (colour, count) in enumerate(zip([BLUE, BLUE, RED, RED, GREEN, GREEN, ONYX, ONYX], [9, 7, 10, 8, 10, 9, 6, 8])):
        chips = "".join(rect(0, 7 * n, 40, 7, colour, stroke=darker(colour, 0.6), stroke_width=0.8)
                        + rect((11 * n + 7 * slot) % 31, 7 * n + 0.5, 9, 6, IVORY) for n in range(count))
        rolls += place(20 + 46 * slot, 14, rect(0, 0, 40, 72, "#07080D", rx=4), chips, rect(0, 0, 40, 7 * count, roundness))
    return document(402, 108, rect(4, 8, 396, 100, BLACK, rx=14, fill_opacity=0.3),
                    rect(4, 2, 394, 96, downward("#15171F", "#2A2D3A"), rx=12, stroke=GOLD, stroke_width=3), rolls)


def pictures():
    yield "dealing/hand", _hand()
    yield "dealing/tray", _tray()
    for number, deck in enumerate(DECKS):
        yield f"dealing/shoe{number}", _shoe(*deck)
