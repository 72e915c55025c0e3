// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the storage work a launcher does at start-up and on every settings change.
#include <benchmark/benchmark.h>

#include "fake_platform.h"
#include "launcher_settings.h"
#include "profile_store.h"
#include "skin_description.h"

namespace quorvanta {
namespace {
using testing::FakePlatform;
using testing::FakeWindow;

// A program folder with default settings and a skin of 64 hotspots.
struct Folder {
    Folder() {
        platform.writeFile("skins/sample.qs", "");
        platform.writeBitmap("skins/sample.bmp", 64, 64);
        // MakeINI writes the defaults (total skins 1, current instance 1) only once a sample skin
        // and bitmap are found in a skins folder; otherwise it shows a message and ends the
        // program.
        MakeINI(platform);
        std::vector<EditorHotspotWrite> hotspots;
        for (int n = 0; n < 64; ++n) {
            hotspots.push_back({float(8 + n), float(10 + n), 20, 20, "/usr/bin/xterm", "Terminal number " +
                                std::to_string(n), "0", "file"});
        }
        skin = platform.path("skins/sample.qs").string();
        platform.storage().editProfileFile(
            skin, true, [&](ProfileText& file) { WriteSkinForEditor(file, "sample.bmp", 68, 68, hotspots); });
    }
    FakePlatform platform;
    std::string skin;
};

void ReadOneKeyOf64HotspotSkin(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        // DoNotOptimize keeps the read from being dropped as unused.
        benchmark::DoNotOptimize(ReadProfileString(folder.skin, "Hotspot 64", "hotspot_type"));
    }
}
BENCHMARK(ReadOneKeyOf64HotspotSkin);

void WriteOneKeyOf64HotspotSkin(benchmark::State& state) {
    Folder folder;
    // i alternates the value, "two" first (0 % 2 is 0) then "one", so every write changes the
    // stored text.
    int i = 0;
    for (auto _ : state) {
        WriteProfileString(folder.skin, "Hotspot 32", "hotspot_tip", (i++ % 2) ? "one" : "two");
    }
}
BENCHMARK(WriteOneKeyOf64HotspotSkin)->Unit(benchmark::kMicrosecond);

void LoadSettingsAndSkin(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        // A fresh window, settings and texts each pass, so every load starts from nothing, as at
        // start-up.
        FakeWindow window;
        LauncherSettings settings;
        PreferenceTexts texts;
        // With total skins and current instance both 1, LoadINI ends by writing the counter back
        // as "1" once the instance is claimed, so each pass includes a settings write as well as
        // reads.
        LoadINI(folder.platform, window, settings, texts);
        LauncherSkinRead skin = ReadSkinForLauncher(folder.platform, folder.skin);
        benchmark::DoNotOptimize(skin.skin.hotspots.size());
    }
}
BENCHMARK(LoadSettingsAndSkin)->Unit(benchmark::kMicrosecond);

void ReadSkinForLauncherOnly(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        // The skin read alone; set against LoadSettingsAndSkin, it shows what the settings load
        // costs.
        benchmark::DoNotOptimize(ReadSkinForLauncher(folder.platform, folder.skin).skin.hotspots.size());
    }
}
BENCHMARK(ReadSkinForLauncherOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvanta

BENCHMARK_MAIN();
