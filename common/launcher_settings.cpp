// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher_settings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "numbers.h"
#include "text.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

constexpr std::size_t kQuotedValueLimit = 60;  // bytes of a bad value a message quotes

// Reads the keys of one section from one version of the file, read once; a failed number read
// marks the whole load as failed.
class SettingsReader {
public:
    SettingsReader(PlatformServices& platform, std::string section)
        : m_platform(platform),
          m_file(platform.storage().readProfileFile(SettingsFilePath(platform))),
          m_section(std::move(section)) {}

    std::string text(const char* key) const { return m_file.read(m_section, key).value_or(std::string()); }
    // Whether the section holds any of an instance's keys: a section that is not there is no typo.
    bool holdsInstance() const {
        return std::any_of(std::begin(kDefaultInstanceSettings), std::end(kDefaultInstanceSettings),
                           [this](const DefaultSetting& setting) { return m_file.read(m_section, setting.key).has_value(); });
    }

    std::optional<std::int16_t> whole(const char* key, std::string* textOut = nullptr) const {
        std::string value = text(key);
        if (textOut) *textOut = value;
        return ReadWholeNumber(value);
    }

    // A pixel tolerance converted to twips with the horizontal factor.
    std::optional<std::int16_t> tolerance(const char* key, std::string& textOut) const {
        textOut = text(key);
        return ToleranceTwips(textOut, m_platform.screenMetrics().twipsPerPixelX);
    }

private:
    PlatformServices& m_platform;
    ProfileText m_file;
    std::string m_section;
};

// The instance step of the start chain: the last instance puts the counter back to 1, any
// other hands it on and starts the next process.
void TakeChainStep(PlatformServices& platform, std::int16_t total, std::int16_t current) {
    const std::string path = SettingsFilePath(platform);
    if (total == current) {
        platform.storage().WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, "1", path);
    } else {
        platform.storage().WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance,
                                                     std::to_string(current + 1), path);
        platform.startProgram(platform.layout().launcherProgram);
    }
}

}  // namespace

std::string SettingsFilePath(const PlatformServices& platform) {
    return platform.layout().settingsFolder + "/" + kSettingsFile;
}

std::string SkinFilePath(const PlatformServices& platform, const std::string& name) {
    const std::vector<std::string> folders = platform.layout().skinsFolders;
    for (const std::string& folder : folders) {
        if (platform.storage().fileExists(folder + "/" + name)) return folder + "/" + name;
    }
    return folders.front() + "/" + name;
}

std::optional<std::int16_t> ToleranceTwips(const std::string& pixels, float twipsPerPixelX) {
    std::optional<float> value = ReadRealNumber(pixels);
    if (!value) return std::nullopt;
    const float twips = *value * twipsPerPixelX;
    return RoundToWhole(twips);
}

std::string InstanceSectionName(int instance) { return kInstanceSectionPrefix + std::to_string(instance); }

bool MakeINI(PlatformServices& platform) {
    const std::vector<std::string>& folders = platform.layout().skinsFolders;
    if (std::none_of(folders.begin(), folders.end(), [&platform](const std::string& folder) {
            return !platform.storage().findFirstFile(folder + "/" + kSampleBitmap).empty() &&
                   !platform.storage().findFirstFile(folder + "/" + kSampleSkin).empty();
        })) {
        platform.messageBox(FillPlaceholder(platform.translate(kMsgNoSampleSkin), "%FOLDER%", folders.front()));
        platform.endProgram(1);
        return false;
    }
    // Installed, a first start is every new user's: nothing to alarm anyone about.
    if (!platform.layout().installed) platform.messageBox(platform.translate(kMsgCreatingSettings));

    const std::string section = InstanceSectionName(1);
    platform.storage().writeProfileKeys(SettingsFilePath(platform), [&](ProfileText& file) {
        file.write(kOptionsSection, kKeyTotalSkins, "1");
        file.write(kOptionsSection, kKeyCurrentInstance, "1");
        for (const DefaultSetting& setting : kDefaultInstanceSettings) file.write(section, setting.key, setting.value);
    });
    return true;
}

