// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

void PlaceBeside(QWidget& window, const QWidget& main) {
    const QRect frame = main.frameGeometry();
    const QRect screen =
        (main.screen() != nullptr ? main.screen() : QGuiApplication::primaryScreen())
            ->availableGeometry();
    const int x =
        std::max(screen.left(), std::min(frame.right() + 1, screen.right() + 1 - window.width()));
    window.move(x, frame.top());
}
