// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace quorvanta {

// Offers "Show launcher" to the desktop's global shortcuts (the GlobalShortcuts portal, where the
// session has one): the key the user binds to it calls shown. Asked in the background, after the
// window is up; a session without the portal, or a user who binds nothing, leaves it unused.
void OfferShowShortcut(std::function<void()> shown);

}  // namespace quorvanta
