#!/usr/bin/env python3
"""Reads a dBASE table with Debian's python3-dbf (an independent reader) and prints every record.

One line per record: '*' or ' ' for the deletion mark, then name=value for every field
(texts without trailing blanks, numbers as Python prints them, dates as YYYY-MM-DD, None for
blank values). Used by the dBASE layer tests to check that our files open elsewhere.
"""
import datetime
import sys

import dbf


def show(value):
    if value is None:
        return 'None'
    if isinstance(value, str):
        return value.rstrip()
    if isinstance(value, (datetime.date, datetime.datetime)):
        return value.isoformat()
    return str(value)


table = dbf.Table(sys.argv[1])
table.open(dbf.READ_ONLY)
try:
    for record in table:
        fields = ['%s=%s' % (name, show(record[name])) for name in table.field_names]
        sys.stdout.write(('*' if dbf.is_deleted(record) else ' ') + ' '.join(fields) + '\n')
finally:
    table.close()
