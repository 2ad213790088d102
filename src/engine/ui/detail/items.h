#pragma once

#include "engine/core/event.h"
#include "engine/ui/sprite.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickItem>

// The types of the QML module "Engine", from which the kit is built.
namespace corvane {

void RegisterEngineTypes();

/// The attached property `Code`: what an item is to the C++ side.
class CodeAttached final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString widget MEMBER widget)
    Q_PROPERTY(QString component MEMBER component)
    Q_PROPERTY(QVariant fields MEMBER fields)
    Q_PROPERTY(QVariant components MEMBER components)
    Q_PROPERTY(QVariant extras MEMBER extras)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(bool blocksPointer MEMBER blocksPointer)
    Q_PROPERTY(bool coversWorld READ coversWorld WRITE SetCoversWorld)
    Q_PROPERTY(QStringList cellsAhead MEMBER cellsAhead)
    Q_PROPERTY(int cellsAheadCount MEMBER cellsAheadCount)
    Q_PROPERTY(QStringList popupsAhead MEMBER popupsAhead)
    QML_ATTACHED(CodeAttached)

public:
    using QObject::QObject;
    ~CodeAttached() override;

    static CodeAttached* qmlAttachedProperties(QObject* item) { return new CodeAttached{item}; }
    static const CodeAttached* Of(const QQuickItem& item);
    /// Whether a shown, wholly opaque item that says so lies over every pixel of the window, so that nothing of the 3D
    /// view under the widgets could be seen.
    static bool IsWorldCovered(const QQuickItem& root);

    /// The item is opaque wherever it lies.
    bool coversWorld() const;
    void SetCoversWorld(bool covers);

    QString widget;
    QString component;
    QVariant fields;
    QVariant components;
    /// The kit's own additions, left out where the program has no such class.
    QVariant extras;
    QString tag;
    bool blocksPointer = false;
    /// On a screen's root: the templates of the cells that its opening fills its lists with, which are made ahead with
    /// it. Its lists' prototypes are made ahead without saying so.
    QStringList cellsAhead;
    /// How many of each of them: about a screenful, unless the opening fills more.
    int cellsAheadCount = 8;
    /// On a screen's root: the templates of popups that it leads to, one of each made ahead with it, so that a popup
    /// opened soon after the screen itself is made ahead too. Named only where the popup is made once in a scene.
    QStringList popupsAhead;
};

/// The singleton `Ui`: translation, and whether anybody watches the animations.
class UiGlobal final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int language MEMBER language_ NOTIFY languageChanged)
    Q_PROPERTY(int extraFontSize READ extraFontSize NOTIFY languageChanged)
    Q_PROPERTY(bool animated MEMBER isAnimated_ CONSTANT)

public:
    UiGlobal();
    ~UiGlobal() override;

    /// `language` only makes the binding that calls this follow a change of language.
    Q_INVOKABLE QString text(int id, bool capitals, bool colorTags, int language) const;
    int extraFontSize() const;

signals:
    void languageChanged();

private:
    int language_ = 0;
    bool isAnimated_;
    HandlerId handler_;
};

/// An item that is painted on the processor at the window's resolution, and shares the texture with its likes.
class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(bool drawn MEMBER isDrawn_ NOTIFY drawnChanged)

public:
    RasterItem();
    ~RasterItem() override;

    /// Asks for the picture anew.
    void Repaint();
    /// Paints side by side, on worker threads, the new pictures that shown items will ask for in the coming
    /// synchronisation, so that a screen that opens with many of them does not paint them one after another.
    static void PaintAhead();

signals:
    void colorChanged();
    void drawnChanged();

protected:
    /// What to show. Equal keys mean equal pixels; without a key the target is filled with the colour.
    struct Picture {
        QRectF target;
        QRectF shownShare{0, 0, 1, 1};
        QSize pixels;
        QString key;
    };

    virtual Picture Describe(qreal pixelsPerUnit) const = 0;
    virtual QImage Paint(QSize pixels) const = 0;
    /// The alpha is applied when drawing, so that fading paints nothing anew.
    QColor opaqueColor() const { return QColor{color_.rgb()}; }

private:
    /// Names the texture of a picture; `Paint` may run on a worker thread and must only read the item.
    QString TextureKey(const Picture& picture) const;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QColor color_ = Qt::white;
    bool isDrawn_ = true;
    /// Asked for while hidden, which paints nothing until the item is shown.
    bool awaitsShowing_ = false;
};

/// A tinted, partly filled sprite.
class SpriteItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ path WRITE SetPath NOTIFY spriteChanged)
    Q_PROPERTY(bool solid MEMBER isSolid_ NOTIFY shapeChanged)
    Q_PROPERTY(bool keepsAspect MEMBER keepsAspect_ NOTIFY shapeChanged)
    Q_PROPERTY(bool crops MEMBER crops_ NOTIFY shapeChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY shapeChanged)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount_ NOTIFY fillAmountChanged)

public:
    enum Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
    Q_ENUM(Fill)

    SpriteItem();

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    QString path() const;
    void SetPath(const QString& path);
    /// Where the picture lies within the item; empty when it shows nothing.
    QRectF paintedArea() const;

signals:
    void spriteChanged();
    void shapeChanged();
    void fillAmountChanged();

private:
    Picture Describe(qreal pixelsPerUnit) const override;
    QImage Paint(QSize pixels) const override;
    QRectF spriteBounds() const;
    QRectF Filled(QRectF whole) const;
    int sweptDegrees() const;

    SpritePtr sprite_;
    bool isSolid_ = false;
    bool keepsAspect_ = true;
    bool crops_ = false;
    Fill fill_ = FromLeft;
    qreal fillAmount_ = 1;
};

/// The plate of a button, with two corners cut off.
class PlateItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor edge MEMBER edge_ NOTIFY shapeChanged)
    Q_PROPERTY(qreal cut MEMBER cut_ NOTIFY shapeChanged)

public:
    PlateItem();

signals:
    void shapeChanged();

private:
    Picture Describe(qreal pixelsPerUnit) const override;
    QImage Paint(QSize pixels) const override;

    QColor edge_ = Qt::transparent;
    qreal cut_ = 0;
};

/// Shows an OpenGL texture that the renderer drew.
class TextureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(bool drawn MEMBER isDrawn_ NOTIFY changed)

public:
    TextureItem();
    ~TextureItem() override;

    static const QList<TextureItem*>& all();
    /// Texture 0 shows nothing.
    void Show(unsigned texture, QSize pixels);

signals:
    void changed();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QColor color_ = Qt::white;
    bool isDrawn_ = true;
    unsigned texture_ = 0;
    QSize pixels_;
};

} // namespace corvane
