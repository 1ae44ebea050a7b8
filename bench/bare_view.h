// SPDX-License-Identifier: MIT
#pragma once
// The floor of the program's kind of surface: a bare top-level view window that draws only the
// background of the faces style (no scene list, no panel, no menu), one frame per idle moment
// as the program's animation loop does.

#include <QObject>
#include <QSize>
#include <memory>

class BareView final : public QObject {
    Q_OBJECT
public:
    explicit BareView(QSize size);
    ~BareView() override;
    // Shows the window; false when it has no OpenGL context.
    bool Show();
    // Frames are drawn back to back while active.
    void SetActive(bool active);
    long Frames() const { return frames_; }

signals:
    void FramePainted();

private:
    struct Surface;
    std::unique_ptr<Surface> surface_;
    long frames_ = 0;
};
