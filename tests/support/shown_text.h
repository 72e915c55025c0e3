// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user reads in a label or a tool tip: Qt draws text that looks like markup as rich text.
#include <QLabel>
#include <QTextDocument>

namespace quorvanta {

inline QString ShownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().replace(QChar::Nbsp, ' ');
}

inline QString ShownText(const QLabel& label) { return ShownText(label.text(), label.textFormat()); }

}  // namespace quorvanta
