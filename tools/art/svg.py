"""The palette, and builders for the part of SVG Tiny 1.2 that Qt draws."""

import math
import re
import zlib

INK = "#0B1220"
FELT = "#0E5A45"
GOLD = "#D9B45B"
BRIGHT_GOLD = "#F3D886"
DARK_GOLD = "#8F6A22"
IVORY = "#F6F0E1"
BLACK = "#000000"
WHITE = "#FFFFFF"

_gradients = {}


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(name, *children, **attributes):
    """An element as text; `stroke_width=2` becomes `stroke-width="2"`."""
    head = name + "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
    body = "".join(children)
    return f"<{head}>\n{body}</{name}>\n" if body else f"<{head}/>\n"


def document(width, height, *children):
    """A whole picture, with the gradients that it refers to."""
    body = "".join(children)
    used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", body))
    definitions = element("defs", *(_gradients[name] for name in used)) if used else ""
    return element("svg", definitions, body, xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                   width=width, height=height, viewBox=f"0 0 {width} {height}")


def mix(colour, other, share):
    channels = (int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def darker(colour, share=0.25):
    return mix(colour, "#0A0610", share)


def lighter(colour, share=0.25):
    return mix(colour, "#FFF8E8", share)


def _gradient(kind, colours, **geometry):
    """Evenly spaced stops, each a colour or a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    stops = [element("stop", offset=i / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
             for i, (colour, opacity) in enumerate(pairs)]
    name = f"g{zlib.crc32(repr((kind, pairs, geometry)).encode()):08x}"
    _gradients[name] = element(kind, *stops, id=name, **geometry)
    return f"url(#{name})"


def downward(*colours):
    return _gradient("linearGradient", colours, x1=0, y1=0, x2=0, y2=1)


def across(*colours):
    return _gradient("linearGradient", colours, x1=0, y1=0, x2=1, y2=0)


def slanted(*colours):
    return _gradient("linearGradient", colours, x1=0, y1=0, x2=1, y2=1)


def outward(*colours, cx=0.5, cy=0.5, r=0.5):
    return _gradient("radialGradient", colours, cx=cx, cy=cy, r=r)


GILT = slanted(BRIGHT_GOLD, GOLD, "#FBEBB4", "#B98C35", DARK_GOLD)
TURNED_GILT = across(DARK_GOLD, BRIGHT_GOLD, "#FFF4CC", GOLD, "#B98C35", "#6E4F16")


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    style = {"stroke_linecap": "round", "stroke_linejoin": "round"} | attributes
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def place(x, y, *children, scale=1, turn=0):
    steps = [f"translate({number(x)} {number(y)})"]
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({scale:.4g})"] if scale != 1 else []
    return element("g", *children, transform=" ".join(steps))


def mirrored(axis, *children):
    """The children and their reflection in the vertical line x = axis."""
    return "".join(children) + element("g", *children, transform=f"matrix(-1 0 0 1 {2 * axis} 0)")


def polar(radius, degrees, squash=1):
    return radius * math.cos(math.radians(degrees)), squash * radius * math.sin(math.radians(degrees))


def polyline(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def glow(x, y, rx, ry, colour, strength):
    falloff = [(colour, round(strength * share, 3)) for share in (1, 0.62, 0.28, 0.08, 0)]
    return ellipse(x, y, rx, ry, outward(*falloff))


def star(radius, inner, points, fill):
    corners = [polar(inner if i % 2 else radius, i * 180 / points - 90) for i in range(2 * points)]
    return path(polyline(corners) + "Z", fill)


def sparkle(x, y, size):
    return place(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", "#FFF4CC"), scale=size / 10)
