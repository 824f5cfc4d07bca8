#!/usr/bin/env python3
"""Reads every dBASE table below a folder with Debian's python3-dbf, an independent reader.

python3-dbf does not open dBASE IV tables with memo files (version 0x8B), so such a table is read
through a copy whose header says dBASE III without memo and whose memo fields are declared as
10-character fields: the reader then checks the header, the field list and every record, and the
memo texts are taken from the .DBT by the few lines of memo_text below (dBASE IV blocks: FF FF 08
00, the length including those 8 bytes, the text).

Output, per table: "#<file name without extension> <record count>", then one line per record with
the fields separated by tabs, each value hex-encoded: texts as stored (Windows-1252, trailing
blanks removed), numbers as Python prints them ("" when blank), logicals T/F ("" when blank), memo
contents as stored.
"""
import os
import shutil
import struct
import sys
import tempfile

import dbf


def memo_text(dbt, block):
    if not block:
        return b''
    with open(dbt, 'rb') as f:
        head = f.read(32)
        size = struct.unpack('<H', head[20:22])[0] or 512
        f.seek(block * size)
        start = f.read(8)
        if start[:4] != b'\xff\xff\x08\x00':
            raise SystemExit('%s: block %d is no memo' % (dbt, block))
        length = struct.unpack('<I', start[4:8])[0]
        return f.read(length - 8)


def read(path, work):
    data = bytearray(open(path, 'rb').read())
    memo_fields = []
    header_len = struct.unpack('<H', data[8:10])[0]
    names = []
    for at in range(32, header_len - 1, 32):
        if data[at] == 0x0D:
            break
        name = data[at:at + 11].split(b'\0')[0].decode('ascii').lower()
        names.append(name)
        if data[at + 11] == ord('M'):
            memo_fields.append(name)
            data[at + 11] = ord('C')
    data[0] = 0x03
    copy = os.path.join(work, 'COPY.DBF')
    open(copy, 'wb').write(bytes(data))
    dbt = os.path.splitext(path)[0] + ('.dbt' if path.endswith('.dbf') else '.DBT')
    table = dbf.Table(copy, codepage='cp1252')
    table.open(dbf.READ_ONLY)
    try:
        rows = []
        for record in table:
            values = []
            for name in names:
                v = record[name]
                if name in memo_fields:
                    raw = memo_text(dbt, int(v.strip() or 0))
                elif v is None:
                    raw = b''
                elif isinstance(v, bool) or type(v).__name__ == 'Logical':
                    raw = b'T' if v else b'F'
                elif isinstance(v, str):
                    raw = v.rstrip().encode('cp1252')
                else:
                    raw = str(v).encode('ascii')
                values.append(raw.hex())
            rows.append('\t'.join(values))
    finally:
        table.close()
    return rows


def main():
    root = sys.argv[1]
    paths = []
    for folder, _, files in os.walk(root):
        paths += [os.path.join(folder, f) for f in files if f.lower().endswith('.dbf')]
    with tempfile.TemporaryDirectory() as work:
        for path in sorted(paths):
            rows = read(path, work)
            name = os.path.splitext(os.path.basename(path))[0]
            sys.stdout.write('#%s %d\n' % (name, len(rows)))
            for row in rows:
                sys.stdout.write(row + '\n')


if __name__ == '__main__':
    main()
