#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <vector>

class QPointF;
class QQmlEngine;
class QQmlIncubationController;
class QQuickItem;

namespace corvane {

class GlyphsAhead;
class GameWindow;
class Object;

/// The Qt side of the window: the QML engine, and the item, 1080 high, in which the canvases lie.
class Stage {
public:
    Stage(int pixelWidth, int pixelHeight);
    ~Stage();

    static bool exists();
    static Stage& instance();

    QQmlEngine& engine() const { return *engine_; }
    GameWindow& window() const { return *window_; }
    QQuickItem& root() const { return *root_; }
    /// Where an item that is on no canvas waits unseen.
    QQuickItem& backstage() const { return *backstage_; }
    /// Where items made ahead of their first use wait, hidden.
    QQuickItem& wings() const { return *wings_; }
    bool isWindowless() const;

    Vec2 size() const;
    Vec2 pixelSize() const;
    void Resize(int pixelWidth, int pixelHeight);
    Vec2 ToScreen(QPointF scenePoint) const;
    QPointF ToScene(Vec2 screenPosition) const;
    /// How many of the display's pixels one unit of an item covers.
    double PixelsPerUnit(const QQuickItem& item) const;

    void Settle();
    /// A template's instance was built in this frame, which is then busy enough without making items ahead.
    void NoteBuilt() { hasBuilt_ = true; }
    /// A screen opened in this frame, or after the last frame was drawn.
    void NoteOpening() { hasOpened_ = true; }
    void Draw();
    bool SaveScreenshot(const std::string& pngFile);
    /// Notes the face of a text, and of those within it, whose face code has just set, so that its glyphs are drawn
    /// ahead too.
    void NoteFaces(const QQuickItem& text);
    /// How many times all the glyphs of a face were drawn ahead of the screens, in all.
    int glyphFacesDrawn() const;
    /// Whether the glyphs of every face noted so far, and the masks of fields, are drawn ahead.
    bool areGlyphsDrawn() const;
    /// The front object there that takes or blocks the pointer.
    Object* Pick(Vec2 screenPosition);
    /// The text input that is handed the keys.
    void SetEditor(QQuickItem* editor);
    /// See Window::CutTexts.
    std::vector<std::string> CutTexts();
    /// See Window::CoveredTexts.
    std::vector<std::string> CoveredTexts();

private:
    void FitToWindow();
    /// Draws in this frame, out of sight, the heaviest items made ahead that were never drawn.
    void Rehearse();
    /// Draws out of sight the glyphs of a face that the texts shown, or waiting to be, use.
    void PrepareGlyphs();
    /// Hides again what the frame before drew out of sight.
    void EndRehearsal();

    /// Makes, in each frame's spare time, the items that templates prepare.
    std::unique_ptr<QQmlIncubationController> incubation_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<GlyphsAhead> glyphs_;
    QQuickItem* root_ = nullptr;
    QQuickItem* backstage_ = nullptr;
    QQuickItem* wings_ = nullptr;
    /// Where an item made ahead is drawn for one frame, beside the window, so that Qt has made its nodes and uploaded
    /// its pictures before the item is first shown.
    QQuickItem* rehearsal_ = nullptr;
    std::uint64_t settledRevision_ = 0;
    bool hasBuilt_ = false;
    bool hasOpened_ = false;
    /// The items asked for are all made, and the garbage of their making is not collected yet.
    bool collectsGarbage_ = false;
};

} // namespace corvane
