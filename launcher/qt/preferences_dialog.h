// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "launcher_program.h"
#include "preferences.h"

namespace quorvanta {

// The preferences dialog on screen: controls placed in twips as designed, events forwarded to
// the Preferences logic.
class PreferencesDialog : public QDialog, public PreferencesView {
    Q_OBJECT  // its captions are translated in its own context

public:
    PreferencesDialog();
    void attach(Preferences& logic) { m_logic = &logic; }

    void showDialog() override;
    void setCaption(const std::string& caption) override;
    void hideDialog() override;
    std::string text(PreferenceField field) const override;
    void setText(PreferenceField field, const std::string& text) override;
    void setMarked(PreferenceField field, bool marked) override;
    CheckState check(PreferenceCheck box) const override;
    void setCheck(PreferenceCheck box, CheckState state) override;
    std::string direction() const override;
    void setDirection(const std::string& letter) override;

    // The controls; the first use builds them.
    QLineEdit* field(PreferenceField which) const {
        build();
        return m_fields.at(which);
    }
    QCheckBox* checkBox(PreferenceCheck which) const {
        build();
        return which == PreferenceCheck::chkSlideIn ? m_slideIn : m_slideOut;
    }
    QPushButton* directionButton() const {
        build();
        return m_direction;
    }
    QPushButton* button(const QString& objectName) const {
        build();
        return findChild<QPushButton*>(objectName);
    }

    // The dialog, when open, belongs to window, a launcher window just shown: it stays above it.
    void follow(QWidget& window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build() const;
    // The dialog belongs to the launcher window shown: it stays above it.
    void followLauncherWindow();
    void buildControls();

    bool m_built = false;
    Preferences* m_logic = nullptr;
    std::map<PreferenceField, QLineEdit*> m_fields;
    std::map<PreferenceField, std::string> m_given;  // the text each box was last given
    QCheckBox* m_slideIn = nullptr;
    QCheckBox* m_slideOut = nullptr;
    QPushButton* m_direction = nullptr;
};

// Views of launcher windows for LauncherProgram: LauncherWidgets.
class LauncherWidgetFactory : public LauncherViewFactory {
public:
    // The preferences dialog, when open, belongs to the launcher window shown last.
    explicit LauncherWidgetFactory(PreferencesDialog& preferences) : m_preferences(preferences) {}
    std::unique_ptr<LauncherView> createLauncherView() override;
    void attach(LauncherView& view, LauncherWindow& logic) override;

private:
    PreferencesDialog& m_preferences;
};

}  // namespace quorvanta
