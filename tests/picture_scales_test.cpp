// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "picture_scales.h"

namespace quorvanta {
namespace {

// A companion's name is the picture's stem, matched case-sensitively, then "@", a decimal factor,
// "x" and an extension. The extension matches case-insensitively, as .PNG shows. A .bmp picture
// accepts .png companions, but not the other way round. Factors of 1 or less, malformed factors
// and 9 are refused. Only the last extension is stripped ("a.b"), and a picture with no extension
// accepts any companion with its stem.
TEST(PictureScales, CompanionsAreKnownByTheirNames) {
    struct Case {
        const char* picture;
        const char* candidate;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {"face.png", "face@2x.png", 2.0f},
        {"face.png", "face@1.5x.png", 1.5f},
        {"face.png", "face@1.25x.PNG", 1.25f},
        {"face.bmp", "face@2x.bmp", 2.0f},
        {"face.bmp", "face@3x.png", 3.0f},   // a larger drawing may keep its alpha in a PNG
        {"face.png", "face@2x.bmp", std::nullopt},
        {"face.png", "face.png", std::nullopt},
        {"face.png", "face@1x.png", std::nullopt},    // the picture itself
        {"face.png", "face@0.5x.png", std::nullopt},  // smaller drawings are never better
        {"face.png", "face@9x.png", std::nullopt},
        {"face.png", "face@x.png", std::nullopt},
        {"face.png", "face@1.x.png", std::nullopt},
        {"face.png", "face@1..5x.png", std::nullopt},
        {"face.png", "face@-2x.png", std::nullopt},
        {"face.png", "face@2y.png", std::nullopt},
        {"face.png", "face2@2x.png", std::nullopt},
        {"face.png", "fac@2x.png", std::nullopt},
        {"face.png", "Face@2x.png", std::nullopt},
        {"a.b.png", "a.b@2x.png", 2.0f},
        {"face", "face@2x.png", 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompanionScale(c.picture, c.candidate), c.scale) << c.picture << " / " << c.candidate;
    }
}

// The index of the nearest scale is returned, and a tie goes to the larger scale. At 1.5 with
// {1,2}, both are 0.5 away, so index 1. At 2.5 with {1,3,2}, 3 and 2 tie, and 3 is at index 1. At
// 1.25 with {1,1.5,2}, 1.5 wins.
TEST(PictureScales, TheClosestDrawingIsChosenAndTheLargerOfTwoAsClose) {
    struct Case {
        std::vector<float> scales;
        double monitor;
        std::size_t chosen;
    };
    const Case cases[] = {
        {{1}, 2, 0},
        {{1, 2}, 1, 0},
        {{1, 2}, 2, 1},
        {{1, 2}, 1.25, 0},
        {{1, 2}, 1.5, 1},   // as close to both: the larger
        {{1, 2}, 1.75, 1},
        {{1, 2}, 3, 1},
        {{1, 2, 1.5}, 1.5, 2},
        {{1, 3, 2}, 2.5, 1},
        {{1, 1.5, 2}, 1.25, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClosestScale(c.scales, c.monitor), c.chosen) << c.monitor;
    }
}

// The first argument is the drawing's scale and the second the monitor's. Equal scales need no
// rescale. A monitor-to-drawing ratio that is a whole number above 1 (2/1, 3/1, 4/2) copies
// pixels. Any other ratio is smoothed, including 3/2 and shrinking from 2 to 1.5.
TEST(PictureScales, WholeFactorsCopyPixelsAndOthersAreSmoothed) {
    EXPECT_EQ(RescaleFor(1, 1), Rescale::none);
    EXPECT_EQ(RescaleFor(2, 2), Rescale::none);
    // 1.5 is exactly representable, so the float and the double compare equal.
    EXPECT_EQ(RescaleFor(1.5f, 1.5), Rescale::none);  // as a float and as a monitor's double
    EXPECT_EQ(RescaleFor(1, 2), Rescale::pixelCopies);
    EXPECT_EQ(RescaleFor(1, 3), Rescale::pixelCopies);
    EXPECT_EQ(RescaleFor(2, 4), Rescale::pixelCopies);
    EXPECT_EQ(RescaleFor(1, 1.5), Rescale::smoothed);
    EXPECT_EQ(RescaleFor(1, 1.25), Rescale::smoothed);
    EXPECT_EQ(RescaleFor(2, 1.5), Rescale::smoothed);  // made smaller
    EXPECT_EQ(RescaleFor(2, 3), Rescale::smoothed);
}

}  // namespace
}  // namespace quorvanta
