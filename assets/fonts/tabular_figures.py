"""Usage: tabular_figures.py INTER.otf OUTPUT.otf

Makes a copy of a font whose digits all have one width, so that amounts and clocks stand still while they
change. Qt 6.4 cannot switch that feature on by itself. The copy gets a family name of its own, lest the
installed font be taken for it.
"""

import sys

from fontTools.ttLib import TTFont

source, output = sys.argv[1:]
font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)

substitutions = font["GSUB"].table
feature = next(record.Feature for record in substitutions.FeatureList.FeatureRecord if record.FeatureTag == "tnum")
tabular = {}
for index in feature.LookupListIndex:
    for table in substitutions.LookupList.Lookup[index].SubTable:
        tabular.update(getattr(table, "ExtSubTable", table).mapping)

for table in font["cmap"].tables:
    for digit in map(ord, "0123456789"):
        table.cmap[digit] = tabular.get(table.cmap[digit], table.cmap[digit])

FAMILY, FULL_NAME, TYPOGRAPHIC_FAMILY = 1, 4, 16
for record in font["name"].names:
    if record.nameID in (FAMILY, FULL_NAME, TYPOGRAPHIC_FAMILY):
        record.string = str(record).replace("Inter", "Inter Tabular")

font.save(output)
