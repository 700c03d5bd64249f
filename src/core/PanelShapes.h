// SPDX-License-Identifier: MIT
// How much of one pixel the tray picture's round shapes cover, worked out per pixel. Qt's
// painter hands an antialiased fill of a hundred or more spans to its thread pool and waits
// for it: a picture drawn that way woke four threads and the main one some forty times.
#pragma once

// A ring around (cx, cy) between two radii; `sweep` is the part of it drawn clockwise from
// the top, 0 to 1 (1 the whole ring). A disc is a ring with an inner radius of 0.
struct RingShape {
    double cx = 0, cy = 0;
    double inner = 0, outer = 0;
    double sweep = 1.0;
};

// The part, 0 to 1, of the pixel square [x, x + 1) x [y, y + 1) inside the shape, from a
// 4 x 4 grid of samples (so 0, 1/16, ..., 1).
double PixelCoverage(const RingShape &shape, int x, int y);