bool LoadINI(PlatformServices& platform, PlatformWindow& window, LauncherSettings& settings, PreferenceTexts& texts,
             SettingsFailure onFailure, std::string* failedKey) {
    const std::string path = SettingsFilePath(platform);
    // A file that cannot be read at all ends the program: nothing in it can be trusted.
    auto fail = [&](const char* key) {
        if (failedKey) *failedKey = key;
        if (onFailure == SettingsFailure::report) return false;
        platform.messageBox(FillPlaceholder(platform.translate(kMsgWideText), "%FILE%", path));
        window.closeWindow();
        platform.endProgram(1);
        return false;
    };
    // A value that is no number the launcher can use: at start the key's default stands in for
    // it, and the user is told which; the file keeps its text until the preferences are saved.
    // A rebuild with new settings reports the key instead.
    std::vector<std::string> replaced;
    auto orDefault = [&](const std::string& section, const char* key, std::optional<std::int16_t> value,
                         const std::string& text, const char* byDefault, std::string* shown,
                         auto read) -> std::optional<std::int16_t> {
        if (value) return value;
        if (failedKey) *failedKey = key;
        if (onFailure == SettingsFailure::report) return std::nullopt;
        if (IsWideText(platform.storage().readProfileFile(path).bytes())) return std::nullopt;
        const std::string quoted = text.size() > kQuotedValueLimit ? text.substr(0, kQuotedValueLimit) + "..." : text;
        replaced.push_back(FillPlaceholders(platform.translate(kMsgSettingReplaced), {{"%FILE%", path},
                                                                                      {"%SECTION%", section},
                                                                                      {"%KEY%", key},
                                                                                      {"%VALUE%", quoted},
                                                                                      {"%DEFAULT%", byDefault}}));
        if (shown) *shown = byDefault;
        return read(byDefault);
    };
    auto instanceDefault = [](const char* key) {
        for (const DefaultSetting& setting : kDefaultInstanceSettings) {
            if (std::string_view(setting.key) == key) return setting.value;
        }
        return "0";
    };
    const SettingsReader options(platform, kOptionsSection);
    auto optionWhole = [&](const char* key) {
        std::string text;
        std::optional<std::int16_t> value = options.whole(key, &text);
        return orDefault(kOptionsSection, key, value, text, "1", nullptr, ReadWholeNumber);
    };
    std::optional<std::int16_t> total = optionWhole(kKeyTotalSkins);
    if (!total) return fail(kKeyTotalSkins);
    settings.launcher_total_skins = (*total == 0) ? std::int16_t{1} : *total;

    std::optional<std::int16_t> current = optionWhole(kKeyCurrentInstance);
    if (!current) return fail(kKeyCurrentInstance);
    settings.SkinDock = InstanceSectionName(*current);

    // One copy of each instance. The counter rests at 1, so instance 1 is the user's own start:
    // the copy that runs it is called out and this start ends. A later instance is a step of the
    // chain, which goes on for the instances after it.
    if (!platform.claimInstance(*current, *current == 1)) {
        if (*current != 1) TakeChainStep(platform, settings.launcher_total_skins, *current);
        window.closeWindow();
        platform.endProgram();
        return false;
    }
    const SettingsReader instance(platform, settings.SkinDock);
    if (!instance.holdsInstance() && onFailure == SettingsFailure::endProgram &&
        !IsWideText(platform.storage().readProfileFile(path).bytes())) {
        // The count of a start chain that broke off: put back, so that the next start is whole.
        platform.messageBox(FillPlaceholders(platform.translate(kMsgNoInstanceSection),
                                             {{"%FILE%", path}, {"%SECTION%", settings.SkinDock}}));
        platform.storage().WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, "1", path);
        window.closeWindow();
        platform.endProgram(1);
        return false;
    }
    auto whole = [&](const char* key, std::string* shown = nullptr) {
        std::string text;
        std::optional<std::int16_t> value = instance.whole(key, &text);
        if (shown) *shown = text;
        return orDefault(settings.SkinDock, key, value, text, instanceDefault(key), shown, ReadWholeNumber);
    };
    const float twipsPerPixel = platform.screenMetrics().twipsPerPixelX;
    auto toleranceSetting = [&](const char* key, std::string& shown) {
        std::optional<std::int16_t> value = instance.tolerance(key, shown);
        return orDefault(settings.SkinDock, key, value, shown, instanceDefault(key), &shown,
                         [twipsPerPixel](const char* text) { return ToleranceTwips(text, twipsPerPixel); });
    };

    settings.skin_path = instance.text(kKeySkinPath);
    texts.skinpath = settings.skin_path;

    const std::string dock = instance.text(kKeySkinDock);
    if (!dock.empty() && (dock[0] == '1' || dock[0] == '0')) {
        settings.skin_dock = dock[0] == '1';
        window.setTimerEnabled(settings.skin_dock);
    }

    std::optional<std::int16_t> x = whole(kKeySkinX);
    std::optional<std::int16_t> y = whole(kKeySkinY);
    if (!x) return fail(kKeySkinX);
    if (!y) return fail(kKeySkinY);
    settings.skin_x = *x;
    settings.skin_y = *y;

    struct WholeSetting {
        const char* key;
        std::int16_t& value;
        std::string& text;
    };
    const WholeSetting wholeSettings[] = {
        {kKeySkinLip, settings.skin_lip, texts.formlip},
        {kKeyAnimIn, settings.skin_anim_in, texts.formanimin},
        {kKeyAnimOut, settings.skin_anim_out, texts.formanimout},
        {kKeyAnimSpeed, settings.skin_anim_speed, texts.formanimspeed},
        {kKeyDelay, settings.skin_delay, texts.formdelay},
    };
    for (const WholeSetting& setting : wholeSettings) {
        std::optional<std::int16_t> value = whole(setting.key, &setting.text);
        if (!value) return fail(setting.key);
        setting.value = *value;
    }

    std::string toleranceText;
    std::optional<std::int16_t> tolerance = toleranceSetting(kKeyToleranceIn, toleranceText);
    if (!tolerance) return fail(kKeyToleranceIn);
    settings.skin_tolerence_in = *tolerance;
    texts.formtolerencein = toleranceText;
    tolerance = toleranceSetting(kKeyToleranceOut, toleranceText);
    if (!tolerance) return fail(kKeyToleranceOut);
    settings.skin_tolerence_out = *tolerance;
    texts.formtolerenceout = toleranceText;

    std::optional<std::int16_t> direction = whole(kKeyAnimDirection);
    if (!direction) return fail(kKeyAnimDirection);
    if (*direction == 1 || *direction == 2) {
        settings.skin_anim_direction = static_cast<SlideAxis>(*direction);
        texts.formanimdirection = (*direction == 1) ? "H" : "V";
    }

    std::optional<std::int16_t> edge = whole(kKeyEdge);
    if (!edge) return fail(kKeyEdge);
    if (*edge >= 1 && *edge <= 8) settings.skin_edge = static_cast<DockEdge>(*edge);

    std::optional<std::int16_t> onTop = whole(kKeyAlwaysVisible);
    if (!onTop) return fail(kKeyAlwaysVisible);
    if (*onTop == 0) {
        settings.skin_always_visible = false;
        window.SetNotOnTop();
    } else if (*onTop == 1) {
        settings.skin_always_visible = true;
        window.SetOnTop();
    }

    const ScreenMetrics screen = platform.screenMetrics();
    TwipRect rect = window.windowGeometry();
    rect.left = static_cast<float>(settings.skin_x) * screen.twipsPerPixelX;
    rect.top = static_cast<float>(settings.skin_y) * screen.twipsPerPixelY;
    window.setWindowGeometry(rect);

    settings.lblCurrentInstance = *current;
    if (!replaced.empty()) {
        std::string message;
        for (const std::string& each : replaced) message += (message.empty() ? "" : "\n\n") + each;
        platform.messageBox(message);
    }
    TakeChainStep(platform, settings.launcher_total_skins, *current);
    return true;
}

}  // namespace quorvanta
