#pragma once

#include "engine/core/data.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace corvane {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

QVariant ToVariant(const Data& value);
/// An item becomes its name, and a colour a list of four channels.
Data ToData(const QVariant& value);

} // namespace corvane
