#pragma once

#include <cstdint>

namespace Trelvin {

// Alignment codes shared by labels, bars and texts, and the placement of a rectangle
// inside a frame by one of the nine frame positions.
class pzAlignment {
public:
    // General.
    static constexpr std::int16_t kUndefined = -1;
    static constexpr std::int16_t kUserDefined = 0;
    // Position of a rectangle in a frame (the codes of rectWithinFrame).
    static constexpr std::int16_t kTopLeft = 1;
    static constexpr std::int16_t kTopCenter = 2;
    static constexpr std::int16_t kTopRight = 3;
    static constexpr std::int16_t kCenterLeft = 4;
    static constexpr std::int16_t kCenterCenter = 5;
    static constexpr std::int16_t kCenterRight = 6;
    static constexpr std::int16_t kBottomLeft = 7;
    static constexpr std::int16_t kBottomCenter = 8;
    static constexpr std::int16_t kBottomRight = 9;
    // Horizontal and vertical alignment; kCenter serves both.
    static constexpr std::int16_t kLeft = 1;
    static constexpr std::int16_t kTop = 1;
    static constexpr std::int16_t kCenter = 2;
    static constexpr std::int16_t kRight = 3;
    static constexpr std::int16_t kBottom = 3;
    // Position of a label at a bar.
    static constexpr std::int16_t kBarSmartBegin = 1;
    static constexpr std::int16_t kBarSmartCenter = 2;
    static constexpr std::int16_t kBarSmartEnd = 3;
    static constexpr std::int16_t kBarBegin = 4;
    static constexpr std::int16_t kBarCenter = 5;
    static constexpr std::int16_t kBarEnd = 6;
    static constexpr std::int16_t kBarEdge = 7;
    static constexpr std::int16_t kBarSmartOut = 8;
    static constexpr std::int16_t kBarOut = 9;
    // Direction of a bar.
    static constexpr std::int16_t kBarDirectionTop = 1;
    static constexpr std::int16_t kBarDirectionBottom = 2;
    static constexpr std::int16_t kBarDirectionLeft = 3;
    static constexpr std::int16_t kBarDirectionRight = 4;
    // Position of a total and of a running total.
    static constexpr std::int16_t kTotalsOut = 1;
    static constexpr std::int16_t kTotalsEdge = 2;
    static constexpr std::int16_t kRunningTotalsOut = 3;
    static constexpr std::int16_t kRunningTotalsEdge = 4;

    pzAlignment() = default;

    // Moves the rectangle into the frame by the position code, keeping its size. The three
    // arrays hold left, top, right, bottom in single precision; margins are insets from
    // the frame's edges and are ignored along a centred axis. Other codes leave it alone.
    static void rectWithinFrame(std::int16_t code, float* rect, const float* frame, const float* margins);
};

} // namespace Trelvin
