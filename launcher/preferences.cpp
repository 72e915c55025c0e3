// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "actions.h"
#include "launcher_constants.h"
#include "launcher_window.h"
#include "monitors.h"
#include "numbers.h"
#include "skin_description.h"
#include "text.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

std::optional<CheckState> CheckStateOf(const std::string& stored) {
    std::optional<std::int16_t> value = ReadWholeNumber(stored);
    if (!value || *value < 0 || *value > 2) return std::nullopt;
    return static_cast<CheckState>(*value);
}

// A launcher's place as its section stores it, and its window's size in pixels.
struct Placed {
    bool docked;
    int edge;
    int x, y, width, height;
};

// Where a new launcher comes up, so that it can be seen: on the edge of the current one's monitor
// that it docks into (the side of its corner), past the launchers already there, going away from
// a bottom corner upwards; beside the current one when it floats. Its dock flag, edge, x and y.
std::tuple<bool, int, int, int> NewLauncherPlace(const std::vector<Placed>& launchers, const Placed& current,
                                                 const Placed& added, const DesktopRect& screen) {
    constexpr int kGap = 8;
    if (!current.docked) {
        const int x = current.x + current.width + kGap;
        return {false, current.edge,
                x + added.width <= screen.right() ? x : std::max(screen.left, current.x - kGap - added.width),
                current.y};
    }
    // A corner holds one launcher: the new one goes along the side of it.
    const DockEdge edge = static_cast<DockEdge>(current.edge);
    const DockEdge side = edge == DockEdge::top_right || edge == DockEdge::bottom_right  ? DockEdge::right
                          : edge == DockEdge::top_left || edge == DockEdge::bottom_left ? DockEdge::left
                                                                                         : edge;
    const bool across = side == DockEdge::top || side == DockEdge::bottom;  // it goes along x
    const bool upwards = edge == DockEdge::bottom_right || edge == DockEdge::bottom_left;
    const int start = across ? screen.left : screen.top;
    const int room = across ? screen.width - added.width : screen.height - added.height;
    int next = across ? current.x : current.y;
    next = upwards ? next - kGap - added.height : next;
    for (const Placed& other : launchers) {
        if (!other.docked || (other.edge != int(side) && other.edge != current.edge)) continue;
        const bool onMonitor = other.x >= screen.left && other.x < screen.right() && other.y >= screen.top &&
                               other.y < screen.bottom();
        if (!onMonitor) continue;  // the same edge of another monitor
        if (upwards) {
            next = std::min(next, other.y - kGap - added.height);
        } else {
            next = std::max(next, (across ? other.x + other.width : other.y + other.height) + kGap);
        }
    }
    next = std::clamp(next, start, start + std::max(0, room));  // the edge is full: at its far end
    // Against its edge, whatever the size of its skin.
    const int against = side == DockEdge::right    ? screen.right() - added.width
                        : side == DockEdge::bottom ? screen.bottom() - added.height
                        : side == DockEdge::left   ? screen.left
                                                   : screen.top;
    return {true, int(side), across ? next : against, across ? against : next};
}

}  // namespace

Preferences::Preferences(PlatformServices& platform, PreferencesView& view, PreferencesHost& host)
    : m_platform(platform), m_view(view), m_host(host) {}

void Preferences::open() {
    const PreferenceTexts& texts = m_host.storedTexts();
    m_view.setText(PreferenceField::txtSkin1, texts.skinpath);
    m_view.setText(PreferenceField::txtLip, texts.formlip);
    std::optional<CheckState> slideIn = CheckStateOf(texts.formanimin);
    std::optional<CheckState> slideOut = CheckStateOf(texts.formanimout);
    m_view.setCheck(PreferenceCheck::chkSlideIn, slideIn.value_or(CheckState::unchecked));
    m_view.setCheck(PreferenceCheck::chkSlideOut, slideOut.value_or(CheckState::unchecked));
    m_slideInUnknown = !slideIn;
    m_slideOutUnknown = !slideOut;
    m_view.setText(PreferenceField::txtSpeed, texts.formanimspeed);
    m_view.setText(PreferenceField::txtDelay, texts.formdelay);
    m_view.setText(PreferenceField::txtTolerenceIn, texts.formtolerencein);
    m_view.setText(PreferenceField::txtTolerenceOut, texts.formtolerenceout);
    if (!texts.formanimdirection.empty()) m_view.setDirection(texts.formanimdirection);
    const std::int16_t launchers =
        ReadWholeNumber(m_platform.storage().GetPrivateProfileString(kOptionsSection, kKeyTotalSkins,
                                                                     SettingsFilePath(m_platform)))
            .value_or(1);
    m_view.setCaption(launchers > 1 ? FillPlaceholder(m_platform.translate(kPreferencesCaptionOf), "%NUMBER%",
                                                      std::to_string(m_host.currentInstance()))
                                    : m_platform.translate(kPreferencesCaption));
    m_view.showDialog();
}

