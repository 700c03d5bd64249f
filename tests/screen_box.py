#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Where a screen dump (as `xwd -silent -root` writes it, 24 or 32 bits per pixel) differs
# from its plain background colour: screen_box.py R G B < dump.xwd prints
# "LEFT TOP RIGHT BOTTOM COUNT", the box around every pixel of another colour and their
# number, or "none" when every pixel is the background's. The pixels left and above of
# IGNORE_RIGHT IGNORE_BOTTOM, when given, are left out (where the pointer is parked).
import struct
import sys


def main():
    want = tuple(int(v) for v in sys.argv[1:4])
    ignore_right, ignore_bottom = (int(v) for v in sys.argv[4:6]) if len(sys.argv) >= 6 else (-1, -1)
    data = sys.stdin.buffer.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"screen_box.py: {bits_per_pixel} bits per pixel are not handled")
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    pixels = data[header_size + 12 * ncolors:]

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    # The background as the dump stores a pixel, to compare whole pixels as bytes.
    value = (want[0] << shift(red_mask)) | (want[1] << shift(green_mask)) | (want[2] << shift(blue_mask))
    background = struct.pack(order + "I", value)[:step] if step == 4 else struct.pack(order + "I", value)[:3]
    count = 0
    box = None
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        if row == background * width:
            continue
        for x in range(width):
            chunk = row[x * step:x * step + step]
            if step == 4:
                # The padding byte is not part of the colour.
                same = struct.unpack(order + "I", chunk)[0] & (red_mask | green_mask | blue_mask) == value
            else:
                same = chunk == background
            if not same and not (x <= ignore_right and y <= ignore_bottom):
                count += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x),
                                                        max(box[3], y))
    print("none" if box is None else f"{box[0]} {box[1]} {box[2]} {box[3]} {count}")


main()
