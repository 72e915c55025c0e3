#include "preferences.h"

#include "launcher_constants.h"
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
        if (m_platform.findFirstFile(folder + "/" + name) == name) return true;
    }
    return false;
}

void Preferences::save() {
    const std::string skin = m_view.text(PreferenceField::txtSkin1);
    if (!skinNameExists(skin)) {
        m_platform.messageBox(kMsgSkinNotFoundStart + skin + kMsgSkinNotFoundEnd);
        return;
    }
    struct Bound {
        PreferenceField field;
        float least;
    };
    const Bound bounds[] = {{PreferenceField::txtLip, 1},   {PreferenceField::txtTolerenceOut, 0},
                            {PreferenceField::txtTolerenceIn, 0}, {PreferenceField::txtSpeed, 1},
                            {PreferenceField::txtDelay, 0}};
    bool refused = false;
    for (const Bound& bound : bounds) {
        std::optional<float> value = ReadRealNumber(m_view.text(bound.field));
        if (!value) {
            m_platform.messageBox(kMsgInvalidNumbers);
            return;
        }
        if (*value < bound.least) {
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
    std::optional<ProfileLock> lock(std::in_place, m_platform, path);
    const std::string total = m_platform.GetPrivateProfileString(kOptionsSection, kKeyTotalSkins, path);
    const std::string current = m_platform.GetPrivateProfileString(kOptionsSection, kKeyCurrentInstance, path);
    const std::string instance = std::to_string(m_host.currentInstance());
    const std::string section = InstanceSectionName(m_host.currentInstance());
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyTotalSkins, instance, path);
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, instance, path);

    m_platform.WritePrivateProfileString(section, kKeySkinPath, skin, path);
    m_platform.WritePrivateProfileString(section, kKeySkinLip, m_view.text(PreferenceField::txtLip), path);
    m_platform.WritePrivateProfileString(section, kKeyToleranceIn, m_view.text(PreferenceField::txtTolerenceIn), path);
    m_platform.WritePrivateProfileString(section, kKeyToleranceOut, m_view.text(PreferenceField::txtTolerenceOut),
                                         path);
    writeCheck(section, kKeyAnimIn, PreferenceCheck::chkSlideIn, m_slideInUnknown);
    writeCheck(section, kKeyAnimOut, PreferenceCheck::chkSlideOut, m_slideOutUnknown);
    m_platform.WritePrivateProfileString(section, kKeyAnimSpeed, m_view.text(PreferenceField::txtSpeed), path);
    const std::string direction = m_view.direction();
    if (direction == "H" || direction == "V") {
        m_platform.WritePrivateProfileString(section, kKeyAnimDirection, direction == "H" ? "1" : "2", path);
    }
    m_platform.WritePrivateProfileString(section, kKeyDelay, m_view.text(PreferenceField::txtDelay), path);

    std::optional<std::string> failure = m_host.rebuildWindow();
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyTotalSkins, total, path);
    // After a failed rebuild the counter goes back to what it was, so the next start still runs the chain.
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, failure ? current : "1", path);
    lock.reset();  // no message box while other instances wait for the lock
    if (failure) m_platform.messageBox(kMsgRebuildFailed + *failure);
}

void Preferences::writeCheck(const std::string& section, const char* key, PreferenceCheck box,
                             bool untouchedUnknown) {
    const CheckState state = m_view.check(box);
    if (state == CheckState::grayed || untouchedUnknown) return;
    m_platform.WritePrivateProfileString(section, key, state == CheckState::checked ? "1" : "0",
                                         SettingsFilePath(m_platform));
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
    const ProfileLock lock(m_platform, path);
    const std::int16_t stored =
        ReadWholeNumber(m_platform.GetPrivateProfileString(kOptionsSection, kKeyTotalSkins, path)).value_or(0);
    const int number = std::max(m_host.currentInstance(), int(stored)) + 1;
    const std::string text = std::to_string(number);
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyTotalSkins, text, path);
    m_platform.WritePrivateProfileString(kOptionsSection, kKeyCurrentInstance, text, path);
    const std::string section = InstanceSectionName(number);
    for (const DefaultSetting& setting : kDefaultInstanceSettings) {
        const bool isSkin = std::string(setting.key) == kKeySkinPath;
        m_platform.WritePrivateProfileString(section, setting.key, isSkin ? skin : setting.value, path);
    }
    m_platform.startProgram(m_platform.layout().launcherProgram);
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
