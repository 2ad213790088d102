#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace corvane {

/// Draws once, out of sight and in frames with time to spare, every character of the current language in each face
/// that the screens' texts use, a share of them a frame: a face's glyph texture grows by a copy of the whole of it
/// whenever a frame brings glyphs that it has no room for, which would otherwise fall in the frames that first show
/// each screen.
class GlyphsAhead {
public:
    explicit GlyphsAhead(QQmlEngine& engine);
    ~GlyphsAhead();

    /// Notes the faces of the texts in that tree.
    void Note(const QQuickItem& tree);
    /// Draws in `rehearsal`, for this frame, a share of the glyphs of a face that are not drawn yet.
    void Prepare(QQuickItem& rehearsal);
    /// Lets go of what was drawn for the last frame.
    void EndFrame();

    /// How many faces had all the language's characters drawn, in all.
    int drawnCount() const { return drawnCount_; }
    /// Whether everything noted so far is drawn: not before the first frame has read the language's characters.
    bool isDone() const { return !parts_.empty() && waiting_.empty(); }

private:
    struct Share {
        QFont face;
        std::size_t part = 0;
    };
    static constexpr std::size_t kMaskPart = static_cast<std::size_t>(-1);

    void Wait(const QFont& face);
    void WaitForMask(const QFont& face);

    QQmlEngine* engine_;
    /// The text that glyphs are drawn with.
    std::unique_ptr<QQmlComponent> glyphs_;
    bool isBroken_ = false;
    std::set<QString> faces_;
    std::vector<QFont> allFaces_;
    /// Those of fields, which also show a password's mask.
    std::set<QString> maskedFaces_;
    std::vector<QFont> fieldFaces_;
    /// The last first.
    std::vector<Share> waiting_;
    /// Those for which the noted faces were drawn, and the texts that draw them, a share each.
    std::u32string drawnCharacters_;
    std::vector<QString> parts_;
    QString mask_;
    std::vector<QPointer<QQuickItem>> drawn_;
    int drawnCount_ = 0;
};

} // namespace corvane
