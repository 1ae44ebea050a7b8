// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Room for the title above the items and a small inner margin, as a framed group leaves.
constexpr int ItemMarginLeft = 4;
constexpr int ItemMarginTop = 14;
constexpr int ItemMarginOther = 2;
} // namespace

RadioGroup::RadioGroup(int count, QWidget* parent) : QGroupBox(parent) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ItemMarginLeft, ItemMarginTop, ItemMarginOther, ItemMarginOther);
    layout->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(this);
        group->addButton(button, i);
        layout->addWidget(button);
        buttons_.push_back(button);
        // Only the item that becomes checked reports, so one change gives one Click.
        connect(button, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) {
                Select(i);
            }
        });
    }
}

void RadioGroup::SetTexts(const QString& title, const QStringList& items) {
    setTitle(title);
    for (int i = 0; i < Count() && i < items.size(); ++i) {
        buttons_.at(i)->setText(items.at(i));
    }
}

void RadioGroup::SetItemIndex(int index) {
    if (index == index_ || index < 0 || index >= Count()) {
        return;
    }
    buttons_.at(index)->setChecked(true);
}

void RadioGroup::Select(int index) {
    if (index == index_) {
        return;
    }
    index_ = index;
    emit Click(this);
}

void RadioGroup::focusInEvent(QFocusEvent* event) {
    // Focus on the group means focus on its selected item, as the keyboard then moves it.
    QGroupBox::focusInEvent(event);
    if (index_ >= 0) {
        buttons_.at(index_)->setFocus();
    }
}

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setSingleStep(1);
    setPageStep(0);
    // Trough clicks, their repeats and the Page keys arrive as page actions, which a page
    // step of 0 leaves without effect; the large change is put in before the value moves.
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::ApplyLargeChange);
}

void ScrollBar::ApplyLargeChange(int action) {
    if (action == SliderPageStepAdd) {
        setSliderPosition(sliderPosition() + LargeChange);
    } else if (action == SliderPageStepSub) {
        setSliderPosition(sliderPosition() - LargeChange);
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}
