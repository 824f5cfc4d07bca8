#!/usr/bin/env python3
"""Writes the sample pictures of the picture table ZNTPICT as enhanced metafiles (p<number>.emf).

Each picture is a small line sketch (rectangles, lines, ellipses) in device units of a 400 x 300
frame; the records are the basic ones every metafile player knows. Run it again after a change:
python3 make_pictures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

EMR_HEADER, EMR_EOF, EMR_MOVETOEX, EMR_LINETO, EMR_RECTANGLE, EMR_ELLIPSE = 1, 14, 27, 54, 43, 42


def record(kind, *ints):
    body = struct.pack('<%di' % len(ints), *ints)
    return struct.pack('<II', kind, 8 + len(body)) + body


def emf(number, description, shapes):
    records = []
    for s in shapes:
        if s[0] == 'line':
            records.append(record(EMR_MOVETOEX, s[1], s[2]))
            for x, y in s[3]:
                records.append(record(EMR_LINETO, x, y))
        elif s[0] == 'rect':
            records.append(record(EMR_RECTANGLE, *s[1:]))
        elif s[0] == 'ellipse':
            records.append(record(EMR_ELLIPSE, *s[1:]))
    eof = struct.pack('<IIIII', EMR_EOF, 20, 0, 16, 20)
    desc = ("QUARN\0" + description + "\0\0").encode('utf-16-le')
    desc += b'\0' * (-len(desc) % 4)
    header_size = 88 + len(desc)
    total = header_size + sum(len(r) for r in records) + len(eof)
    header = struct.pack('<II4i4iIIIIHHIIIii ii'.replace(' ', ''),
                         EMR_HEADER, header_size,
                         0, 0, 399, 299,            # bounds [device units]
                         0, 0, 10583, 7937,         # frame [0.01 mm] (400 x 300 at 96 dpi)
                         0x464D4520, 0x10000, total, len(records) + 2, 1, 0,
                         (len(desc) // 2), 88, 0,
                         1024, 768, 271, 203)
    data = header + desc + b''.join(records) + eof
    assert len(data) == total
    with open(os.path.join(HERE, f"p{number:03d}.emf"), 'wb') as f:
        f.write(data)


def chimney(x, top, bottom, w=40):
    return [('rect', x, top, x + w, bottom)]


PICTURES = {
    10: ("Feuerstätte mit Verbindungsstück", [('rect', 40, 180, 140, 280), ('line', 90, 180, [(90, 120), (250, 120)]),
                                               ('rect', 250, 20, 290, 280)]),
    11: ("Feuerstätte raumluftunabhängig", [('rect', 40, 180, 140, 280), ('line', 80, 180, [(80, 110), (250, 110)]),
                                             ('line', 100, 180, [(100, 130), (250, 130)]), ('rect', 250, 20, 290, 280)]),
    20: ("Überströmöffnung", [('rect', 20, 40, 380, 260), ('line', 200, 40, [(200, 120)]),
                               ('line', 200, 180, [(200, 260)]), ('rect', 190, 120, 210, 180)]),
    21: ("Überströmöffnung Tür", [('rect', 20, 40, 380, 260), ('rect', 170, 100, 230, 260),
                                   ('line', 170, 250, [(230, 250)])]),
    30: ("Mündung mit Hindernis", chimney(120, 60, 290) + [('rect', 250, 120, 380, 290),
                                                          ('line', 140, 60, [(250, 120)])]),
    31: ("Mündung Dachneigung", chimney(180, 40, 290) + [('line', 20, 260, [(200, 100), (380, 260)])]),
    40: ("Nebenluftvorrichtung", chimney(260, 20, 290) + [('rect', 200, 180, 260, 220),
                                                           ('ellipse', 210, 185, 240, 215)]),
    50: ("Abgas/Abluft-Anlage", chimney(180, 20, 290) + [('line', 60, 200, [(180, 200)]),
                                                         ('line', 320, 150, [(220, 150)])]),
    51: ("Abluftöffnung", chimney(180, 20, 290) + [('rect', 220, 140, 300, 170)]),
    60: ("Schacht nicht hinterlüftet", [('rect', 140, 20, 260, 290), ('rect', 180, 20, 220, 290)]),
    61: ("Schacht hinterlüftet", [('rect', 140, 20, 260, 290), ('rect', 180, 20, 220, 290),
                                  ('line', 160, 280, [(160, 30)])]),
    62: ("Verbrennungsluftleitung getrennt", [('rect', 40, 180, 140, 280), ('line', 70, 180, [(70, 60), (20, 60)]),
                                               ('line', 110, 180, [(110, 120), (250, 120)])]),
    63: ("Verbrennungsluftleitung konzentrisch", [('rect', 40, 180, 140, 280), ('rect', 90, 100, 250, 140),
                                                  ('line', 90, 120, [(250, 120)])]),
    64: ("Zuluftleitung Abgasanlage", chimney(200, 20, 290) + [('rect', 190, 20, 250, 290)]),
    70: ("Wärmetauscher", [('rect', 120, 60, 280, 240), ('line', 120, 100, [(280, 100)]),
                            ('line', 120, 150, [(280, 150)]), ('line', 120, 200, [(280, 200)])]),
    71: ("Wärmetauscher Schema", [('rect', 60, 80, 340, 220), ('ellipse', 170, 120, 230, 180)]),
    175: ("Einzelwiderstände Unterdruck", [('line', 40, 260, [(40, 160), (200, 160), (200, 40)])]),
    176: ("Einzelwiderstände Verbindungsstück Überdruck", [('line', 40, 200, [(120, 200), (160, 160), (360, 160)])]),
    179: ("Einzelwiderstände Überdruck", [('line', 200, 280, [(200, 160), (240, 120), (240, 20)])]),
    180: ("Einzelwiderstände Verbindungsstück", [('line', 40, 220, [(200, 220), (260, 160), (360, 160)])]),
}

if __name__ == '__main__':
    for number, (description, shapes) in PICTURES.items():
        emf(number, description, shapes)
