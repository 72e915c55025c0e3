// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "launcher_settings.h"
#include "platform.h"

namespace quorvanta {

// The dialog's text boxes.
enum class PreferenceField { txtSkin1, txtLip, txtTolerenceOut, txtTolerenceIn, txtSpeed, txtDelay, txtSkin2 };
// Its two check boxes, and their three states (grayed only when set so).
enum class PreferenceCheck { chkSlideIn, chkSlideOut };
enum class CheckState { unchecked = 0, checked = 1, grayed = 2 };

// The preferences dialog as its logic sees it.
class PreferencesView {
public:
    virtual ~PreferencesView() = default;
    virtual void showDialog() = 0;
    // The dialog's title: which launcher it edits, when there are several.
    virtual void setCaption(const std::string& caption) = 0;
    virtual void hideDialog() = 0;
    virtual std::string text(PreferenceField field) const = 0;
    virtual void setText(PreferenceField field, const std::string& text) = 0;
    // A refused value: the box turns red 255, green 192, blue 192 until its text changes.
    virtual void setMarked(PreferenceField field, bool marked) = 0;
    virtual CheckState check(PreferenceCheck box) const = 0;
    virtual void setCheck(PreferenceCheck box, CheckState state) = 0;
    virtual std::string direction() const = 0;  // "H", "V" or empty
    virtual void setDirection(const std::string& letter) = 0;
};

// What the dialog needs of the running launcher.
class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;
    virtual int currentInstance() const = 0;
    virtual const PreferenceTexts& storedTexts() const = 0;
    // Destroys the launcher window and builds it again from the settings file; on failure the
    // previous window stays and the reason is returned.
    virtual std::optional<std::string> rebuildWindow() = 0;
    // The monitor this instance's window stands on.
    virtual ScreenMetrics currentMonitor() const = 0;
};

// The logic of the preferences dialog preferencefrm: filling, validating and saving this
// instance's settings, and adding further instances.
class Preferences {
public:
    Preferences(PlatformServices& platform, PreferencesView& view, PreferencesHost& host);

    void open();
    void close();
    void browse(PreferenceField box);
    void save();
    void addInstance();
    void toggleDirection();
    // Opens the manual, which tells what each setting does.
    void help();
    void textChanged(PreferenceField field);
    void checkChanged(PreferenceCheck box);

private:
    bool skinNameExists(const std::string& name) const;
    std::string skinNotFound(const std::string& name) const;

    PlatformServices& m_platform;
    PreferencesView& m_view;
    PreferencesHost& m_host;
    int m_filterIndex = 0;  // the filter last chosen, offered again by either browse button
    // A stored flag the box cannot show (not 0, 1 or 2) is written only once the user sets the box.
    bool m_slideInUnknown = false;
    bool m_slideOutUnknown = false;
};

}  // namespace quorvanta
