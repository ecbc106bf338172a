"""Chips from above, and in stacks seen from a player's chair."""

from svg import (BLACK, GOLD, IVORY, WHITE, across, circle, darker, document, ellipse, element, glow, lighter, line,
                 outward, path, place, polar, polyline, ring, slanted)

BLUE, RED, GREEN, ONYX = COLOURS = ["#2C68CC", "#C8322D", "#1D8A56", "#262933"]

_SQUASH = 0.42
_THICKNESS = 21


def _arcs(radius, start, sweep, count):
    ends = ((polar(radius, start + 360 * i / count), polar(radius, start + sweep + 360 * i / count)) for i in range(count))
    return "".join("M{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}".format(*a, *b, r=radius) for a, b in ends)


def top(colour):
    """A chip of radius 100 around the origin."""
    return (circle(0, 0, 99, slanted(lighter(colour, 0.12), darker(colour, 0.18)))
            + line(_arcs(88.5, -9, 18, 8), IVORY, 21, stroke_linecap="butt")
            + line(_arcs(88.5, 21, 3, 8), GOLD, 12, stroke_linecap="butt")
            + ring(0, 0, 98, darker(colour, 0.6), 2.5, stroke_opacity=0.55)
            + line(_arcs(73, 0, 8, 24), lighter(colour, 0.55), 2, stroke_linecap="butt")
            + circle(0, 0, 66, outward(darker(colour, 0.12), darker(colour, 0.42), cy=0.4, r=0.65), stroke=GOLD, stroke_width=3.5))


def _edge(colour, twist):
    """The rim of one lying chip, with those of its inserts that face the viewer."""
    inserts = ""
    for start in range(twist % 45, 162, 45):
        left, right = polar(100, start, _SQUASH), polar(100, start + 18, _SQUASH)
        inserts += polyline([left, right, (right[0], right[1] + _THICKNESS), (left[0], left[1] + _THICKNESS)]) + "Z"
    rim = f"M-100 0v{_THICKNESS}a100 42 0 0 0 200 0V0Z"
    light = across((BLACK, 0.4), (WHITE, 0.1), (BLACK, 0), (BLACK, 0.25), (BLACK, 0.55))
    return path(rim, colour) + path(inserts, IVORY) + path(rim, light, stroke=darker(colour, 0.65), stroke_width=2)


def stack(x, y, radius, colour, count):
    """A stack that stands on (x, y)."""
    layers = [place(7 * level % 5 - 2, -_THICKNESS * level,
                    _edge(colour, 19 * level + x), ellipse(0, 0, 100, 42, darker(colour, 0.2)))
              for level in range(1, count + 1)]
    lid = element("g", top(colour), transform=f"matrix(1 0 0 {_SQUASH} {7 * count % 5 - 2} {-_THICKNESS * count})")
    return place(x, y, glow(8, 12, 165, 72, BLACK, 0.8), *layers, lid, scale=radius / 100)


def pictures():
    for number, colour in enumerate(COLOURS):
        yield f"chips/chip{number}", document(200, 200, place(100, 100, top(colour)))
