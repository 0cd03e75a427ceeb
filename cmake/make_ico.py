#!/usr/bin/env python3
"""make_ico.py OUT.ico IMAGE.png...: a Windows icon file holding the given square PNG images
(an icon directory, one entry per image, then the PNG files as they are, as Windows reads
them since Vista)."""
import struct
import sys

out, images = sys.argv[1], [open(path, "rb").read() for path in sys.argv[2:]]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries, data = b"", b""
for png in images:
    width, height = struct.unpack(">II", png[16:24])  # from the IHDR chunk
    # 256 pixels is written as 0.
    entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset + len(data))
    data += png
open(out, "wb").write(header + entries + data)
