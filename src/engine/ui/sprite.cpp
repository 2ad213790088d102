#include "engine/ui/sprite.h"

#include "engine/core/log.h"
#include "engine/ui/detail/qt_values.h"
#include "engine/ui/detail/sprite_source.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QRunnable>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace corvane {
namespace {

constexpr std::string_view kExtensions[] = {".svg", ".png", ".jpg"};
constexpr int kLongestDownloadedSide = 4096;

/// A length of the root element in whole pixels, cut as the renderer cuts it: a number, or one with "px" after it.
std::optional<int> PlainPixels(QStringView length) {
    static const QRegularExpression plain{R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*(?:px)?\s*$)"};
    const QRegularExpressionMatch match = plain.match(length.toString());
    const int pixels = match.hasMatch() ? static_cast<int>(match.capturedView(1).toDouble()) : 0;
    return pixels > 0 ? std::optional{pixels} : std::nullopt;
}

/// The size of a view box ("x y width height", by blanks or commas), rounded as the renderer rounds it.
std::optional<QSize> BoxSize(QStringView box) {
    static const QRegularExpression between{R"([\s,]+)"};
    const QStringList numbers = box.toString().trimmed().split(between);
    if (numbers.size() != 4)
        return std::nullopt;
    bool widthRead = false;
    bool heightRead = false;
    const double width = numbers[2].toDouble(&widthRead);
    const double height = numbers[3].toDouble(&heightRead);
    // What the renderer reads otherwise (no number, too large to round, too small to keep) is left to it.
    constexpr double kLargest = std::numeric_limits<int>::max();
    if (!widthRead || !heightRead || !(width > 0 && width < kLargest) || !(height > 0 && height < kLargest))
        return std::nullopt;
    const QSize size = QSizeF{width, height}.toSize();
    return size.isEmpty() ? std::nullopt : std::optional{size};
}

/// A picture's own size as its root element gives it in pixels, read without parsing the rest of the file, which
/// the renderer would do to tell it: its width and height in plain pixels, or where it gives neither, its view box.
/// Nothing where the root says it otherwise (units, percentages, one length without the other).
std::optional<QSize> SvgRootSize(const QString& file) {
    QFile source{file};
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader reader{&source};
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement() || reader.name() != u"svg")
        return std::nullopt;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute("width") && !attributes.hasAttribute("height"))
        return BoxSize(attributes.value("viewBox"));
    const std::optional<int> width = PlainPixels(attributes.value("width"));
    const std::optional<int> height = PlainPixels(attributes.value("height"));
    if (!width || !height)
        return std::nullopt;
    return QSize{*width, *height};
}

SpritePtr MakeSprite(Sprite::Source source) {
    static quint64 lastId = 0;
    source.id = ++lastId;
    return std::make_shared<const Sprite>(std::make_unique<Sprite::Source>(std::move(source)));
}

} // namespace

/// A picture's file being read on a worker. A painter that needs it before a worker has begun takes the task over.
class PictureReading final : public QRunnable {
public:
    explicit PictureReading(QString file) : file_{std::move(file)} { setAutoDelete(false); }

    void run() override {
        QImage read{file_};
        const std::lock_guard lock{mutex_};
        image_ = read.isNull() ? read : read.convertedTo(QImage::Format_ARGB32_Premultiplied);
        isDone_ = true;
        done_.notify_all();
    }

    /// The picture, once read; whoever asks first runs the task itself if no worker has begun it.
    QImage Take() {
        if (QThreadPool::globalInstance()->tryTake(this))
            run();
        std::unique_lock lock{mutex_};
        done_.wait(lock, [this] { return isDone_; });
        return image_;
    }

    /// Whether a worker still holds it; a task not begun is taken back.
    bool isBusy() {
        if (QThreadPool::globalInstance()->tryTake(this))
            return false;
        const std::lock_guard lock{mutex_};
        return !isDone_;
    }

private:
    QString file_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool isDone_ = false;
    QImage image_;
};