void Preferences::close() { m_view.hideDialog(); }

void Preferences::browse(PreferenceField box) {
    FileDialogRequest request;
    request.title = m_platform.translate(kBrowseTitle);
    request.filters = {{m_platform.translate(kSkinFilter), "*.qs"}, {m_platform.translate(kAllFilesFilter), "*"}};
    request.filterIndex = m_filterIndex;
    request.folder = m_platform.layout().skinsFolders.front();
    std::optional<FileDialogAnswer> answer = m_platform.openFileDialog(request);
    if (!answer) return;  // cancelled: the box keeps its text
    m_filterIndex = answer->filterIndex;
    const std::size_t slash = answer->path.rfind('/');
    const std::string name = slash == std::string::npos ? answer->path : answer->path.substr(slash + 1);
    if (!name.empty()) m_view.setText(box, name);
}

std::string Preferences::skinNotFound(const std::string& name) const {
    return FillPlaceholders(m_platform.translate(kMsgSkinNotFound),
                            {{"%NAME%", name}, {"%FOLDER%", m_platform.layout().skinsFolders.front()}});
}

bool Preferences::skinNameExists(const std::string& name) const {
    // The listing matches without regard to case and with wildcards; the name must be the file's own.
    if (name.empty()) return false;
    for (const std::string& folder : m_platform.layout().skinsFolders) {
        if (m_platform.storage().findFirstFile(folder + "/" + name) == name) return true;
    }
    return false;
}

