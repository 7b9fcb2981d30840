// The other processes of a test: workstations, and a server of its own.
#pragma once

#include <QProcess>

#include "common/workstation.h"
#include "workstation/write_faults.h"

namespace quorvane {

// A program that reads and writes lines of fields, and ends with its input.
class Child {
 public:
  Child(const QString& program, const QStringList& arguments = {});
  ~Child();

  void Tell(const QStringList& fields);
  // Empty when the program was killed. Throws a Failure when it has ended in any other way.
  QStringList Answer();

 private:
  QProcess process_;
};

// What came of a click on a save button.
struct Outcome {
  bool killed = false;
  // The window showed the save as done.
  bool done = false;
  QString number;
  QString message;
  QString detail;
};

// The program of tests/workstation, whose officer.h lists the jobs.
class WorkstationProcess {
 public:
  // On the program folder and the database of `like`.
  explicit WorkstationProcess(const Workstation& like);

  void Prepare(const QStringList& job);
  void BeginSave(WriteFault fault = WriteFault::kNone, int nth = 0);
  Outcome EndSave();
  Outcome Save(WriteFault fault = WriteFault::kNone, int nth = 0);

 private:
  Child child_;
};

class ServerProcess {
 public:
  ServerProcess();

  const ConnectionSettings& Settings() const { return settings_; }
  // The logins that the server has refused since it was made.
  int RefusedLogins() const;
  // Without a word to its clients, as in a power cut.
  void Stop() { Order("stop"); }
  void Start() { Order("start"); }
  // The ordinary way, as a service restart, a reboot or an update of the server does: the server ends
  // every session with a word to its client, which the client reads only with the answer to its next
  // statement.
  void Restart() { Order("restart"); }

 private:
  void Order(const QString& order);

  Child child_{QUORVANE_TESTS_DIR "/faults/server.sh"};
  ConnectionSettings settings_;
  QString log_;
};

// Returns once the server lists that many sessions of that database for which the condition holds.
void AwaitSessions(const ConnectionSettings& settings, int count, const Sql& condition);

}  // namespace quorvane
