#!/usr/bin/env python3
"""Writes a solid-colour PNG of a given size: a placeholder image whose
header gives the engine a real width and height."""

import argparse
import os
import struct
import sys
import zlib


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width: int, height: int, rgb: bytes) -> bytes:
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    row = b"\x00" + rgb * width  # filter type 0, then the pixels
    pixels = zlib.compress(row * height, 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def colour(text: str) -> bytes:
    text = text.lstrip("#")
    if len(text) != 6:
        raise argparse.ArgumentTypeError("colour must be RRGGBB")
    try:
        return bytes.fromhex(text)
    except ValueError as e:
        raise argparse.ArgumentTypeError("colour must be RRGGBB") from e


def dimension(text: str) -> int:
    value = int(text)
    if not 1 <= value <= 16384:
        raise argparse.ArgumentTypeError("size must be from 1 to 16384")
    return value


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("width", type=dimension)
    parser.add_argument("height", type=dimension)
    parser.add_argument("out", help="the PNG file to write; its folder is created")
    parser.add_argument("--color", type=colour, default=colour("808080"), help="RRGGBB, grey by default")
    args = parser.parse_args()
    folder = os.path.dirname(args.out)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(args.out, "wb") as f:
        f.write(png(args.width, args.height, args.color))
    return 0


if __name__ == "__main__":
    sys.exit(main())