void Preferences::save() {
    const std::string skin = m_view.text(PreferenceField::txtSkin1);
    if (!skinNameExists(skin)) {
        m_platform.messageBox(skinNotFound(skin));
        return;
    }
    // A skin there that the rebuilt window could not show is refused with what is wrong with it:
    // its picture, often, left behind in another folder.
    const std::string skinFile = SkinFilePath(m_platform, skin);
    if (const std::string problem = LoadSkin(m_platform, skinFile).problem; !problem.empty()) {
        m_platform.messageBox(SkinProblemText(m_platform, skinFile, problem));
        return;
    }
    // Each value must also be one the launcher can read back: 16 bits, the tolerances in twips.
    const float twipsPerPixelX = m_platform.screenMetrics().twipsPerPixelX;
    struct Bound {
        PreferenceField field;
        float least;
        bool tolerance;  // read back in twips, else as a whole number
        const char* name;
    };
    const Bound bounds[] = {{PreferenceField::txtLip, 1, false, kFieldLip},
                            {PreferenceField::txtTolerenceOut, 0, true, kFieldToleranceOut},
                            {PreferenceField::txtTolerenceIn, 0, true, kFieldToleranceIn},
                            {PreferenceField::txtSpeed, 1, false, kFieldSpeed},
                            {PreferenceField::txtDelay, 0, false, kFieldDelay}};
    bool refused = false;
    for (const Bound& bound : bounds) {
        const std::string text = m_view.text(bound.field);
        std::optional<float> value = ReadRealNumber(text);
        if (!value) {
            m_view.setMarked(bound.field, true);
            m_platform.messageBox(FillPlaceholders(m_platform.translate(kMsgInvalidNumber),
                                                   {{"%FIELD%", m_platform.translate(bound.name)}, {"%VALUE%", text}}));
            return;
        }
        const bool readable = bound.tolerance ? ToleranceTwips(text, twipsPerPixelX).has_value()
                                              : ReadWholeNumber(text).has_value();
        if (*value < bound.least || !readable) {
            m_view.setMarked(bound.field, true);
            refused = true;
        }
    }
    if (refused) {
        m_platform.messageBox(m_platform.translate(kMsgIncorrectValues));
        return;
    }

    const std::string path = SettingsFilePath(m_platform);
    // The whole sequence under one lock: while the counters hold this instance's number, another
    // instance's save would take this instance's section for its own, and restore the count it
    // read in that state.
    std::optional<ProfileLock> lock(std::in_place, m_platform.storage(), path);
    const std::string instance = std::to_string(m_host.currentInstance());
    const std::string section = InstanceSectionName(m_host.currentInstance());
    std::vector<std::pair<const char*, std::string>> writes = {
        {kKeySkinPath, skin},
        {kKeySkinLip, m_view.text(PreferenceField::txtLip)},
        {kKeyToleranceIn, m_view.text(PreferenceField::txtTolerenceIn)},
        {kKeyToleranceOut, m_view.text(PreferenceField::txtTolerenceOut)},
    };
    // A grayed box, or a stored flag the box cannot show and the user left alone, keeps its key.
    const struct {
        const char* key;
        PreferenceCheck box;
        bool unknown;
    } checks[] = {{kKeyAnimIn, PreferenceCheck::chkSlideIn, m_slideInUnknown},
                  {kKeyAnimOut, PreferenceCheck::chkSlideOut, m_slideOutUnknown}};
    for (const auto& check : checks) {
        const CheckState state = m_view.check(check.box);
        if (state == CheckState::grayed || check.unknown) continue;
        writes.emplace_back(check.key, state == CheckState::checked ? "1" : "0");
    }
    writes.emplace_back(kKeyAnimSpeed, m_view.text(PreferenceField::txtSpeed));
    const std::string direction = m_view.direction();
    if (direction == "H" || direction == "V") writes.emplace_back(kKeyAnimDirection, direction == "H" ? "1" : "2");
    writes.emplace_back(kKeyDelay, m_view.text(PreferenceField::txtDelay));

    // What a failed rebuild puts back: the counters and this instance's keys as they were.
    const ProfileText before = m_platform.storage().readProfileFile(path);
    const std::string total = before.read(kOptionsSection, kKeyTotalSkins).value_or(std::string());
    const std::string current = before.read(kOptionsSection, kKeyCurrentInstance).value_or(std::string());
    m_platform.storage().writeProfileKeys(path, [&](ProfileText& file) {
        file.write(kOptionsSection, kKeyTotalSkins, instance);
        file.write(kOptionsSection, kKeyCurrentInstance, instance);
        for (const auto& [key, text] : writes) file.write(section, key, text);
    });

    std::optional<std::string> failure = m_host.rebuildWindow();
    m_platform.storage().writeProfileKeys(path, [&](ProfileText& file) {
        if (failure) {
            // A key that was missing reads as empty, as it did before.
            for (const auto& [key, text] : writes) file.write(section, key, before.read(section, key).value_or(""));
        }
        file.write(kOptionsSection, kKeyTotalSkins, total);
        // After a failed rebuild the counter goes back to what it was, so the next start still runs the chain.
        file.write(kOptionsSection, kKeyCurrentInstance, failure ? current : "1");
    });
    lock.reset();  // no message box while other instances wait for the lock
    if (failure) m_platform.messageBox(FillPlaceholder(m_platform.translate(kMsgRebuildFailed), "%REASON%", *failure));
}

