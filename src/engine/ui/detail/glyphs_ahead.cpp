#include "engine/ui/detail/glyphs_ahead.h"

#include "engine/core/log.h"
#include "engine/ui/translator.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>

namespace corvane {
namespace {

/// Wrapped in the rehearsal's width, so that no line reaches into the window.
constexpr const char* kGlyphsText = "import QtQuick\n"
                                    "Text { width: parent ? parent.width : 0; wrapMode: Text.WrapAnywhere; "
                                    "textFormat: Text.PlainText }\n";
/// About as many as a Latin alphabet's language has: drawing a glyph for the first time takes some tens of
/// microseconds, so a language of many characters spreads its faces over several frames.
constexpr std::size_t kCharactersAFrame = 128;

/// Qt keeps a face's glyphs by its file, weight and slant, at one size that it scales to each; texts that differ
/// only in size, spacing, case or lines share them (a text in capitals only shows fewer of them).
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

/// Each character that draws, and each that is no letter again between capitals and between figures: a face may draw
/// such a one otherwise there, as a dash or a bracket at the height of capitals, or a cross between two numbers.
QString Sample(std::u32string_view characters) {
    QString sample;
    QString contexts;
    for (const char32_t character : characters) {
        const QChar::Category category = QChar::category(character);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        const QString one = QString::fromUcs4(&character, 1);
        sample += one;
        if (!QChar::isLetter(character) && !QChar::isSpace(character))
            contexts += QStringLiteral(" H") + one + QStringLiteral("H 1") + one + QLatin1Char('1');
    }
    return sample + contexts;
}

/// The language's characters in shares of a frame's, with one that every text may show though no text is written in
/// it: the dots of a text cut short.
std::vector<QString> Parts(std::u32string characters) {
    if (characters.find(U'\u2026') == std::u32string::npos)
        characters += U'\u2026';
    std::vector<QString> parts;
    for (std::size_t start = 0; start < characters.size(); start += kCharactersAFrame)
        parts.push_back(Sample(std::u32string_view{characters}.substr(start, kCharactersAFrame)));
    return parts;
}

/// The mask of a password, which only a field shows: a face that lacks it loads a fallback face to draw it.
QString MaskSample() {
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return {};
    const auto mask = static_cast<char32_t>(application->styleHints()->passwordMaskCharacter().unicode());
    return Sample(std::u32string_view{&mask, 1});
}

} // namespace

GlyphsAhead::GlyphsAhead(QQmlEngine& engine) : engine_{&engine} {}

GlyphsAhead::~GlyphsAhead() {
    EndFrame();
}

void GlyphsAhead::Note(const QQuickItem& tree) {
    const bool isField = tree.inherits("QQuickTextInput");
    if (isField || tree.inherits("QQuickText") || tree.inherits("QQuickTextEdit")) {
        const QFont font = tree.property("font").value<QFont>();
        const QString key = FaceKey(font);
        if (faces_.insert(key).second) {
            allFaces_.push_back(font);
            Wait(font);
        }
        if (isField && maskedFaces_.insert(key).second) {
            fieldFaces_.push_back(font);
            WaitForMask(font);
        }
    }
    for (const QQuickItem* child : tree.childItems())
        Note(*child);
}

void GlyphsAhead::Wait(const QFont& face) {
    // Its first share is drawn first.
    for (std::size_t part = parts_.size(); part-- > 0;)
        waiting_.push_back({face, part});
}

void GlyphsAhead::WaitForMask(const QFont& face) {
    // Last, after the shares of every face.
    waiting_.insert(waiting_.begin(), {face, kMaskPart});
}

void GlyphsAhead::Prepare(QQuickItem& rehearsal) {
    if (const std::u32string& characters = Translator::characters(); characters != drawnCharacters_) {
        // After a change of language every face is drawn again.
        drawnCharacters_ = characters;
        parts_ = Parts(characters);
        mask_ = MaskSample();
        waiting_.clear();
        for (const QFont& face : allFaces_)
            Wait(face);
        for (const QFont& face : fieldFaces_)
            WaitForMask(face);
    }
    if (waiting_.empty() || isBroken_)
        return;
    if (!glyphs_) {
        glyphs_ = std::make_unique<QQmlComponent>(engine_);
        glyphs_->setData(kGlyphsText, {});
    }
    auto* text = qobject_cast<QQuickItem*>(glyphs_->create());
    if (!text) {
        Log::Warning("no text to draw glyphs ahead with: {}", glyphs_->errorString().toStdString());
        isBroken_ = true;
        return;
    }
    const Share share = waiting_.back();
    waiting_.pop_back();
    text->setParent(&rehearsal);
    text->setParentItem(&rehearsal);
    text->setProperty("font", share.face);
    if (share.part == kMaskPart) {
        text->setProperty("text", mask_);
    } else {
        text->setProperty("text", parts_[share.part]);
        if (share.part + 1 == parts_.size())
            ++drawnCount_;
    }
    drawn_.emplace_back(text);
}

void GlyphsAhead::EndFrame() {
    // Their glyphs stay in the faces' textures, for the texts that show them next.
    for (const QPointer<QQuickItem>& text : drawn_)
        delete text.data();
    drawn_.clear();
}

} // namespace corvane
