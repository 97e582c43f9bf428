// SPDX-License-Identifier: GPL-3.0-or-later
// At a fractional scale (1.25, 1.5, 1.75) a widget seldom starts on a device
// pixel's edge, and its painter owns only the pixels whose centres lie inside
// it: a one-pixel line along a logical edge falls on the pixel the widget
// does not own, and that edge of a frame is lost.
#pragma once

#include <QRect>

class QPainter;

// The device pixels a widget's painter owns of rect, which is in the
// painter's logical units.
QRect OwnedDevicePixels(const QPainter& painter, const QRect& rect);

// What is to fall on whole device pixels.
enum class PixelGrid {
    Areas,  // fills and pictures cover rect's own pixels
    Lines,  // one-pixel lines along rect's edges fall on its outermost pixels,
            // as aliased lines do at scale 1; fills lie half a pixel off
};

// Stretches and moves the painter's units by a fraction of a pixel so that
// rect lies on the device pixels it owns; at scale 1 nothing changes.
void SnapToWholePixels(QPainter& painter, const QRect& rect, PixelGrid grid = PixelGrid::Areas);
