// SPDX-License-Identifier: MIT
#pragma once
// A window of the program that another X client destroys (xdotool windowclose, xkill) is
// closed as if its user had closed it: the main window then ends the program the normal way,
// and the chart can be shown again. The view's OpenGL window destroyed inside the main window
// ends the program the same way: nothing could be drawn any more. Qt on its own goes on using
// such a window as if it still existed, which leaves a program without a window or a chart
// that never comes back.

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

class ForeignDestroyWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Needs the application object; watches while it lives.
    ForeignDestroyWatch();
    ~ForeignDestroyWatch() override;
    ForeignDestroyWatch(const ForeignDestroyWatch&) = delete;
    ForeignDestroyWatch& operator=(const ForeignDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void CloseGone(QWidget* window);
};
