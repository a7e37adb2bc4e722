#pragma once
// Internal to the draw engine: which file a draw takes its candidates from,
// and the candidates themselves.
#include "DrawEngine.h"

namespace drawsource {

struct Source {
    DrawResult::Status status = DrawResult::Unusable; // Drawn: `path` is the file to read
    QString path;
    bool numberMode = false;
    bool groupNames = false;
    QString error;
};

// Reads the mode rule (logging "加载设置时出错: <error>, 使用默认显示仅学号显示"
// when the Settings document cannot be read) unless the class is unusable.
Source resolve(DrawPage page, const DrawSelection& selection);

// The source's lines; a read failure is logged.
roster::Lines readLines(const Source& source);

// Drawn with the eligible entries as `entries`, or why there are none.
DrawResult candidates(DrawPage page, const Source& source);

} // namespace drawsource
