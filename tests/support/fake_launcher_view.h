// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <vector>

#include "fake_platform.h"
#include "launcher_window.h"

namespace quorvanta::testing {

// Records what the launcher's logic does to its window and hotspots.
class FakeLauncherView : public FakeWindowOf<LauncherView> {
public:
    void showHotspot(int index, const HotspotArea& area) override { hotspots[index] = area; }
    void takeHotspotPointer(int index) override { handPointers.push_back(index); }
    void showMovePointer() override { movePointer = true; }
    void showArrowPointer() override { movePointer = false; }
    void showNotice(const std::string& text, int milliseconds) override {
        notices.push_back(text);
        noticeMilliseconds = milliseconds;
    }
    bool placedAsAsked() const override { return placed; }

    // The window's place in whole pixels at 15 twips per pixel.
    int leftPixels() const { return int(rect.left / 15); }
    int topPixels() const { return int(rect.top / 15); }

    std::map<int, HotspotArea> hotspots;
    std::vector<int> handPointers;
    bool movePointer = false;
    std::vector<std::string> notices;
    int noticeMilliseconds = 0;
    bool placed = true;  // false: the display puts the window where it chooses
};

}  // namespace quorvanta::testing
