#pragma once

#include "engine/ui/rect.h"

namespace corvane {

/// Arranges its shown children in sibling order: any named Row, Column, Grid or Flow, or their *Layout forms. Sizes
/// and positions are right whenever code reads them; nothing needs rebuilding.
class Layout final : public Widget {
public:
    void SetSpacing(float spacing);
    /// For a grid.
    void SetColumns(int columns);
};

} // namespace corvane
