#!/usr/bin/env python3
"""Writes the two small Palm resource databases that Kovra installs beside an application:
the debug runtime ("QuillmaxRT", version 16) and the math library ("MathLib").

Both are valid Palm OS resource databases (.prc): a 78-byte header, one resource entry and
its data. They hold no code of anyone else; the resource is a short text that names them.

    tools/palm-databases/make_palm_databases.py data/
"""
import struct
import sys
from pathlib import Path

PALM_EPOCH_OFFSET = 2082844800  # seconds from 1904-01-01 to 1970-01-01
STAMP = 1767225600 + PALM_EPOCH_OFFSET  # a fixed date, so that the files are the same on every run
RESOURCE_DB = 0x0001


def palm_database(name: str, version: int, db_type: bytes, creator: bytes, payload: bytes) -> bytes:
    header = struct.pack(
        ">32sHHIIIIIIIIIIH",
        name.encode("ascii"),
        RESOURCE_DB,
        version,
        STAMP, STAMP, 0,  # created, modified, last backup
        0,  # modification number
        0, 0,  # app info, sort info
        int.from_bytes(db_type, "big"),
        int.from_bytes(creator, "big"),
        0, 0,  # unique id seed, next record list
        1,  # one resource
    )
    entry_size = 10
    data_offset = len(header) + entry_size + 2  # two bytes of padding after the list
    entry = struct.pack(">4sHI", b"tSTR", 1000, data_offset)
    return header + entry + b"\0\0" + payload + b"\0"


def main() -> None:
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    files = {
        "QuillmaxRt-debug.prc": palm_database("QuillmaxRT", 16, b"libr", b"QmRt", b"Kovra debug runtime"),
        "mathlib.prc": palm_database("MathLib", 1, b"libr", b"MthL", b"Kovra math library"),
    }
    for file_name, data in files.items():
        (folder / file_name).write_bytes(data)


if __name__ == "__main__":
    main()
