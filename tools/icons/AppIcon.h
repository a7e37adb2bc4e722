#pragma once
// The application icon: a person and a die on a rounded accent square.
#include <QImage>

QImage drawAppIcon(int size);
