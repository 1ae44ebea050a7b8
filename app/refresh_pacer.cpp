// SPDX-License-Identifier: MIT
#include "refresh_pacer.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// What a screen that names no rate (or an absurd one) is taken to refresh at.
constexpr qreal FallbackRefreshHz = 60.0;
constexpr qreal MinRefreshHz = 20.0;
constexpr qreal MaxRefreshHz = 500.0;
constexpr qint64 NsPerSecond = 1000000000;
constexpr qint64 NsPerMs = 1000000;

} // namespace

RefreshPacer::RefreshPacer(QWidget* widget, std::function<void()> run)
    : QObject(widget), widget_(widget), run_(std::move(run)) {
    timer_.setSingleShot(true);
    // A coarse timer may fire several milliseconds late, and a late run is a lagging cursor.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RefreshPacer::Run);
}

qint64 RefreshPacer::RefreshNs() const {
    const QScreen* screen = widget_->screen();
    qreal hz = screen != nullptr ? screen->refreshRate() : FallbackRefreshHz;
    if (!(hz >= MinRefreshHz && hz <= MaxRefreshHz)) {
        hz = FallbackRefreshHz;
    }
    return static_cast<qint64>(static_cast<qreal>(NsPerSecond) / hz);
}

void RefreshPacer::Request() {
    if (timer_.isActive()) {
        return; // the run already due takes this request along
    }
    const qint64 left = sinceRun_.isValid() ? RefreshNs() - sinceRun_.nsecsElapsed() : 0;
    if (left <= 0) {
        Run();
        return;
    }
    // Rounded up: never before the refresh is over.
    timer_.start(static_cast<int>((left + NsPerMs - 1) / NsPerMs));
}

void RefreshPacer::Run() {
    sinceRun_.start();
    run_();
}
