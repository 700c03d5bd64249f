// SPDX-License-Identifier: MIT
#include "PanelShapes.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int kGrid = 4;
constexpr double kTurn = 2 * std::numbers::pi;
// Half a pixel's diagonal: a pixel whose centre is farther than this from every edge of
// the shape is wholly inside or outside it.
constexpr double kHalfDiagonal = 0.7072;

// Clockwise from the top, as a clock's hand turns on a screen whose y grows downwards.
double clockAngle(double dx, double dy)
{
    const double angle = std::atan2(dx, -dy);
    return angle < 0 ? angle + kTurn : angle;
}

bool inside(const RingShape &shape, double px, double py)
{
    const double dx = px - shape.cx, dy = py - shape.cy;
    const double squared = dx * dx + dy * dy;
    if (squared > shape.outer * shape.outer || squared < shape.inner * shape.inner)
        return false;
    return shape.sweep >= 1.0 || clockAngle(dx, dy) < shape.sweep * kTurn;
}

// 1 or 0 where the whole pixel is inside or outside the shape, -1 where it meets an edge.
int wholePixel(const RingShape &shape, double px, double py)
{
    const double dx = px - shape.cx, dy = py - shape.cy;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance > shape.outer + kHalfDiagonal || distance < shape.inner - kHalfDiagonal)
        return 0;
    if (distance < shape.outer - kHalfDiagonal && distance > shape.inner + kHalfDiagonal) {
        if (shape.sweep >= 1.0)
            return 1;
        // Near the centre the pixel spans every angle; farther out, this many radians.
        if (distance > 2 * kHalfDiagonal) {
            const double angle = clockAngle(dx, dy), spread = std::asin(kHalfDiagonal / distance);
            const double end = shape.sweep * kTurn;
            if (angle - spread > 0 && angle + spread < end)
                return 1;
            if (angle - spread > end && angle + spread < kTurn)
                return 0;
        }
    }
    return -1;
}
} // namespace

double PixelCoverage(const RingShape &shape, int x, int y)
{
    if (shape.sweep <= 0.0 || shape.outer <= shape.inner)
        return 0.0;
    if (const int whole = wholePixel(shape, x + 0.5, y + 0.5); whole >= 0)
        return whole;
    int in = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j)
            in += inside(shape, x + (i + 0.5) / kGrid, y + (j + 0.5) / kGrid);
    return double(in) / (kGrid * kGrid);
}
