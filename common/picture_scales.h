// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvanta {

// A skin may ship larger drawings of its picture for scaled monitors, named as Qt names
// high-density images: beside "face.png", "face@2x.png" is drawn twice as large, "face@1.5x.png"
// one and a half times. The skin's sizes, shape and hotspots stay those of the picture it names.

// A larger drawing beside a picture file.
struct PictureCompanion {
    float scale = 1;
    std::string path;
};

// The larger drawings beside a picture file, by scale.
std::vector<PictureCompanion> FindCompanions(const std::string& picturePath);

// The scale of a companion of the picture named picture, from the companion's file name; nullopt
// when the name is no companion of it. A companion has the picture's extension or ".png", and a
// scale above 1 and at most kLargestPictureScale.
std::optional<float> CompanionScale(std::string_view picture, std::string_view candidate);
inline constexpr float kLargestPictureScale = 8;

// Of the scales a picture is drawn at (1 for the picture itself), the index of the one closest to
// the monitor's; between two as close, the larger, which loses detail rather than invents it.
std::size_t ClosestScale(const std::vector<float>& scales, double monitorScale);

// How a drawing made for one scale becomes one for another.
enum class Rescale {
    none,          // the drawing is already of the monitor's scale
    pixelCopies,   // by a whole factor: each pixel repeated, edges and shape stay crisp
    smoothed,      // by a fractional factor: filtered
};
Rescale RescaleFor(double drawnScale, double monitorScale);

// Where no compositor blends a window with what lies below it, a picture with an alpha channel
// keeps the pixels at least half opaque and loses the rest.
inline constexpr int kOpaqueEnoughAlpha = 128;
inline bool KeptWithoutCompositor(std::uint8_t alpha) { return alpha >= kOpaqueEnoughAlpha; }

}  // namespace quorvanta
