#pragma once
// Controls that raise their events by the rules the handlers rely on.

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

// A titled group of radio buttons with a selected index. Click is raised once for every change
// of the index, whether the user or the program made it, and never when the index is set to
// the value it already holds. It starts with no item selected (index -1).
class RadioGroup final : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent);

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
