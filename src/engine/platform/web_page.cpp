/*
 * Lets QTextDocument parse the HTML and walks its blocks from first to last. AddBlock gathers the
 * fragments of a block and closes a line wherever the link address changes, so one block can give
 * several lines, or none if it holds no text.
 */
#include "engine/platform/web_page.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace corvane {
namespace {

/// Qt's own document would read the local files that a page names as its pictures and styles.
class SealedDocument final : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void AddBlock(const QTextBlock& block, const QUrl& address, std::vector<WebPageLine>& lines) {
    using enum WebPageLine::Kind;
    QString text;
    QString target;
    const auto finishLine = [&] {
        // Qt puts this character where a picture stands. A run of only pictures and spaces ends up
        // empty and gives no line.
        text = text.remove(QChar::ObjectReplacementCharacter).trimmed();
        if (text.isEmpty())
            return;
        // Tested first, so a heading that is a link becomes a Link. A relative target is resolved
        // against the page's own address.
        if (!target.isEmpty())
            lines.push_back({Link, text.toStdString(), address.resolved(QUrl{target}).toEncoded().toStdString()});
        else if (block.blockFormat().headingLevel() > 0)
            lines.push_back({Heading, text.toStdString(), {}});
        else
            lines.push_back({Paragraph, (block.textList() ? "• " : "") + text.toStdString(), {}});
        text.clear();
    };
    for (auto run = block.begin(); !run.atEnd(); ++run) {
        if (const QString href = run.fragment().charFormat().anchorHref(); href != target) {
            // Must run before target changes, as it files the gathered text under the old one.
            // "See the rules now" with a link on "rules" gives the paragraph "See the", the link
            // "rules" and the paragraph "now".
            finishLine();
            target = href;
        }
        text += run.fragment().text();
    }
    // The last run has no change of link after it to close it.
    finishLine();
}

} // namespace

std::vector<WebPageLine> ReadWebPage(std::string_view html, std::string_view address) {
    SealedDocument document;
    document.setHtml(ToQString(html));
    const QUrl base{ToQString(address)};
    std::vector<WebPageLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        AddBlock(block, base, lines);
    return lines;
}

} // namespace corvane
