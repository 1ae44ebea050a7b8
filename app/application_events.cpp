// SPDX-License-Identifier: MIT
#include "application_events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

ApplicationEvents::ApplicationEvents(QObject* parent) : QObject(parent) {
    // aboutToBlock is the last thing a loop does before it sleeps, whichever loop runs.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(
            QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr)) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &ApplicationEvents::Idle);
    }
}
