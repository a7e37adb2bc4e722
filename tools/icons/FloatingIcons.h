#pragma once
// The two icons of the floating panel, faded to `opacity` (0.1 ... 1.0)
// to match the panel's transparency setting. Both sit on the panel's dark
// grey background.
#include <QImage>

// The round draw button: a person with the "picked" sparkle.
QImage drawFloatingButtonIcon(int size, qreal opacity);

// The drag handle: an upright pill with two columns of grip dots, drawn
// in a square canvas because the panel shows it in a square icon slot.
QImage drawDragHandleIcon(int size, qreal opacity);
