// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Looking at the modal dialogs and menus a window program runs, in Qt widget tests.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <source_location>

namespace quorvanta {

// Counts the times a window is blocked by a modal dialog.
class BlockCounter : public QObject {
public:
    explicit BlockCounter(QWidget& window) { window.installEventFilter(this); }
    int blocked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) ++blocked;
        return false;
    }
};

// What a dialog the platform ran looked like while it was open.
struct SeenDialog {
    QPointer<QWidget> parent;
    QPointer<QWindow> transientParent;
    Qt::WindowModality modality = Qt::NonModal;
    QString className;
    bool onTop = false;  // in the topmost band
};

// Acts on each modal dialog or popup menu that opens while it lives, once each, as a user would.
// One still open when the time is up is closed and the test fails: a window nobody answers
// would otherwise hold the test until ctest gives up on it.
class ModalWatch {
public:
    using Act = std::function<void(QWidget*)>;

    explicit ModalWatch(Act act, int timeoutMilliseconds = 10000,
                        std::source_location where = std::source_location::current())
        : m_act(std::move(act)), m_timeout(timeoutMilliseconds), m_where(where) {
        m_waited.start();
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
        m_poll.start(10);
    }
    ~ModalWatch() { m_poll.stop(); }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void look() {
        if (m_acting) return;  // the act runs an event loop of its own
        QWidget* modal = QApplication::activePopupWidget();
        if (!modal) modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (m_waited.elapsed() > m_timeout) return closeUnanswered(modal);
        if (modal == m_handled) return;
        m_handled = modal;
        m_acting = true;
        m_act(modal);
        m_acting = false;
    }
    void closeUnanswered(QWidget* modal) {
        const QString what = QString("%1 was still open after %2 ms")
                                 .arg(modal->metaObject()->className()).arg(m_timeout);
        if (!m_failed) QTest::qFail(qPrintable(what), m_where.file_name(), int(m_where.line()));
        m_failed = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();  // a message box with no escape button ignores close()
        } else {
            modal->close();
        }
    }

    Act m_act;
    int m_timeout;
    std::source_location m_where;
    QElapsedTimer m_waited;
    QTimer m_poll;
    QPointer<QWidget> m_handled;
    bool m_acting = false;
    bool m_failed = false;
};

// Notes what the dialog looks like, then closes it with a key.
inline ModalWatch::Act SeeThenPress(SeenDialog& seen, Qt::Key closingKey) {
    return [&seen, closingKey](QWidget* dialog) {
        seen = {dialog->parentWidget(), dialog->windowHandle()->transientParent(), dialog->windowModality(),
                dialog->metaObject()->className(),
                dialog->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)};
        QTest::keyClick(dialog, closingKey);
    };
}

}  // namespace quorvanta