namespace {

/// Readings that a worker may still hold, which must outlive it.
std::vector<std::shared_ptr<PictureReading>>& Readings() {
    static std::vector<std::shared_ptr<PictureReading>> readings;
    return readings;
}

/// The sources that were given a reading since the last frame's painting. Only files are read ahead, whose sprites
/// `Load` keeps for the whole run.
std::vector<const Sprite::Source*>& Reading() {
    static std::vector<const Sprite::Source*> sources;
    return sources;
}

} // namespace

void Sprite::Source::ReadAhead() const {
    if (isVector() || file.isEmpty() || readAhead || !QThreadPool::globalInstance())
        return;
    readAhead = std::make_shared<PictureReading>(file);
    Readings().push_back(readAhead);
    Reading().push_back(this);
    QThreadPool::globalInstance()->start(readAhead.get());
}

void Sprite::Source::ForgetReadAhead() {
    for (const Source* source : std::exchange(Reading(), {}))
        source->readAhead.reset();
    // Each holds a whole picture, whose pages the system takes back in about a tenth of a millisecond: a worker lets
    // go of them, as nothing waits for that.
    auto done = std::make_shared<std::vector<std::shared_ptr<PictureReading>>>();
    std::vector<std::shared_ptr<PictureReading>>& readings = Readings();
    const auto finished = std::ranges::partition(readings, [](const std::shared_ptr<PictureReading>& reading) {
        return reading.use_count() != 1 || reading->isBusy();
    });
    std::ranges::move(finished, std::back_inserter(*done));
    readings.erase(finished.begin(), finished.end());
    if (QThreadPool* pool = QThreadPool::globalInstance(); pool && !done->empty())
        pool->start([done] { done->clear(); });
}

QSize Sprite::Source::size() const {
    if (knownSize.isValid())
        return knownSize;
    if (!isVector())
        knownSize = QImageReader{file}.size();
    else if (const std::optional<QSize> root = SvgRootSize(file))
        knownSize = *root;
    else
        knownSize = QSvgRenderer{file}.defaultSize();
    knownSize = knownSize.expandedTo({0, 0});
    return knownSize;
}

QImage Sprite::Source::Render(QSize pixels) const {
    QImage image{pixels, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    if (isVector()) {
        QPainter painter{&image};
        QSvgRenderer{file}.render(&painter);
        return image;
    }
    const QImage whole = readAhead ? readAhead->Take() : file.isEmpty() ? downloaded : QImage{file};
    if (whole.isNull()) {
        Log::Warning("the sprite \"{}\" cannot be read", path);
        return image;
    }
    return whole.convertedTo(image.format()).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Sprite::Sprite(std::unique_ptr<Source> source) : source_{std::move(source)} {}

Sprite::~Sprite() = default;

SpritePtr Sprite::Load(std::string_view path, Need need) {
    static std::map<std::string, SpritePtr, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    for (const std::string_view extension : kExtensions) {
        if (const auto file = Resources::Find(path, extension, Need::Optional))
            return loaded[file->path] = MakeSprite({.path = file->path, .file = ToQt(file->location)});
    }
    Resources::ReportMissing("sprite", path, need);
    return nullptr;
}

SpritePtr Sprite::FromBytes(std::string_view bytes) {
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    // An SVG could name other files, so only plain pictures are taken from outside.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "png" && format != "jpeg" && format != "gif")
        return nullptr;
    QImageReader reader{&buffer, format};
    if (std::max(reader.size().width(), reader.size().height()) > kLongestDownloadedSide)
        return nullptr;
    const QImage image = reader.read();
    return image.isNull() ? nullptr : MakeSprite({.downloaded = image, .knownSize = image.size()});
}

const std::string& Sprite::path() const {
    return source_->path;
}

std::string Sprite::name() const {
    return path().substr(path().rfind('/') + 1);
}

Vec2 Sprite::size() const {
    return {source_->size().width(), source_->size().height()};
}

} // namespace corvane
