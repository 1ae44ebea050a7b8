// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>
#include <QtGlobal>

namespace accessibility {

namespace {

struct Described {
    QAccessible::Role role;
    Text name;
    Text description;
};

QHash<QObject*, Described>& Registry() {
    static QHash<QObject*, Described> registry;
    return registry;
}

class DescribedWidget final : public QAccessibleWidget {
public:
    DescribedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        const auto found = Registry().constFind(object());
        if (found != Registry().constEnd()) {
            if (t == QAccessible::Name && found->name) {
                return found->name();
            }
            if (t == QAccessible::Description && found->description) {
                return found->description();
            }
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    const auto found = Registry().constFind(object);
    if (found == Registry().constEnd()) {
        return nullptr;
    }
    return new DescribedWidget(static_cast<QWidget*>(object), found->role);
}

} // namespace

void Describe(QWidget* widget, QAccessible::Role role, Text name, Text description) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    Registry().insert(widget, {role, std::move(name), std::move(description)});
    QObject::connect(widget, &QObject::destroyed, [widget] { Registry().remove(widget); });
    // An interface Qt made before (a screen reader may have asked already) is made again, by
    // the factory.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(widget);
    if (before != nullptr && dynamic_cast<DescribedWidget*>(before) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    }
}

void Announce(QWidget* widget, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(widget, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    (void)text;
#endif
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace accessibility
