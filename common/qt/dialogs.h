// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

namespace quorvanta {

// From now on the program remembers the window the user acts in (DialogOwner), and mends the size
// hints of its new native windows. Once per application; without one it does nothing.
void WatchUserInput();

// The window that dialogs opened now belong to: the window the user last pressed a button or a
// key in (a popup menu, a tool tip or a modal dialog passes it on), else the active window;
// nullptr when neither is shown.
QWidget* DialogOwner();

// Records that window, which Qt does not know as owner's, belongs to owner.
void RememberOwner(QWidget& window, QWidget& owner);
// The shown windows that belong to owner: its dialogs, and the windows recorded as its own.
std::vector<QWidget*> OwnedWindows(const QWidget& owner);
// A window of a topmost owner is topmost too: openbox keeps the dialogs of a dock below it
// otherwise, however they are stacked.
void TakeOwnersLayer(QWidget& window, const QWidget& owner);
// The windows owner owns, and theirs, take its layer again.
void FollowOwnersLayer(const QWidget& owner);

// The dialogs of PlatformServices, belonging to owner: its children, kept above it, modal to it
// alone, and owner has the keyboard again once they close. Without an owner they are modal to the
// whole program.
void ShowMessage(QWidget* owner, const QString& title, const QString& text);
// Save, Discard or Cancel; Cancel when the box is closed otherwise.
SaveChoice AskToSaveChanges(QWidget* owner, const QString& title, const QString& question);
std::optional<FileDialogAnswer> OpenFileDialog(QWidget* owner, const FileDialogRequest& request);
std::optional<FileDialogAnswer> SaveFileDialog(QWidget* owner, const FileDialogRequest& request);

// Shows the menu at the cursor; the chosen entry's command, or nullopt.
std::optional<std::string> PopupMenu(const std::vector<MenuItem>& items);
// The next popup menu opens at place (in the coordinates Qt places windows by), not at the
// pointer: one opened from the keyboard.
void PopupNextMenuAt(const QPoint& place);

// Puts a top-level window in the middle of the primary screen.
void CentreOnScreen(QWidget& window);

// A text box's base colour tinted red by share (0 to 1) to mark what is wrong in it: the theme's
// own base, so that its text stays readable in light and dark themes alike.
QColor MarkedBase(const QColor& base, float share);

// A palette whose window and window text are the theme's base and text colours, light or dark:
// for a page or panel that stands out from the window behind it.
QPalette PagePalette(QPalette palette);

}  // namespace quorvanta
