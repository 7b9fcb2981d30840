// One workstation as a process of its own, for the tests that need several or kill one.
//
// Arguments: the program folder and the four connection settings. Each line of input is answered by one line,
// and tabs part the fields of both:
//   JOB INPUT...      fills a window in (see officer.h)
//   save FAULT NTH    saves it under that fault (see write_faults.h)

#include <QApplication>

#include <iostream>

#include "common/theme.h"
#include "officer.h"
#include "support/offscreen.h"
#include "write_faults.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  UseOffscreenPlatform();
  QApplication application(argc, argv);
  ApplyTheme(application);
  const QStringList arguments = QApplication::arguments();
  Officer officer(arguments[1], {arguments[2], arguments[3], arguments[4], arguments[5]});

  for (std::string line; std::getline(std::cin, line);) {
    const QStringList order = QString::fromStdString(line).split(u'\t');
    QStringList answer = {"ready"};
    if (order[0] == "save") {
      ArmWriteFault(static_cast<WriteFault>(order[1].toInt()), order[2].toInt());
      answer = officer.Save();
      ArmWriteFault(WriteFault::kNone);
    } else {
      officer.Prepare(order[0], order.mid(1));
    }
    std::cout << answer.join(u'\t').toStdString() << std::endl;
  }
}
