#pragma once
#include <QString>

// Makes sure the folder exists. Only a newly created folder is marked hidden
// (on Windows; elsewhere a folder has no hidden attribute). A failure is
// logged as "创建隐藏文件夹失败: <error>".
void create_hidden_folder(const QString& path);

namespace platform {
void markHidden(const QString& path); // per-OS; the result is not examined
}
