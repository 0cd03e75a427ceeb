#!/usr/bin/env python3
"""png_pixels.py A.png B.png: exit 0 when both 8-bit palette pictures have the same size,
the same colours in the palette and the same index in every pixel; else say where they part."""
import struct
import sys
import zlib


def read(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, chunks, idat = 8, {}, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        at += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour != 3:
        sys.exit(f"{path}: not an 8-bit palette picture")
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1) : (y + 1) * (width + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(width):
            left = row[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return (width, height), chunks[b"PLTE"], rows


a, b = read(sys.argv[1]), read(sys.argv[2])
if a[0] != b[0]:
    sys.exit(f"sizes differ: {a[0]} and {b[0]}")
colours = lambda picture, index: picture[1][index * 3 : index * 3 + 3]
for y, (row_a, row_b) in enumerate(zip(a[2], b[2])):
    for x, (pa, pb) in enumerate(zip(row_a, row_b)):
        if colours(a, pa) != colours(b, pb):
            sys.exit(f"pixel {x} {y} differs: index {pa} and {pb}")
print(f"{a[0][0]} x {a[0][1]}: every pixel the same")
