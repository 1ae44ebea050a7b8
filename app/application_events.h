// SPDX-License-Identifier: MIT
#pragma once
// The application's idle moment: Idle is raised whenever the event queue has run empty and the
// application is about to wait, in the main loop and in every nested loop (modal boxes, menus).

#include <QObject>

class ApplicationEvents final : public QObject {
    Q_OBJECT
public:
    explicit ApplicationEvents(QObject* parent);

signals:
    void Idle();
};
