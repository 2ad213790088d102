#include "engine/ui/detail/glyphs_ahead.h"

#include "engine/core/log.h"
#include "engine/ui/translator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace corvane {
namespace {

/// Wrapped in the rehearsal's width, so that no line reaches into the window.
constexpr const char* kGlyphsText = "import QtQuick\n"
                                    "Text { width: parent ? parent.width : 0; wrapMode: Text.WrapAnywhere; "
                                    "textFormat: Text.PlainText }\n";

/// A face's glyphs are kept at one size and scaled to each, and spacing, case and lines only move or add to them.
QString FaceKey(QFont font) {
    constexpr int kAnySize = 1;
    font.setPixelSize(kAnySize);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setOverline(false);
    return font.key();
}

/// Each character, and each that is no letter again between capitals and between figures: a face may draw such a one
/// otherwise there, as a dash or a bracket at the height of capitals, or a cross between two numbers.
QString Sample(std::u32string_view characters) {
    QString sample = QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    for (const char32_t character : characters) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!QChar::isLetter(character) && !QChar::isSpace(character))
            sample += QStringLiteral(" H") + one + QStringLiteral("H 1") + one + QLatin1Char('1');
    }
    return sample;
}

} // namespace

GlyphsAhead::GlyphsAhead(QQmlEngine& engine) : engine_{&engine} {}

GlyphsAhead::~GlyphsAhead() {
    EndFrame();
}

void GlyphsAhead::Note(const QQuickItem& tree) {
    if ((tree.inherits("QQuickText") || tree.inherits("QQuickTextInput") || tree.inherits("QQuickTextEdit"))) {
        const QFont font = tree.property("font").value<QFont>();
        if (faces_.insert(FaceKey(font)).second) {
            allFaces_.push_back(font);
            waiting_.push_back(font);
        }
    }
    for (const QQuickItem* child : tree.childItems())
        Note(*child);
}

void GlyphsAhead::Prepare(QQuickItem& rehearsal) {
    if (const std::u32string& characters = Translator::characters(); characters != drawnCharacters_) {
        // After a change of language every face is drawn again.
        drawnCharacters_ = characters;
        sample_ = Sample(characters);
        waiting_ = allFaces_;
    }
    if (waiting_.empty())
        return;
    if (!glyphs_) {
        glyphs_ = std::make_unique<QQmlComponent>(engine_);
        glyphs_->setData(kGlyphsText, {});
    }
    auto* text = qobject_cast<QQuickItem*>(glyphs_->create());
    if (!text) {
        Log::Warning("no text to draw glyphs ahead with: {}", glyphs_->errorString().toStdString());
        waiting_.clear();
        return;
    }
    // One face a frame: drawing a face's glyphs for the first time takes a few milliseconds.
    text->setParent(&rehearsal);
    text->setParentItem(&rehearsal);
    text->setProperty("font", waiting_.back());
    text->setProperty("text", sample_);
    waiting_.pop_back();
    drawn_.emplace_back(text);
    ++drawnCount_;
}

void GlyphsAhead::EndFrame() {
    // Their glyphs stay in the faces' textures, for the texts that show them next.
    for (const QPointer<QQuickItem>& text : drawn_)
        delete text.data();
    drawn_.clear();
}

} // namespace corvane
