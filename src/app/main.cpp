// The entry: reads the command line and runs one workstation.

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "common/theme.h"

namespace quorvane::app {
namespace {

// Runs the program from the arguments to the exit code. The order matters: the application object
// comes before any widget, and the desktop, the clock and the workstation are declared before the
// window that uses them, so they outlive it.
int ProgramMain(int argc, char** argv) {
  // Read before there is a QApplication, so that --help and --version need no display.
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  const CommandLine command_line = ReadCommandLine(arguments);
  if (command_line.exit_code) {
    // A text that was asked for goes to the standard output, a complaint about the command line to
    // the error output.
    std::fputs(qPrintable(command_line.output), *command_line.exit_code == 0 ? stdout : stderr);
    return *command_line.exit_code;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName("quorvane");
  ApplyTheme(application);

  Desktop desktop;
  const Clock clock;
  // The default folder's path contains the application name, which must therefore be set before
  // this.
  const QString home = command_line.home.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                           : command_line.home;
  Workstation workstation(ProgramFolder(home), desktop, clock);

  bool logged_in = false;
  // Two ways of not starting are kept apart: a failure gives 1, while a start-up that ends without
  // a login gives 0.
  if (!Guard(
          desktop, nullptr, [&] { logged_in = StartUp(workstation, command_line.local); }, "程序无法启动！"))
    return 1;
  if (!logged_in) return 0;

  MainWindow window(workstation);
  window.show();
  return QApplication::exec();
}

}  // namespace
}  // namespace quorvane::app

int main(int argc, char** argv) { return quorvane::app::ProgramMain(argc, argv); }
