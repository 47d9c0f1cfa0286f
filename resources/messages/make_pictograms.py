#!/usr/bin/env python3
"""Draws the message pictograms and flash images as 1-bit BMP files and writes their
resource file. Lit pixels are white, unlit ones black. Run from this folder:
    python3 make_pictograms.py
"""

import os
import struct

FONT = {
    'A': [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    'B': ["XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."],
    'C': [".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."],
    'D': ["XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."],
    'E': ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    'F': ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."],
    'G': [".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"],
    'H': ["X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    'I': [".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    'J': ["..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", ".XX.."],
    'K': ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    'L': ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    'M': ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    'N': ["X...X", "X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"],
    'O': [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    'P': ["XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."],
    'Q': [".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"],
    'R': ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    'S': [".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."],
    'T': ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    'U': ["X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    'V': ["X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."],
    'W': ["X...X", "X...X", "X...X", "X.X.X", "X.X.X", "X.X.X", ".X.X."],
    'X': ["X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"],
    'Y': ["X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."],
    'Z': ["XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"],
    '0': [".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."],
    '1': ["..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    '2': [".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"],
    '3': ["XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."],
    '4': ["...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."],
    '5': ["XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."],
    '6': ["..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."],
    '7': ["XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."],
    '8': [".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."],
    '9': [".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."],
    ' ': ["....."] * 7,
    '/': ["....X", "....X", "...X.", "..X..", ".X...", "X....", "X...."],
    '-': [".....", ".....", ".....", "XXXXX", ".....", ".....", "....."],
    '.': [".....", ".....", ".....", ".....", ".....", ".XX..", ".XX.."],
    '!': ["..X..", "..X..", "..X..", "..X..", "..X..", ".....", "..X.."],
}
GLYPH_W, GLYPH_H, PITCH = 5, 7, 6

# Digits 3 wide and 5 high, for speed limits inside a 16-pixel circle.
SMALL_DIGITS = {
    '0': ["XXX", "X.X", "X.X", "X.X", "XXX"],
    '3': ["XXX", "..X", ".XX", "..X", "XXX"],
    '5': ["XXX", "X..", "XXX", "..X", "XXX"],
    '7': ["XXX", "..X", ".X.", ".X.", ".X."],
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0] * width for _ in range(height)]

    def set(self, x, y, on=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = on

    def art(self, x0, y0, rows, mirror=False):
        for y, row in enumerate(rows):
            if mirror:
                row = row[::-1]
            for x, ch in enumerate(row):
                if ch == 'X':
                    self.set(x0 + x, y0 + y)

    def text(self, x0, y0, text):
        for i, ch in enumerate(text):
            self.art(x0 + i * PITCH, y0, FONT[ch])

    def bmp(self):
        """1-bit BMP, palette entry 0 black, 1 white, rows bottom-up padded to 4 bytes."""
        stride = ((self.width + 31) // 32) * 4
        data = bytearray()
        for row in reversed(self.pixels):
            line = bytearray(stride)
            for x, on in enumerate(row):
                if on:
                    line[x // 8] |= 0x80 >> (x % 8)
            data += line
        palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
        offset = 14 + 40 + len(palette)
        header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 1, 0, len(data), 2835, 2835, 2, 2)
        return header + info + palette + bytes(data)


def check_art(name, rows):
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), name


# 16 x 16 icons, one per pictogram.
HEART = [
    "................",
    "..XXX......XXX..",
    ".XXXXX....XXXXX.",
    "XXXXXXX..XXXXXXX",
    "XXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    ".XXXXXXXXXXXXXX.",
    "..XXXXXXXXXXXX..",
    "...XXXXXXXXXX...",
    "....XXXXXXXX....",
    ".....XXXXXX.....",
    "......XXXX......",
    ".......XX.......",
    "................",
    "................",
]
TRIANGLE = [
    ".......XX.......",
    "......X..X......",
    "......X..X......",
    ".....X....X.....",
    ".....X....X.....",
    "....X......X....",
    "....X......X....",
    "...X........X...",
    "...X........X...",
    "..X..........X..",
    "..X..........X..",
    ".X............X.",
    ".X............X.",
    "X..............X",
    "XXXXXXXXXXXXXXXX",
    "................",
]
EXCLAMATION = ["XX", "XX", "XX", "XX", "XX", "..", "XX"]
FILLED_TRIANGLE = [
    ".......XX.......",
    "......XXXX......",
    "......XXXX......",
    ".....XXXXXX.....",
    ".....XX..XX.....",
    "....XXX..XXX....",
    "....XXX..XXX....",
    "...XXXX..XXXX...",
    "...XXXX..XXXX...",
    "..XXXXX..XXXXX..",
    "..XXXXXXXXXXXX..",
    ".XXXXXX..XXXXXX.",
    ".XXXXXX..XXXXXX.",
    "XXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXX",
    "................",
]
CHEVRONS_DOWN = [
    "................",
    "X..............X",
    ".X............X.",
    "..X..........X..",
    "...X........X...",
    "....X......X....",
    ".....X....X.....",
    "......X..X......",
    ".......XX.......",
    "X..............X",
    ".X............X.",
    "..X..........X..",
    "...X........X...",
    "....X......X....",
    ".....X....X.....",
    "......XXXX......",
]
SMILE = [
    ".....XXXXXX.....",
    "...XX......XX...",
    "..X..........X..",
    ".X............X.",
    ".X...XX..XX...X.",
    "X....XX..XX....X",
    "X..............X",
    "X..............X",
    "X..X........X..X",
    "X...X......X...X",
    ".X...XXXXXX...X.",
    ".X............X.",
    "..X..........X..",
    "...XX......XX...",
    ".....XXXXXX.....",
    "................",
]
FROWN = SMILE[:8] + [
    "X..............X",
    "X....XXXXXX....X",
    ".X..X......X..X.",
    ".X............X.",
] + SMILE[12:]
BUMP = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "......XXXX......",
    "....XXXXXXXX....",
    "...XXXXXXXXXX...",
    "..XXXXXXXXXXXX..",
    "XXXXXXXXXXXXXXXX",
    "................",
    "XXXXXXXXXXXXXXXX",
    "................",
    "................",
    "................",
]
CHILDREN = ["..X....X.", ".XXX..XXX", "X.X....X.", "..X...X.X", ".X.X..X.X"]
CROSS = ["...X...", "...X...", "...X...", "XXXXXXX", "...X...", "...X...", "...X..."]
BEND_RIGHT = [
    "................",
    "..........X.....",
    "..........XX....",
    "XXXXXXXXXXXXX...",
    "XXXXXXXXXXXXXX..",
    "XX........XX....",
    "XX........X.....",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "................",
]
S_BENDS = [
    "................",
    "..........X.....",
    "..........XX....",
    "......XXXXXXX...",
    "......XXXXXXXX..",
    "......XX..XX....",
    "......XX..X.....",
    "......XX........",
    "......XX........",
    "XXXXXXXX........",
    "XXXXXXXX........",
    "XX..............",
    "XX..............",
    "XX..............",
    "XX..............",
    "................",
]
CIRCLE = [
    ".....XXXXXX.....",
    "...XX......XX...",
    "..X..........X..",
    ".X............X.",
    ".X............X.",
    "X..............X",
    "X..............X",
    "X..............X",
    "X..............X",
    "X..............X",
    "X..............X",
    ".X............X.",
    ".X............X.",
    "..X..........X..",
    "...XX......XX...",
    ".....XXXXXX.....",
]
LIGHTNING = [
    "..........XXX...",
    ".........XXX....",
    "........XXX.....",
    ".......XXX......",
    "......XXX.......",
    ".....XXXXXXXX...",
    "....XXXXXXXX....",
    ".........XX.....",
    "........XX......",
    ".......XX.......",
    "......XX........",
    ".....XX.........",
    "....XX..........",
    "...X............",
    "................",
    "................",
]
for name, art in (("heart", HEART), ("triangle", TRIANGLE), ("filled", FILLED_TRIANGLE),
                  ("chevrons", CHEVRONS_DOWN), ("smile", SMILE), ("frown", FROWN), ("bump", BUMP),
                  ("bend", BEND_RIGHT), ("bends", S_BENDS), ("circle", CIRCLE), ("lightning", LIGHTNING)):
    check_art(name, art)


def limit_icon(speed):
    def draw(canvas, x0):
        canvas.art(x0, 0, CIRCLE)
        canvas.art(x0 + 4, 5, SMALL_DIGITS[speed[0]])
        canvas.art(x0 + 9, 5, SMALL_DIGITS[speed[1]])
    return draw


def art_icon(rows, mirror=False, overlay=None, at=(0, 0)):
    def draw(canvas, x0):
        canvas.art(x0, 0, rows, mirror)
        if overlay:
            canvas.art(x0 + at[0], at[1], overlay)
    return draw


def too_fast(canvas, x0):
    canvas.art(x0, 0, CIRCLE)
    canvas.art(x0 + 7, 3, EXCLAMATION)
    canvas.art(x0 + 7, 11, ["XX"])


# Pictogram base names in message order (numbers 1 to 17) and their icons.
PICTOGRAMS = [
    ("merci", art_icon(HEART)),
    ("prudence", art_icon(TRIANGLE, overlay=EXCLAMATION, at=(7, 5))),
    ("ralentir", art_icon(CHEVRONS_DOWN)),
    ("danger", art_icon(FILLED_TRIANGLE)),
    ("sourire", art_icon(SMILE)),
    ("grimace", art_icon(FROWN)),
    ("ralentisseur", art_icon(BUMP)),
    ("rappel_ecole", art_icon(TRIANGLE, overlay=CHILDREN, at=(4, 8))),
    ("intersection", art_icon(TRIANGLE, overlay=CROSS, at=(5, 6))),
    ("virage_droite", art_icon(BEND_RIGHT)),
    ("virage_gauche", art_icon(BEND_RIGHT, mirror=True)),
    ("sucession_de_virages_D_et_G", art_icon(S_BENDS)),
    ("sucession_de_virages_G_et_D", art_icon(S_BENDS, mirror=True)),
    ("limitation_30", limit_icon("30")),
    ("limitation_50", limit_icon("50")),
    ("limitation_70", limit_icon("70")),
    ("tropvite", too_fast),
]

# Words beside the icon on the 64x16 pictograms: one or two lines of up to 8 characters.
WORDS = {
    'fr': ["MERCI", "PRUDENCE", "RALENTIR", "DANGER", "SOURIRE", "GRIMACE", "RALEN-|TISSEUR",
           "RAPPEL|ECOLE", "INTER-|SECTION", "VIRAGE|DROITE", "VIRAGE|GAUCHE", "VIRAGES|D/G",
           "VIRAGES|G/D", "ZONE 30", "ZONE 50", "ZONE 70", "TROP|VITE"],
    'en': ["THANKS", "CAUTION", "SLOW|DOWN", "DANGER", "SMILE", "FROWN", "SPEED|BUMP", "SCHOOL",
           "JUNCTION", "RIGHT|BEND", "LEFT|BEND", "BENDS|R/L", "BENDS|L/R", "ZONE 30", "ZONE 50",
           "ZONE 70", "TOO|FAST"],
    'de': ["DANKE", "VORSICHT", "LANGSAM", "GEFAHR", "LAECHELN", "GRIMASSE", "BODEN-|WELLE", "SCHULE",
           "KREUZUNG", "KURVE|RECHTS", "KURVE|LINKS", "KURVEN|R/L", "KURVEN|L/R", "ZONE 30", "ZONE 50",
           "ZONE 70", "ZU|SCHNELL"],
    'es': ["GRACIAS", "PRECAU-|CION", "DESPACIO", "PELIGRO", "SONRISA", "MUECA", "RESALTO", "ESCUELA",
           "CRUCE", "CURVA|DERECHA", "CURVA|IZQDA", "CURVAS|D/I", "CURVAS|I/D", "ZONA 30", "ZONA 50",
           "ZONA 70", "MUY|RAPIDO"],
    'fi': ["KIITOS", "VAROITUS", "HIDASTA", "VAARA", "HYMY", "IRVISTYS", "HIDASTE", "KOULU", "RISTEYS",
           "MUTKA|OIKEA", "MUTKA|VASEN", "MUTKIA|O/V", "MUTKIA|V/O", "ALUE 30", "ALUE 50", "ALUE 70",
           "LIIAN|LUJAA"],
    'it': ["GRAZIE", "PRUDENZA", "RALLENTA", "PERICOLO", "SORRISO", "SMORFIA", "DOSSO", "SCUOLA",
           "INCROCIO", "CURVA|DESTRA", "CURVA|SINISTRA", "CURVE|D/S", "CURVE|S/D", "ZONA 30", "ZONA 50",
           "ZONA 70", "TROPPO|VELOCE"],
    'nl': ["BEDANKT", "OPGELET", "LANGZAAM", "GEVAAR", "GLIMLACH", "GRIMAS", "DREMPEL", "SCHOOL",
           "KRUISING", "BOCHT|RECHTS", "BOCHT|LINKS", "BOCHTEN|R/L", "BOCHTEN|L/R", "ZONE 30", "ZONE 50",
           "ZONE 70", "TE|SNEL"],
    'pl': ["DZIEKUJE", "OSTROZ-|NIE", "ZWOLNIJ", "UWAGA", "USMIECH", "GRYMAS", "PROG", "SZKOLA",
           "SKRZYZO-|WANIE", "ZAKRET|W PRAWO", "ZAKRET|W LEWO", "ZAKRETY|P/L", "ZAKRETY|L/P",
           "STREFA|30", "STREFA|50", "STREFA|70", "ZA|SZYBKO"],
}

def flash_banner(word):
    def draw(canvas):
        canvas.art(0, 0, LIGHTNING)
        canvas.art(48, 0, LIGHTNING, mirror=True)
        canvas.text(17, 4, word)
    return draw


def flash_warning(canvas):
    art_icon(TRIANGLE, overlay=EXCLAMATION, at=(7, 5))(canvas, 0)
    canvas.text(17, 0, "CONTROLE")
    canvas.text(17, 9, "VITESSE")


# The three flash images, 64x16 whatever the language.
FLASH = [flash_banner("FLASH"), flash_warning, flash_banner("RADAR")]


def words_canvas(index, words):
    canvas = Canvas(64, 16)
    PICTOGRAMS[index][1](canvas, 0)
    lines = words.split('|')
    assert len(lines) <= 2 and all(len(line) <= 8 for line in lines), words
    tops = [4] if len(lines) == 1 else [0, 9]
    for top, line in zip(tops, lines):
        width = len(line) * PITCH - 1
        canvas.text(17 + (47 - width) // 2, top, line)
    return canvas


def write(path, canvas, files):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as out:
        out.write(canvas.bmp())
    files.append(path)


def main():
    files = []
    for name, draw in PICTOGRAMS[:16]:
        # The 54x16 set: the icon centred; "prudence" is 48 wide.
        width = 48 if name == "prudence" else 54
        canvas = Canvas(width, 16)
        draw(canvas, (width - 16) // 2)
        write(f"images/symbols_54x16/{name}.bmp", canvas, files)
    for language, words in sorted(WORDS.items()):
        assert len(words) == len(PICTOGRAMS), language
        for index, (name, _) in enumerate(PICTOGRAMS):
            write(f"images/{language}/symbols_64x16/{name}.bmp", words_canvas(index, words[index]), files)
    for number, draw in enumerate(FLASH, start=1):
        canvas = Canvas(64, 16)
        draw(canvas)
        write(f"images/64x16/flash_msg-{number}.bmp", canvas, files)
    with open("vyrmessages.qrc", 'w') as qrc:
        qrc.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for path in sorted(files):
            qrc.write(f"  <file>{path}</file>\n")
        qrc.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