void Preferences::addInstance() {
    const std::string skin = m_view.text(PreferenceField::txtSkin2);
    if (skin.empty()) {
        m_platform.messageBox(m_platform.translate(kMsgNoSkinForInstance));
        return;
    }
    if (!skinNameExists(skin)) {
        m_platform.messageBox(skinNotFound(skin));
        return;
    }
    // One past the last instance, so that adding from an earlier instance overwrites none; locked
    // from reading the count to writing the new section, so that two adds cannot take one number.
    const std::string path = SettingsFilePath(m_platform);
    {
        const ProfileLock lock(m_platform.storage(), path);
        const Storage& storage = m_platform.storage();
        const std::int16_t stored =
            ReadWholeNumber(storage.GetPrivateProfileString(kOptionsSection, kKeyTotalSkins, path)).value_or(0);
        const int number = std::max(m_host.currentInstance(), int(stored)) + 1;
        const std::string text = std::to_string(number);
        const std::string section = InstanceSectionName(number);
        const ProfileText settings = storage.readProfileFile(path);
        auto placed = [&](const std::string& name, const std::string& skinName) {
            auto whole = [&](const char* key) { return ReadWholeNumber(settings.read(name, key).value_or("")).value_or(0); };
            const SkinDescription size = ReadSkinForLauncher(m_platform, SkinFilePath(m_platform, skinName)).skin;
            return Placed{settings.read(name, kKeySkinDock).value_or("1").starts_with("1"), whole(kKeyEdge),
                          whole(kKeySkinX), whole(kKeySkinY), size.bmp_width, size.bmp_height};
        };
        std::vector<Placed> launchers;
        for (int n = 1; n < number; ++n) {
            const std::string name = InstanceSectionName(n);
            if (const std::optional<std::string> skinName = settings.read(name, kKeySkinPath))
                launchers.push_back(placed(name, *skinName));
        }
        const std::string currentName = InstanceSectionName(m_host.currentInstance());
        const ScreenMetrics monitor = m_host.currentMonitor();
        const DesktopRect pixels{int(std::lround(monitor.left / monitor.twipsPerPixelX)),
                                 int(std::lround(monitor.top / monitor.twipsPerPixelY)),
                                 int(std::lround(monitor.width / monitor.twipsPerPixelX)),
                                 int(std::lround(monitor.height / monitor.twipsPerPixelY))};
        const auto [docked, edge, x, y] =
            NewLauncherPlace(launchers, placed(currentName, settings.read(currentName, kKeySkinPath).value_or("")),
                             placed(section, skin), pixels);
        const std::map<std::string, std::string> chosen = {{kKeySkinPath, skin},
                                                           {kKeySkinDock, docked ? "1" : "0"},
                                                           {kKeyEdge, std::to_string(edge)},
                                                           {kKeySkinX, std::to_string(x)},
                                                           {kKeySkinY, std::to_string(y)}};
        m_platform.storage().writeProfileKeys(path, [&](ProfileText& file) {
            file.write(kOptionsSection, kKeyTotalSkins, text);
            file.write(kOptionsSection, kKeyCurrentInstance, text);
            for (const DefaultSetting& setting : kDefaultInstanceSettings) {
                const auto it = chosen.find(setting.key);
                file.write(section, setting.key, it == chosen.end() ? setting.value : it->second);
            }
        });
    }
    // Unlocked first: the new launcher reads the file, and a message waits for the user. Its
    // section stays written when it cannot start: the next start of the chain brings it up.
    const std::string program = m_platform.layout().launcherProgram;
    const LaunchResult started = m_platform.startProgram(program);
    if (!started.started) m_platform.messageBox(LaunchFailureText(m_platform, kNoticeStart, program, started));
    m_view.setText(PreferenceField::txtSkin2, "");
    m_view.hideDialog();
}

void Preferences::toggleDirection() {
    const std::string direction = m_view.direction();
    if (direction == "H") {
        m_view.setDirection("V");
    } else if (direction == "V") {
        m_view.setDirection("H");
    }
}

void Preferences::help() {
    const std::string manual = ManualPath(m_platform.layout());
    const LaunchResult opened = m_platform.openDocument(manual);
    if (!opened.started) m_platform.messageBox(LaunchFailureText(m_platform, kNoticeOpen, manual, opened));
}

void Preferences::textChanged(PreferenceField field) { m_view.setMarked(field, false); }

void Preferences::checkChanged(PreferenceCheck box) {
    (box == PreferenceCheck::chkSlideIn ? m_slideInUnknown : m_slideOutUnknown) = false;
}

}  // namespace quorvanta
