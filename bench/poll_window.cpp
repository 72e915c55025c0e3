// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the launcher's idle cost: a small Qt window that samples the pointer every
// 100 ms and does nothing else.
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("poll window");
    window.resize(64, 232);
    window.move(100, 100);
    window.show();
    QPoint last;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&last] { last = QCursor::pos(); });
    timer.start(100);
    return app.exec();
}
