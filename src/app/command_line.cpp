/*
 * Turns the argument list into either the options to start with or a text and an exit code to
 * finish with; the caller tells the two apart by whether `exit_code` is set.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

namespace quorvane::app {
namespace {

constexpr char kUsage[] = R"(用法：quorvane [选项]
工会会员、会费与财务管理。

  --home DIR   程序文件夹，存放设置、数据和报表模板；默认在用户的应用数据文件夹中
  --local      尚未设置数据库连接时，不再询问，直接把数据保存在这台电脑上
  --help       显示本说明
  --version    显示版本号
)";

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({{"home", {}, "DIR"}, {"local", ""}, {"help", ""}, {"version", ""}});
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    // The first argument is the program's own name, so `mid(1)` quotes back just what the user
    // typed after it.
    return {.exit_code = 2,
            .output = QString("无法识别的命令行：%1\n\n%2").arg(arguments.mid(1).join(u' '), kUsage)};
  }
  if (parser.isSet("help")) return {.exit_code = 0, .output = kUsage};
  if (parser.isSet("version")) return {.exit_code = 0, .output = "Quorvane " QUORVANE_VERSION "\n"};
  return {.home = parser.value("home"), .local = parser.isSet("local")};
}

}  // namespace quorvane::app
