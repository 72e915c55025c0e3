// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How readable the texts of a window are: the contrast of each text's colour with what lies
// behind it, as the accessibility guidelines measure it, under a light and a dark theme.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvanta::testing {

// 1 (none) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A dark theme, as desktops set one: light text on dark grounds.
inline QPalette DarkPalette() {
    const QColor window(53, 53, 53), base(30, 30, 30), text(235, 235, 235);
    QPalette dark(text, window, window.lighter(150), window.darker(150), window.darker(120), text, Qt::white, base,
                  window);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    return dark;
}

// What lies behind a widget: the first of it and its parents that fills its background.
inline QColor GroundOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

struct TextContrast {
    QString what;
    double ratio;
};

// Each enabled, shown text below root (root's included) and its contrast.
inline std::vector<TextContrast> TextContrasts(QWidget* root) {
    std::vector<TextContrast> found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || !w->isEnabled()) continue;
        const QPalette& p = w->palette();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            found.push_back({label->text(), ContrastRatio(p.color(label->foregroundRole()), GroundOf(label))});
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            found.push_back({box->text(), ContrastRatio(p.color(box->foregroundRole()), GroundOf(box))});
        } else if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
            found.push_back({button->text(), ContrastRatio(p.color(QPalette::ButtonText), p.color(QPalette::Button))});
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            found.push_back({"a text box " + edit->accessibleName(),
                             ContrastRatio(p.color(QPalette::Text), p.color(QPalette::Base))});
        }
    }
    return found;
}

}  // namespace quorvanta::testing
