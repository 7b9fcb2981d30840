/*
 * Drives the helper programs of the tests over their standard input and output. An order is one
 * line of fields separated by tabs, and so is the answer. Child carries the lines, and
 * WorkstationProcess and ServerProcess give them their meaning. Each answer must be read before
 * the next is asked for, as nothing but the order ties it to its request.
 */
#include "processes.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

namespace quorvane {
namespace {

// What hangs is ended by the test's own time limit.
constexpr int kNoLimit = -1;

// On Unix the exit code after a crash is the number of the signal, so an abort or a segmentation
// fault does not pass for a kill.
bool WasKilled(const QProcess& process) {
  return process.exitStatus() == QProcess::CrashExit && process.exitCode() == SIGKILL;
}

}  // namespace

Child::Child(const QString& program, const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(program, arguments);
  if (!process_.waitForStarted(kNoLimit)) throw Failure(program + ": " + process_.errorString());
}

Child::~Child() {
  // Ends the child's input. The wait below has no limit, so the child has to finish by itself
  // after that.
  process_.closeWriteChannel();
  process_.waitForFinished(kNoLimit);
  EXPECT_TRUE(process_.exitCode() == 0 || WasKilled(process_)) << qPrintable(process_.program());
}

// Fields must hold no tab or newline, as these separate the fields and end the order.
void Child::Tell(const QStringList& fields) {
  process_.write(fields.join(u'\t').toUtf8() + '\n');
  process_.waitForBytesWritten(kNoLimit);
}

// Waits for a whole line, and gives an empty list if the child was killed before it wrote one. Any
// other end without an answer is a Failure.
QStringList Child::Answer() {
  while (!process_.canReadLine() && process_.waitForReadyRead(kNoLimit)) continue;
  // Empty fields are kept: "done", a number and two empty texts still make four fields.
  if (process_.canReadLine()) return QString(process_.readLine()).chopped(1).split(u'\t');
  process_.waitForFinished(kNoLimit);
  if (!WasKilled(process_)) throw Failure(process_.program() + " has ended without an answer.");
  return {};
}

WorkstationProcess::WorkstationProcess(const Workstation& like)
    : child_(QUORVANE_TEST_WORKSTATION,
             {like.Folder.Path(), like.Settings.ServerAddress, like.Settings.DatabaseUserName,
              like.Settings.DatabasePassword, like.Settings.DatabaseName}) {}

void WorkstationProcess::Prepare(const QStringList& job) {
  child_.Tell(job);
  child_.Answer();
}

// The fault travels as its number, so both programs must be built with the same WriteFault.
void WorkstationProcess::BeginSave(WriteFault fault, int nth) {
  child_.Tell({"save", QString::number(static_cast<int>(fault)), QString::number(nth)});
}

Outcome WorkstationProcess::EndSave() {
  const QStringList seen = child_.Answer();
  if (seen.isEmpty()) return {.killed = true};
  return {.done = seen[0] == "done", .number = seen[1], .message = seen[2], .detail = seen[3]};
}

Outcome WorkstationProcess::Save(WriteFault fault, int nth) {
  BeginSave(fault, nth);
  return EndSave();
}

ServerProcess::ServerProcess() {
  const QStringList login = child_.Answer();
  settings_ = {login.value(0), login.value(1), login.value(2)};
  log_ = login.value(3);
}

// Counts over the whole log, so a caller interested in one step has to compare two counts.
int ServerProcess::RefusedLogins() const {
  // The server logs by another process, which is given a moment.
  QThread::msleep(300);
  QFile log(log_);
  if (!log.open(QIODevice::ReadOnly)) throw Failure(log_ + ": " + log.errorString());
  return static_cast<int>(log.readAll().count("FATAL:  password authentication failed"));
}

void ServerProcess::Order(const QString& order) {
  child_.Tell({order});
  child_.Answer();
}

void AwaitSessions(const ConnectionSettings& settings, int count, const Sql& condition) {
  SqlConnection server;
  // Connects to another database than the one watched, so that this session is not counted itself.
  server.OpenServer(
      {ServerAddress::Parse(settings.ServerAddress), settings.DatabaseUserName, settings.DatabasePassword},
      "postgres");
  const Query sessions = {
      Sql("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ? AND ", {settings.DatabaseName}) +
          condition,
      {{"数量", FieldType::kInteger}}};
  for (const QDeadlineTimer patience(std::chrono::minutes(1));
       server.ReadValue(sessions).Integer() != count;) {
    if (patience.hasExpired()) throw Failure("Waited in vain for the sessions with " + condition.text);
    QThread::msleep(10);
  }
}

}  // namespace quorvane
