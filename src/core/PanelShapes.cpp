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

// Where a pixel lies against one kind of edge (the radii, or the sweep's two rays).
enum class Side { Out, In, Edge };

Side radialSide(const RingShape &shape, double distance)
{
    if (distance > shape.outer + kHalfDiagonal || distance < shape.inner - kHalfDiagonal)
        return Side::Out;
    if (distance < shape.outer - kHalfDiagonal && distance > shape.inner + kHalfDiagonal)
        return Side::In;
    return Side::Edge;
}

Side angularSide(const RingShape &shape, double dx, double dy, double distance)
{
    if (shape.sweep >= 1.0)
        return Side::In;
    // Near the centre a pixel spans every angle; farther out, this many radians.
    if (distance <= 2 * kHalfDiagonal)
        return Side::Edge;
    const double angle = clockAngle(dx, dy), spread = std::asin(kHalfDiagonal / distance);
    const double end = shape.sweep * kTurn;
    if (angle - spread > 0 && angle + spread < end)
        return Side::In;
    if (angle - spread > end && angle + spread < kTurn)
        return Side::Out;
    return Side::Edge;
}
} // namespace

double PixelCoverage(const RingShape &shape, int x, int y)
{
    if (shape.sweep <= 0.0 || shape.outer <= shape.inner)
        return 0.0;
    const double dx = x + 0.5 - shape.cx, dy = y + 0.5 - shape.cy;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const Side radial = radialSide(shape, distance);
    if (radial == Side::Out)
        return 0.0;
    const Side angular = angularSide(shape, dx, dy, distance);
    if (angular == Side::Out)
        return 0.0;
    if (radial == Side::In && angular == Side::In)
        return 1.0;
    // Samples, each tested only against the edges the pixel meets.
    const double outer = shape.outer * shape.outer, inner = shape.inner * shape.inner;
    const double end = shape.sweep * kTurn;
    int in = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const double sx = x + (i + 0.5) / kGrid - shape.cx, sy = y + (j + 0.5) / kGrid - shape.cy;
            const double squared = sx * sx + sy * sy;
            in += (radial == Side::In || (squared <= outer && squared >= inner))
                  && (angular == Side::In || clockAngle(sx, sy) < end);
        }
    return double(in) / (kGrid * kGrid);
}
