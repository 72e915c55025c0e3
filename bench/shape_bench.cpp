// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of building a window shape from a skin picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "pictures.h"

namespace quorvanta {
namespace {

// A full-screen skin: a rounded panel with round holes, on magenta.
QImage LargeSkin() {
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 100));
    painter.drawRoundedRect(QRect(20, 20, 1880, 1040), 120, 120);
    painter.setBrush(QColor(255, 0, 255));
    for (int i = 0; i < 12; ++i) painter.drawEllipse(QPoint(150 + i * 140, 540), 50, 50);
    return image;
}

void ShapeOfAFullScreenSkin(benchmark::State& state) {
    const QImage image = LargeSkin();
    for (auto _ : state) {
        QRegion region = RegionWithoutColour(image, kKeyColour);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(ShapeOfAFullScreenSkin)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvanta

int main(int argc, char** argv) {
    // Pixmaps and bitmaps need a GUI application; no display is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
