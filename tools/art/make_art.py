#!/usr/bin/env python3
"""Writes the generated pictures into assets/art. They are committed: run this after changing a drawing."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import cards
import chips
import dealing
import illustrations
import portraits
import prizes
import room

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

for family in (cards, chips, dealing, illustrations, portraits, prizes, room):
    for name, picture in family.pictures():
        file = ART / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(picture, encoding="utf-8")
