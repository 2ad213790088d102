#pragma once

#include "engine/ui/detail/input_router.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace corvane {

class WorldLayer;

/// The system's window. It keeps the system's input for the frame's input phase, and draws only when it is told to.
class GameWindow final : public QQuickWindow {
public:
    GameWindow();
    ~GameWindow() override;

    void Show();
    void Draw();
    void SetEditor(QQuickItem* editor) { editor_ = editor; }
    /// Where the mouse is once the waiting events have been handled.
    QPointF latestMouse() const { return latestMouse_; }
    void MoveLockedMouse(QPointF way);

private:
    bool event(QEvent* event) override;
    void Defer(std::function<void()> handle) { waiting_.push_back(std::move(handle)); }
    void HandleWaitingInput();
    void FollowCursorLock();
    void NoteMouseMove(const QMouseEvent& event);
    void NoteTouches(const QTouchEvent& event);
    void HandleMouseMove(Vec2 position, Vec2 pixels);
    void HandleMouseButton(Key button, bool isDown, Vec2 position);
    void HandleTouch(int id, TouchPhase phase, Vec2 position);
    void HandleKey(QKeyEvent& event);
    void HandleKeyInField(QKeyEvent& event, Key key);
    void SendToEditor(QEvent& event);
    void ReleaseEverything();

    InputRouter router_;
    std::vector<std::function<void()>> waiting_;
    std::unique_ptr<WorldLayer> world_;
    QPointer<QQuickItem> editor_;

    QPointF latestMouse_;
    HandlerId inputHandler_;
    bool isDrawing_ = false;
    bool isMouseFingerDown_ = false;
    bool isCursorHeld_ = false;
    bool awaitsRecentring_ = false;
};

} // namespace corvane
