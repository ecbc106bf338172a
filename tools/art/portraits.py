"""Avatars and bots: one face, varied by hair, clothes and extras, in a circle 200 wide."""

from dataclasses import dataclass

from svg import (BRIGHT_GOLD, GILT, GOLD, INK, IVORY, WHITE, circle, darker, document, downward, ellipse, lighter,
                 line, mirrored, mix, outward, path, polar, rect, ring, slanted)

FAIR, PEACH, OLIVE, TAN, BROWN, DEEP = "#F7D7BD", "#F0C29E", "#DFAC80", "#C68B5E", "#9E6642", "#74472F"
RAVEN, COCOA, AUBURN, BLOND, SILVER = "#1E1820", "#47291C", "#9A3F1E", "#DDB05C", "#CFD0D8"

# Each style is the hair behind the head, the hair over it, and the strands that catch the light.
_HAIR = {
    "parted": ("",
               "M65 94C56 68 60 44 78 40C88 26 122 28 134 44C144 56 140 78 135 94L131 78C128 72 126 66 125 61"
               "C110 68 90 66 78 59C74 66 70 72 69 80Z", "M82 48C94 38 114 38 126 48M88 56C100 57 110 55 118 52"),
    "quiff": ("",
              "M65 94C60 76 60 58 68 48C68 30 92 20 112 26C122 28 130 26 134 24C138 34 136 42 134 48"
              "C141 60 139 78 135 94L131 78L127 62C112 56 90 56 74 62L69 80Z",
              "M78 50C82 36 100 32 116 36M94 50C104 42 118 44 127 38"),
    "crop": ("",
             "M65 92C58 58 72 36 100 36S142 58 135 92L131 78L128 63C112 57 88 57 72 63L69 78Z",
             "M80 48Q100 39 120 48"),
    "bald": ("", "M65 96C61 82 63 70 68 62L71 78L69 94ZM135 96C139 82 137 70 132 62L129 78L131 94Z", ""),
    "bob": ("M100 32C66 32 52 58 52 92C52 112 50 124 60 136C72 142 128 142 140 136C150 124 148 112 148 92"
            "C148 58 134 32 100 32Z",
            "M62 112C54 70 68 38 100 38S146 70 138 112C134 100 131 88 130 74C112 71 88 71 70 74C69 88 66 100 62 112Z",
            "M72 58Q80 45 94 43M108 43Q121 46 128 58"),
    "waves": ("M100 30C66 30 54 54 54 82C54 98 44 106 46 122C48 134 38 142 46 156C54 168 70 166 80 160H120"
              "C130 166 146 168 154 156C162 142 152 134 154 122C156 106 146 98 146 82C146 54 134 30 100 30Z",
              "M62 110C52 70 66 36 102 36C134 36 146 70 138 110C134 92 128 72 114 58C104 74 84 74 72 84"
              "C67 90 65 100 62 110Z",
              "M68 68C76 50 94 56 106 44M124 50Q138 64 138 84M55 114C53 128 58 134 52 146M145 114C147 128 142 134 148 146"),
    "long": ("M100 32C68 32 55 56 55 88C55 116 52 140 48 162H152C148 140 145 116 145 88C145 56 132 32 100 32Z",
             "M62 112C54 68 68 37 100 37S146 68 138 112C134 86 122 70 100 54C78 70 66 86 62 112Z",
             "M68 70Q76 50 92 45M132 70Q124 50 108 45M60 118L58 148M140 118L142 148"),
    "bun": ("M100 12C114 12 122 20 122 31S112 48 100 48S78 42 78 31S86 12 100 12Z",
            "M65 96C56 62 70 37 100 37S144 62 135 96C132 80 124 66 108 57C96 70 72 70 65 96Z",
            "M72 64C80 50 92 52 102 45M118 49Q129 56 132 68M88 26Q100 16 112 26"),
    "curls": ("M100 20" + "".join("A15 15 0 0 1 {:.1f} {:.1f}".format(100 + x, 76 + y)
                                  for x, y in (polar(56, 24 * i - 66) for i in range(15))) + "Z",
              "M64 96C56 60 72 40 100 40S144 60 136 96Q128 88 129 76Q118 74 115 63Q106 67 100 60Q92 67 85 63"
              "Q82 74 71 76Q72 88 64 96Z",
              "M62 52q4-9 13-9M88 32q8-6 16-1M122 38q9 1 12 10M50 82q-1-8 4-13M146 68q6 6 4 14"),
}


@dataclass
class Person:
    feminine: bool
    skin: str
    hair: str
    style: str
    extras: tuple = ()


