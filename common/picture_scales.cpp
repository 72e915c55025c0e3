// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace quorvanta {
namespace {

// Only ASCII letters are folded; every other byte must match exactly.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// "1", "2", "1.5", "1.25": digits with at most one point between them.
std::optional<float> PlainNumber(std::string_view text) {
    // Texts longer than 8 characters are refused, as are those starting or ending with a point:
    // "1.5" passes, while ".5" and "2." do not.
    if (text.empty() || text.size() > 8 || text.front() == '.' || text.back() == '.') return std::nullopt;
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    if (points > 1) return std::nullopt;
    float value = 0;  // from_chars: a point whatever the locale says
    // The result is not checked, because the scan above has already proved the text is a plain
    // number.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<float> CompanionScale(std::string_view picture, std::string_view candidate) {
    const std::size_t dot = picture.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? picture : picture.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : picture.substr(dot);
    // The stem must match case-sensitively and be followed by '@' and at least one more character;
    // only the extension is compared ignoring case.
    if (stem.empty() || candidate.size() <= stem.size() + 1 || candidate.substr(0, stem.size()) != stem ||
        candidate[stem.size()] != '@') {
        return std::nullopt;
    }
    const std::string_view rest = candidate.substr(stem.size() + 1);
    // Searching from the end means "1.5x.png" splits at its last "x.".
    const std::size_t x = rest.rfind("x.");
    if (x == std::string_view::npos) return std::nullopt;
    const std::string_view ending = rest.substr(x + 1);
    // The ending must be the picture's own extension or ".png"; a picture without an extension
    // accepts only ".png" companions.
    if (!(!extension.empty() && SameLetters(ending, extension)) && !SameLetters(ending, ".png")) return std::nullopt;
    const std::optional<float> scale = PlainNumber(rest.substr(0, x));
    // Only scales above 1 and up to kLargestPictureScale count, so "@1x" is rejected.
    if (!scale || !(*scale > 1) || *scale > kLargestPictureScale) return std::nullopt;
    return scale;
}

std::vector<PictureCompanion> FindCompanions(const std::string& picturePath) {
    namespace fs = std::filesystem;
    const fs::path picture(picturePath);
    const std::string name = picture.filename().string();
    std::vector<PictureCompanion> found;
    std::error_code error;
    // A folder of thousands of files is no skin's: only so many are looked at.
    constexpr int kLooked = 4096;
    constexpr std::size_t kKept = 16;
    int looked = 0;
    // A bare file name is looked up in ".". An iteration error ends the loop quietly and keeps
    // what was found so far; since directory order is unspecified, which files the caps reach can
    // vary.
    for (fs::directory_iterator it(picture.parent_path().empty() ? fs::path(".") : picture.parent_path(), error), end;
         !error && it != end && looked < kLooked && found.size() < kKept; it.increment(error), ++looked) {
        const std::string candidate = it->path().filename().string();
        if (std::optional<float> scale = CompanionScale(name, candidate)) {
            found.push_back({*scale, it->path().string()});
        }
    }
    // Sorting by scale, then by path, makes the result independent of directory order.
    std::sort(found.begin(), found.end(), [](const PictureCompanion& a, const PictureCompanion& b) {
        return a.scale != b.scale ? a.scale < b.scale : a.path < b.path;
    });
    return found;
}

// An empty list returns 0. Ties go to the larger scale: {1, 2} at a monitor scale of 1.5 gives 1,
// the index of 2.
std::size_t ClosestScale(const std::vector<float>& scales, double monitorScale) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < scales.size(); ++i) {
        const double distance = std::abs(scales[i] - monitorScale), bestDistance = std::abs(scales[best] - monitorScale);
        if (distance < bestDistance || (distance == bestDistance && scales[i] > scales[best])) best = i;
    }
    return best;
}

Rescale RescaleFor(double drawnScale, double monitorScale) {
    // Scales such as 1.25 come as floats: a thousandth is far below a pixel of any picture.
    constexpr double kSame = 1e-3;
    // Drawn 2 on monitor 2 gives factor 1 and none; drawn 1 on 2 gives 2 and pixelCopies; drawn 2
    // on 1 gives 0.5, and shrinking is always smoothed.
    const double factor = monitorScale / drawnScale;
    if (std::abs(factor - 1) < kSame) return Rescale::none;
    if (factor > 1 && std::abs(factor - std::round(factor)) < kSame) return Rescale::pixelCopies;
    return Rescale::smoothed;
}

}  // namespace quorvanta
