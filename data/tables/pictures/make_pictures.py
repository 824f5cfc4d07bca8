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
EMR_SELECTOBJECT, EMR_CREATEPEN, EMR_CREATEBRUSHINDIRECT, EMR_DELETEOBJECT, EMR_POLYGON16 = 37, 38, 39, 40, 86
NULL_BRUSH = 0x80000005


def record(kind, *ints):
    body = struct.pack('<%di' % len(ints), *ints)
    return struct.pack('<II', kind, 8 + len(body)) + body


def colorref(rgb):
    r, g, b = rgb
    return r | g << 8 | b << 16


def emf(number, description, shapes):
    records = []
    handles = 0
    for s in shapes:
        if s[0] == 'pen':  # ('pen', (r, g, b), width): a new pen, selected
            handles += 1
            records.append(record(EMR_CREATEPEN, handles, 0, s[2], 0, colorref(s[1])))
            records.append(record(EMR_SELECTOBJECT, handles))
        elif s[0] == 'brush':  # ('brush', (r, g, b)) or ('brush', None) for no fill
            if s[1] is None:
                # the stock handle has the high bit set: packed unsigned
                records.append(struct.pack('<III', EMR_SELECTOBJECT, 12, NULL_BRUSH))
            else:
                handles += 1
                records.append(record(EMR_CREATEBRUSHINDIRECT, handles, 0, colorref(s[1]), 0))
                records.append(record(EMR_SELECTOBJECT, handles))
        elif s[0] == 'polygon':  # ('polygon', [(x, y), ...])
            pts = s[1]
            body = struct.pack('<4iI', 0, 0, 0, 0, len(pts)) + b''.join(struct.pack('<hh', x, y) for x, y in pts)
            records.append(struct.pack('<II', EMR_POLYGON16, 8 + len(body)) + body)
        elif s[0] == 'line':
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
                         0x464D4520, 0x10000, total, len(records) + 2, handles + 1, 0,
                         (len(desc) // 2), 88, 0,
                         1024, 768, 271, 203)
    data = header + desc + b''.join(records) + eof
    assert len(data) == total
    with open(os.path.join(HERE, f"p{number:03d}.emf"), 'wb') as f:
        f.write(data)


def chimney(x, top, bottom, w=40):
    return [('rect', x, top, x + w, bottom)]


# A wall seen from the front, and a roof pitched from the left to the ridge.
WALL = [('rect', 20, 30, 380, 290)]
ROOF = [('polygon', [(10, 290), (10, 260), (200, 130), (390, 260), (390, 290)])]


def arrow(x1, y, x2, y2):
    return [('line', x1, y, [(x2, y2)]), ('line', x2 - 30, y2 - 20, [(x2, y2), (x2 - 30, y2 + 20)])]


