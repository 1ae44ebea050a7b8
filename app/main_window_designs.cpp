// SPDX-License-Identifier: MIT
// "Zylinderanordnung → Weitere Bauarten": the engines students meet beside the five layouts,
// chosen as a layout is. The layouts' own items and keys stay as they are.

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "design.h"
#include "main_window.h"

namespace {

constexpr char VariantProperty[] = "variant";

} // namespace

void TOpenGL_box::CreateDesignMenu() {
    Zylinderanordnung1->addSeparator();
    WeitereBauarten1 = Zylinderanordnung1->addMenu(QString());
    WeitereBauarten1->setObjectName("WeitereBauarten1");
    const auto designs = engine::MoreDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        QAction* action = WeitereBauarten1->addAction(QString());
        action->setObjectName(QString("Bauart_") + designs[i].key);
        const int variant = static_cast<int>(i) + 1;
        action->setProperty(VariantProperty, variant);
        connect(action, &QAction::triggered, this, [this, variant] { Core.ChooseDesign(variant); });
    }
}

void TOpenGL_box::RetranslateDesigns() {
    WeitereBauarten1->setTitle(tr("&Weitere Bauarten"));
    for (QAction* action : WeitereBauarten1->actions()) {
        const int variant = action->property(VariantProperty).toInt();
        const engine::EngineDesign& design = engine::DesignOf(0, variant);
        action->setText(QCoreApplication::translate(engine::DesignContext, design.name));
    }
}
