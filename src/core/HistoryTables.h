#pragma once
// The data of the history view: the whole-class statistics table and one
// student's draw records, built from the roster, member lists and history
// file on every call, plus the student selector's contents. The page only
// presents them: it shows the error bar when `ok` is false (the failure line
// "读取学生名单文件失败: <error>" is already logged) and the success bar when
// there are rows.
#include <QString>
#include <QStringList>
#include <QVector>

namespace historytables {

extern const QString kAllStudents; // "全班同学"

struct Table {
    bool ok = true; // false: "读取学生名单文件失败" (error holds why), no rows
    QString error;
    QStringList headers;
    QVector<QStringList> rows; // cell texts, already zero-padded
};

QStringList wholeClassHeaders(); // 学号, 姓名, 所处小组, three section counts, 总计被点次数
QStringList recordHeaders(); // 时间, 抽取方式

// rosterChoiceLogSuffix: appended to the "加载设置时出错: <error>" line logged
// at the roster choice when the Settings document is missing (the settings
// window's page adds ", 使用默认显示仅学号记录历史").
Table wholeClass(const QString& cls, const QString& rosterChoiceLogSuffix = QString());
// Rows in file order (single, multi, group; oldest first); the page sorts
// them newest first.
Table studentRecords(const QString& cls, const QString& student);

// "重复抽取", "不重复抽取(直到软件重启)", "不重复抽取(直到抽完全部人)", or the text itself.
QString policyText(const QString& storedPolicy);

// Left-filled with zeros to `width` digits; never shortened.
QString zeroPadded(long long value, int width);
int digitCount(long long value);

// The student selector for a class: replaced by "全班同学" and the roster's
// lines (listing rule) when the roster exists; left as it is otherwise. A
// failure is logged as "加载学生名称失败: <error>".
struct StudentChoices {
    bool replace = false;
    QStringList items;
};
StudentChoices studentChoices(const QString& cls);

} // namespace historytables
