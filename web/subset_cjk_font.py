#!/usr/bin/env python3
"""The browser's CJK font, made at build time (python3-fonttools):

    subset_cjk_font.py NotoSansCJK-Regular.ttc data/localization.json OUT.ttc

The three faces of Noto Sans CJK the game draws with (0 Japanese, 1 Korean, 2 Simplified
Chinese, as data/fonts.json names them) cut down to the characters of the game's own texts,
kept as one collection in the same face order: about a twentieth of the desktop's 19 MB, so
the page can carry it, and data/fonts.json holds for the page as for the desktop. A nickname
typed in a character the texts do not use shows in the fallback font."""

import json
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FACES = (0, 1, 2)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, texts, out = sys.argv[1:]
    with open(texts, encoding="utf-8") as f:
        table = json.load(f)
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for entry in table.values():
        for text in entry.values():
            chars.update(text)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    collection = TTCollection()
    for face in FACES:
        font = TTFont(source, fontNumber=face, lazy=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text="".join(sorted(chars)))
        subsetter.subset(font)
        collection.fonts.append(font)
    collection.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