PICTURES = {
    10: ("Feuerstätte mit Verbindungsstück", [('rect', 40, 180, 140, 280), ('line', 90, 180, [(90, 120), (250, 120)]),
                                               ('rect', 250, 20, 290, 280)]),
    11: ("Feuerstätte raumluftunabhängig", [('rect', 40, 180, 140, 280), ('line', 80, 180, [(80, 110), (250, 110)]),
                                             ('line', 100, 180, [(100, 130), (250, 130)]), ('rect', 250, 20, 290, 280)]),
    20: ("Überströmöffnung", [('brush', (235, 235, 235))] + WALL + [('brush', (255, 255, 255)),
                               ('rect', 170, 110, 230, 190), ('pen', (0, 90, 200), 6)] + arrow(60, 150, 340, 150)),
    21: ("Überströmöffnung Tür", [('brush', (235, 235, 235))] + WALL + [('brush', (205, 170, 120)),
                                   ('rect', 150, 60, 250, 270), ('brush', (255, 255, 255)), ('rect', 150, 250, 250, 270),
                                   ('pen', (0, 90, 200), 6)] + arrow(60, 260, 340, 260)),
    30: ("Mündung mit Hindernis", [('brush', (200, 200, 200))] + ROOF + [('brush', (190, 90, 60)),
                                                                       ('rect', 110, 40, 150, 200),
                                                                       ('brush', (150, 150, 150)), ('rect', 270, 20, 350, 200),
                                                                       ('pen', (0, 90, 200), 3),
                                                                       ('line', 150, 40, [(270, 20)]),
                                                                       ('line', 130, 40, [(130, 10)])]),
    31: ("Mündung Dachneigung", [('brush', (200, 200, 200))] + ROOF + [('brush', (190, 90, 60)),
                                                                     ('rect', 230, 30, 270, 150),
                                                                     ('pen', (0, 90, 200), 3),
                                                                     ('line', 200, 40, [(200, 80)]),
                                                                     ('line', 40, 260, [(100, 260), (90, 230)])]),
    40: ("Nebenluftvorrichtung", chimney(260, 20, 290) + [('rect', 200, 180, 260, 220),
                                                           ('ellipse', 210, 185, 240, 215)]),
    50: ("Abgasanlage Längen", [('brush', (190, 90, 60)), ('rect', 170, 20, 230, 280), ('pen', (0, 90, 200), 3),
                                  ('line', 120, 20, [(120, 280)]), ('line', 105, 20, [(135, 20)]),
                                  ('line', 105, 280, [(135, 280)]), ('line', 280, 60, [(280, 280)]),
                                  ('line', 265, 60, [(295, 60)]), ('line', 265, 280, [(295, 280)])]),
    51: ("Verbindungsstück Längen", [('brush', (150, 150, 150)), ('rect', 300, 20, 350, 280), ('brush', (190, 90, 60)),
                                      ('rect', 40, 200, 120, 280), ('brush', (220, 220, 220)),
                                      ('polygon', [(70, 200), (70, 110), (300, 110), (300, 140), (95, 140), (95, 200)]),
                                      ('pen', (0, 90, 200), 3), ('line', 70, 70, [(300, 70)]),
                                      ('line', 70, 55, [(70, 85)]), ('line', 300, 55, [(300, 85)])]),
    52: ("Abgasanlage mit Versatz", [('brush', (190, 90, 60)),
                                      ('polygon', [(150, 280), (150, 170), (230, 110), (230, 20), (270, 20), (270, 120),
                                                   (190, 180), (190, 280)]),
                                      ('pen', (0, 90, 200), 3), ('line', 100, 280, [(100, 20)]),
                                      ('line', 170, 170, [(170, 230)]), ('line', 250, 120, [(330, 120)])]),
    53: ("Querschnitt rund", [('brush', (190, 90, 60)), ('ellipse', 100, 50, 300, 250), ('brush', (255, 255, 255)),
                               ('ellipse', 140, 90, 260, 210), ('pen', (0, 90, 200), 3),
                               ('line', 140, 150, [(260, 150)])]),
    54: ("Querschnitt Verbindungsstück", [('brush', (220, 220, 220)), ('ellipse', 110, 60, 290, 240),
                                          ('brush', (255, 255, 255)), ('ellipse', 130, 80, 270, 220),
                                          ('pen', (0, 90, 200), 3), ('line', 130, 150, [(270, 150)])]),
    60: ("Schacht nicht hinterlüftet", [('rect', 140, 20, 260, 290), ('rect', 180, 20, 220, 290)]),
    61: ("Schacht hinterlüftet", [('rect', 140, 20, 260, 290), ('rect', 180, 20, 220, 290),
                                  ('line', 160, 280, [(160, 30)])]),
    62: ("Verbrennungsluftleitung getrennt", [('rect', 40, 180, 140, 280), ('line', 70, 180, [(70, 60), (20, 60)]),
                                               ('line', 110, 180, [(110, 120), (250, 120)])]),
    63: ("Verbrennungsluftleitung konzentrisch", [('rect', 40, 180, 140, 280), ('rect', 90, 100, 250, 140),
                                                  ('line', 90, 120, [(250, 120)])]),
    64: ("Zuluftleitung Abgasanlage", chimney(200, 20, 290) + [('rect', 190, 20, 250, 290)]),
    70: ("Kopf Dämmung im Freien", [('brush', (200, 200, 200))] + ROOF + [('brush', (255, 230, 120)),
                                                                         ('rect', 180, 20, 280, 150),
                                                                         ('brush', (190, 90, 60)),
                                                                         ('rect', 205, 20, 255, 290)]),
    71: ("Kopf Dämmung im Freien und Kaltbereich", [('brush', (200, 200, 200))] + ROOF + [
        ('brush', (255, 230, 120)), ('rect', 180, 20, 280, 290), ('brush', (190, 90, 60)),
        ('rect', 205, 20, 255, 290)]),
    175: ("Einzelwiderstände Unterdruck", [('line', 40, 260, [(40, 160), (200, 160), (200, 40)])]),
    176: ("Einzelwiderstände Verbindungsstück Überdruck", [('line', 40, 200, [(120, 200), (160, 160), (360, 160)])]),
    179: ("Einzelwiderstände Überdruck", [('line', 200, 280, [(200, 160), (240, 120), (240, 20)])]),
    180: ("Einzelwiderstände Verbindungsstück", [('line', 40, 220, [(200, 220), (260, 160), (360, 160)])]),
}

if __name__ == '__main__':
    for number, (description, shapes) in PICTURES.items():
        emf(number, description, shapes)
