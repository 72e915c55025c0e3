#pragma once

// Looking at the modal dialogs a window program runs, in Qt widget tests.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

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

// Looks at the modal dialog once it runs, then closes it with a key, as a user would.
inline void WatchDialog(SeenDialog& seen, Qt::Key closingKey) {
    QTimer::singleShot(0, [&seen, closingKey] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return WatchDialog(seen, closingKey);
        seen = {dialog->parentWidget(), dialog->windowHandle()->transientParent(), dialog->windowModality(),
                dialog->metaObject()->className(),
                dialog->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)};
        QTest::keyClick(dialog, closingKey);
    });
}

}  // namespace quorvanta
