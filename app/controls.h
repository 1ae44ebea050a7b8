// SPDX-License-Identifier: MIT
#pragma once
// Controls that raise their events by the rules the handlers rely on.

#include <QGroupBox>
#include <QScrollBar>
#include <QStringList>
#include <vector>

class QRadioButton;

// A titled group of radio buttons with a selected index. Click is raised once for every change
// of the index, whether the user or the program made it, and never when the index is set to
// the value it already holds. It starts with no item selected (index -1).
class RadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(int count, QWidget* parent);

    // The title and the items' captions, in the items' order.
    void SetTexts(const QString& title, const QStringList& items);

    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return buttons_.at(index); }
    int Count() const { return static_cast<int>(buttons_.size()); }

signals:
    void Click(QObject* sender);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void Select(int index);

    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
};

// A horizontal scroll bar that moves as the classic control does: → and ↓ move the thumb right
// (value + 1), ← and ↑ left, Page Down and Page Up and a click into the trough (repeating while
// held) by the large change, Home and End to the ends. The page size stays 0, so the thumb
// keeps its small fixed look; QScrollBar alone would tie the trough step to the page size and
// invert the arrow keys of a horizontal bar.
class ScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    static constexpr int LargeChange = 1;

    explicit ScrollBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyLargeChange(int action);
};
