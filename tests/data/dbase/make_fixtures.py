#!/usr/bin/env python3
"""Writes the hand-made dBASE fixtures of the dBASE layer tests (byte by byte, no dBASE library).

DB3MEMO.DBF/.DBT: a dBASE III table with memo (version 0x83): memo texts end with 0x1A 0x1A.
Run from this folder; the outputs are committed beside it.
"""
import struct

def field(name, ftype, length, dec=0):
    return name.encode().ljust(11, b'\0') + ftype.encode() + b'\0' * 4 + bytes([length, dec]) + b'\0' * 14

fields = [field('NAME', 'C', 10), field('NOTIZ', 'M', 10), field('MENGE', 'N', 5, 1)]
header_len = 32 + 32 * len(fields) + 1
record_len = 1 + 10 + 10 + 5
records = [
    b' ' + b'Erster'.ljust(10) + b'0000000001' + b' 12.5',
    b' ' + b'Zweiter'.ljust(10) + b'0000000002' + b'  3.0',
    b'*' + b'Dritter'.ljust(10) + b'          ' + b'     ',
]
head = struct.pack('<BBBBIHH', 0x83, 99, 12, 31, len(records), header_len, record_len) + b'\0' * 20
with open('DB3MEMO.DBF', 'wb') as f:
    f.write(head + b''.join(fields) + b'\r' + b''.join(records) + b'\x1a')

blocks = [struct.pack('<I', 3) + b'\0' * 12 + b'\x03' + b'\0' * 495,
          (b'Erste Notiz\x1a\x1a').ljust(512, b'\0'),
          ('Zweite mit Umlaut \u00e4\r\nund Zeile'.encode('cp1252') + b'\x1a\x1a').ljust(512, b'\0')]
with open('DB3MEMO.DBT', 'wb') as f:
    f.write(b''.join(blocks))
