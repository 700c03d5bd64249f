#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Counts the pixels of one colour in an XWD window dump (as `xwd -silent -id WIN` writes
# it, 24 or 32 bits per pixel, TrueColor): xwd_colour.py R G B < dump.xwd
# With --red-box instead of a colour: where the red ink lies, anti-aliased edges included
# (red at least 40 above green and blue), as "LEFT TOP RIGHT BOTTOM WIDTH HEIGHT" with the
# dump's own size last; "none" when there is none.
import struct
import sys


def main():
    red_box = sys.argv[1:2] == ["--red-box"]
    want = None if red_box else tuple(int(v) for v in sys.argv[1:4])
    data = sys.stdin.buffer.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"xwd_colour.py: {bits_per_pixel} bits per pixel are not handled")
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    pixels = data[header_size + 12 * ncolors:]

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    count = 0
    box = None
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        for x in range(0, len(row), step):
            chunk = row[x:x + step] + (b"\0" if step == 3 else b"")
            value = struct.unpack(order + "I", chunk)[0]
            rgb = (channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask))
            if red_box:
                if rgb[0] - max(rgb[1], rgb[2]) >= 40:
                    px = x // step
                    box = (px, y, px, y) if box is None else (min(box[0], px), min(box[1], y),
                                                              max(box[2], px), max(box[3], y))
            elif rgb == want:
                count += 1
    if red_box:
        print("none" if box is None else f"{box[0]} {box[1]} {box[2]} {box[3]} {width} {height}")
    else:
        print(count)


main()