def _eye(person):
    brow = darker(person.hair, 0.35)
    lid = "M77 90.5Q84 84.5 92.5 91" + ("M77.5 90.5L74.5 88" if person.feminine else "")
    return (path("M77.5 91Q84 84.5 92.5 91.5Q84 96.5 77.5 91Z", "#FFFBF4") + circle(85.3, 90.6, 3.7, "#33201A")
            + line(lid, "#2A1A18", 2 if person.feminine else 1.4)
            + line("M76 81Q83 76.5 92 80", brow, 2 if person.feminine else 3.4))


def _mouth(person):
    if person.feminine:
        lips = mix("#C22B3C", person.skin, 0.15)
        return (path("M89 117Q95 113.5 100 115.5Q105 113.5 111 117Q107 125 100 125T89 117Z", lips)
                + path("M91.5 117.6Q100 119 108.5 117.6Q100 123 91.5 117.6Z", "#FFFBF4"))
    return (path("M88 116Q100 119.5 112 116Q108 124 100 124T88 116Z", "#6B2A26")
            + path("M90 116.8Q100 119.5 110 116.8Q100 124.5 90 116.8Z", "#FFFBF4"))


def _extra(name, person):
    hair = person.hair
    return {
        "beard": path("M66 94L71 104C76 114 84 112 89 110Q100 106 111 110C116 112 124 114 129 104L134 94"
                      "C136 128 120 147 100 147S64 128 66 94ZM86 116C88 130 112 130 114 116Q100 112 86 116Z",
                      hair, fill_rule="evenodd"),
        "moustache": mirrored(100, path("M100 110C94 106 88 113 80 110C82 118 94 118 100 114Z", darker(hair, 0.12))),
        "glasses": mirrored(100, rect(73, 82, 23, 18, WHITE, fill_opacity=0.14, rx=8, stroke=GOLD, stroke_width=2),
                            line("M96 89Q98 87 100 87M73 88L66 86", GOLD, 2)),
        "shades": mirrored(100, path("M72 83H97C98 96 93 101 84 101S72 94 72 83Z", downward(INK, "#4B3A55"),
                                     stroke=GOLD, stroke_width=1.6), line("M97 85H100M72 85L66 84", GOLD, 2)),
        "hoops": mirrored(100, ring(65, 113, 7, BRIGHT_GOLD, 2.2)),
        "drops": mirrored(100, line("M66 104V112", GOLD, 1.4), circle(66, 114, 3.6, IVORY)),
        "hat": path("M66 58C66 40 70 24 80 22Q100 28 120 22C130 24 134 40 134 58Z", slanted("#4A4558", "#23202E"))
        + path("M66 48Q100 56 134 48V60H66Z", "#A8323A")
        + path("M42 60C60 54 80 59 100 59S140 54 158 60C150 72 122 70 100 70S50 72 42 60Z", "#2E2A3A"),
    }[name]


def hair_behind(person):
    outline = _HAIR[person.style][0]
    return path(outline, downward(person.hair, darker(person.hair, 0.4))) if outline else ""


def neck(person):
    return (path("M87 120V142C84 150 74 152 66 155L100 196L134 155C126 152 116 150 113 142V120Z", person.skin)
            + path("M87 120V138Q100 150 113 134V120Z", mix(person.skin, "#6A2C1C", 0.3)))


def head(person):
    shade = mix(person.skin, "#6A2C1C", 0.3)
    jaw = "C134 116 116 136 100 136S66 116 66 90" if person.feminine else "C134 122 120 138 100 138S66 122 66 90"
    _, front, strands = _HAIR[person.style]
    return "".join([
        mirrored(100, ellipse(65.5, 96, 5.5, 9, mix(person.skin, shade, 0.5))),
        path(f"M100 44C124 44 134 62 134 90{jaw}C66 62 76 44 100 44Z",
             outward(lighter(person.skin, 0.14), person.skin, mix(person.skin, shade, 0.6), cx=0.42, cy=0.42, r=0.7)),
        mirrored(100, _eye(person), ellipse(79, 107, 9, 7, outward(("#E0574A", 0.28), ("#E0574A", 0)))),
        circle(86.6, 89.4, 1.1, WHITE), circle(116, 89.4, 1.1, WHITE),
        line("M102 96L104.5 106Q100 109.5 95.5 107", shade, 1.8),
        _mouth(person),
        path(front, slanted(lighter(person.hair, 0.1), darker(person.hair, 0.15))),
        line(strands, lighter(person.hair, 0.4), 1.8, stroke_opacity=0.55) if strands else "",
        *(_extra(name, person) for name in person.extras),
    ])


def _shoulders(neckline, cloth):
    """Ends on the portrait's own circle, because Qt's renderer cannot clip."""
    return path(f"M34 175.1C40 160 60 156 {neckline}C140 156 160 160 166 175.1A100 100 0 0 1 34 175.1Z",
                slanted(lighter(cloth, 0.12), darker(cloth, 0.3)))


