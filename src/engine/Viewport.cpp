/*
 * Takes the smaller of the two axis ratios as the scale: a 2400 x 1080 window gives 1 and a stage
 * 2400 wide.
 */
#include "engine/Viewport.h"

void Viewport::fit(QSizeF windowSize, double devicePixelRatio)
{
    // An empty size would make the scale 0, and `width` and `height` divide by it.
    if (windowSize.isEmpty())
        return;
    windowSize_ = windowSize;
    devicePixelRatio_ = devicePixelRatio;
    emit changed();
}

double Viewport::scale() const
{
    return std::min(windowSize_.width() / kDesignSize.width(), windowSize_.height() / kDesignSize.height());
}
