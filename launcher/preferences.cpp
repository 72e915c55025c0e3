// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.h"

#include <vector>

#include "actions.h"
#include "launcher_constants.h"
#include "launcher_window.h"
#include "numbers.h"
#include "storage_constants.h"

namespace quorvanta {
namespace {

std::optional<CheckState> CheckStateOf(const std::string& stored) {
    std::optional<std::int16_t> value = ReadWholeNumber(stored);
    if (!value || *value < 0 || *value > 2) return std::nullopt;
    return static_cast<CheckState>(*value);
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
    m_view.showDialog();
}

void Preferences::close() { m_view.hideDialog(); }

void Preferences::browse(PreferenceField box) {
    FileDialogRequest request;
    request.title = kBrowseTitle;
    request.filters = {{"Quorvanta skins (*.qs)", "*.qs"}, {"All files (*)", "*"}};
    request.filterIndex = m_filterIndex;
    request.folder = m_platform.layout().skinsFolders.front();
    std::optional<FileDialogAnswer> answer = m_platform.openFileDialog(request);
    if (!answer) return;  // cancelled: the box keeps its text
    m_filterIndex = answer->filterIndex;
    const std::size_t slash = answer->path.rfind('/');
    const std::string name = slash == std::string::npos ? answer->path : answer->path.substr(slash + 1);
    if (!name.empty()) m_view.setText(box, name);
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
        m_platform.messageBox(kMsgSkinNotFoundStart + skin + kMsgSkinNotFoundEnd);
        return;
    }
    // A skin there that the rebuilt window could not show is refused with what is wrong with it:
    // its picture, often, left behind in another folder.
    const std::string skinFile = SkinFilePath(m_platform, skin);
    if (const std::string problem = LoadSkin(m_platform, skinFile).problem; !problem.empty()) {
        m_platform.messageBox(kSkinProblemIntro + skinFile + ": " + problem);
        return;
    }
    // Each value must also be one the launcher can read back: 16 bits, the tolerances in twips.
    const float twipsPerPixelX = m_platform.screenMetrics().twipsPerPixelX;
    struct Bound {
        PreferenceField field;
        float least;
        bool tolerance;  // read back in twips, else as a whole number
    };
    const Bound bounds[] = {{PreferenceField::txtLip, 1, false},
                            {PreferenceField::txtTolerenceOut, 0, true},
                            {PreferenceField::txtTolerenceIn, 0, true},
                            {PreferenceField::txtSpeed, 1, false},
                            {PreferenceField::txtDelay, 0, false}};
    bool refused = false;
    for (const Bound& bound : bounds) {
        const std::string text = m_view.text(bound.field);
        std::optional<float> value = ReadRealNumber(text);
        if (!value) {
            m_platform.messageBox(kMsgInvalidNumbers);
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
        m_platform.messageBox(kMsgIncorrectValues);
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
    if (failure) m_platform.messageBox(kMsgRebuildFailed + *failure);
}

void Preferences::addInstance() {
    const std::string skin = m_view.text(PreferenceField::txtSkin2);
    if (skin.empty()) {
        m_platform.messageBox(kMsgNoSkinForInstance);
        return;
    }
    if (!skinNameExists(skin)) {
        m_platform.messageBox(kMsgSkinNotFoundStart + skin + kMsgSkinNotFoundEnd);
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
        m_platform.storage().writeProfileKeys(path, [&](ProfileText& file) {
            file.write(kOptionsSection, kKeyTotalSkins, text);
            file.write(kOptionsSection, kKeyCurrentInstance, text);
            for (const DefaultSetting& setting : kDefaultInstanceSettings) {
                const bool isSkin = std::string(setting.key) == kKeySkinPath;
                file.write(section, setting.key, isSkin ? skin : setting.value);
            }
        });
    }
    // Unlocked first: the new launcher reads the file, and a message waits for the user. Its
    // section stays written when it cannot start: the next start of the chain brings it up.
    const std::string program = m_platform.layout().launcherProgram;
    const LaunchResult started = m_platform.startProgram(program);
    if (!started.started) m_platform.messageBox(LaunchFailureText(kNoticeStart + program, started));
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

void Preferences::textChanged(PreferenceField field) { m_view.setMarked(field, false); }

void Preferences::checkChanged(PreferenceCheck box) {
    (box == PreferenceCheck::chkSlideIn ? m_slideInUnknown : m_slideOutUnknown) = false;
}

}  // namespace quorvanta