def _jacket(cloth, neckwear):
    return (_shoulders("84 146L100 158L116 146", cloth) + path("M84 144L100 156L116 144L112 176L100 199L88 176Z", IVORY)
            + neckwear + mirrored(100, path("M84 144L70 160L78 166L74 171L100 199.5C92 182 85 162 84 144Z",
                                            darker(cloth, 0.4))))


def dinner_jacket(cloth):
    bow = mirrored(100, path("M100 158L87 152V167L100 161Z", INK)) + circle(100, 159.5, 3.2, "#2C3348")
    return _jacket(cloth, bow + circle(100, 174, 1.6, INK) + circle(100, 184, 1.6, INK))


def suit(cloth):
    return _jacket(cloth, path("M95 156H105L103 164L107 186L100 198L93 186L97 164Z", GILT))


def roll_neck(cloth):
    return (_shoulders("84 149H116", cloth) + path("M84 139Q100 149 116 139L118 155Q100 166 82 155Z", darker(cloth, 0.2))
            + line("M78 158Q100 196 122 158", GOLD, 1.6) + circle(100, 179, 4, GILT))


def gown(cloth):
    pearls = (circle(100 + x, 146 + y, 2.5, IVORY) for x, y in (polar(17, 15 + 18.75 * i) for i in range(9)))
    return _shoulders("72 152Q82 178 100 186Q118 178 128 152", cloth) + "".join(pearls)


def blazer(cloth):
    return (_shoulders("80 148L100 188L120 148", cloth)
            + mirrored(100, path("M80 147L66 164L75 168L72 174L100 196V188Z", lighter(cloth, 0.25)))
            + line("M88 147L100 165L112 147", BRIGHT_GOLD, 1.3) + circle(100, 166, 3, GILT))


def _wall(colour):
    return circle(100, 100, 100, outward(lighter(colour, 0.35), colour, darker(colour, 0.45), cy=0.4, r=0.68))


def bust(person, clothes, wall):
    return _wall(wall) + hair_behind(person) + neck(person) + clothes + head(person)


def _guest():
    fill = downward("#E4E8F1", "#A6B0C6")
    return document(200, 200, _wall("#34456E"), ellipse(100, 82, 34, 39, fill),
                    path("M34 175.1C40 144 68 130 100 130S160 144 166 175.1A100 100 0 0 1 34 175.1Z", fill))


AVATARS = [
    (Person(False, PEACH, COCOA, "parted"), dinner_jacket("#232B44"), "#2F6FBA"),
    (Person(True, FAIR, AUBURN, "waves", ("drops",)), gown("#12684E"), "#C79A42"),
    (Person(False, DEEP, RAVEN, "crop", ("beard",)), suit("#7A2233"), "#2B9A78"),
    (Person(True, OLIVE, RAVEN, "bob", ("hoops",)), blazer("#E9DFC8"), "#B53A42"),
    (Person(True, BROWN, RAVEN, "bun", ("hoops",)), gown("#D5A53F"), "#7650B0"),
]

# In the order of the bots' numbers; the game gives each its name.
_BOTS = [
    (Person(True, PEACH, COCOA, "waves", ("hoops",)), gown("#A82638"), "#3C8D9B"),
    (Person(False, FAIR, BLOND, "quiff"), suit("#26426F"), "#BA6A35"),
    (Person(True, OLIVE, COCOA, "bun", ("glasses", "drops")), blazer("#1F5E63"), "#C0587A"),
    (Person(False, PEACH, RAVEN, "quiff", ("glasses",)), roll_neck("#30364A"), "#5A9468"),
    (Person(True, DEEP, RAVEN, "curls", ("hoops",)), gown("#1F8A70"), "#D29A3C"),
    (Person(False, FAIR, SILVER, "parted", ("beard",)), dinner_jacket("#5E1F2E"), "#46618F"),
    (Person(True, FAIR, BLOND, "bob", ("drops",)), roll_neck("#232638"), "#8B5CB0"),
    (Person(False, TAN, RAVEN, "parted", ("beard",)), suit("#D8CDB4"), "#237C86"),
    (Person(True, TAN, RAVEN, "long", ("drops",)), blazer("#8E2560"), "#D5834A"),
    (Person(False, PEACH, AUBURN, "crop", ("moustache", "hat")), suit("#3D4A3A"), "#B9A05A"),
    (Person(True, PEACH, BLOND, "waves", ("shades",)), blazer("#21355F"), "#C04E48"),
    (Person(False, BROWN, RAVEN, "bald", ("beard", "shades")), dinner_jacket("#E6DECB"), "#5B55A8"),
]


def pictures():
    yield "avatars/guest", _guest()
    for number, sitter in enumerate(AVATARS):
        yield f"avatars/avatar{number}", document(200, 200, bust(*sitter))
    for number, sitter in enumerate(_BOTS):
        yield f"bots/bot{number}", document(200, 200, bust(*sitter))
