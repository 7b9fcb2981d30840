// A job is cut at its first write, then at ever later ones, by a kill or by a full disk.

#include <QDirIterator>

#include "db/backup.h"
#include "db/finance_schema.h"
#include "finance/finance_file.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "processes.h"
#include "records/career/attachments.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kMembers = 300;

// The rows of each table and the content of each file, by name.
using Holdings = QMap<QString, QStringList>;

QStringList Differing(const Holdings& one, const Holdings& other) {
  QStringList names = one.keys() + other.keys();
  names.removeDuplicates();
  names.removeIf([&](const QString& name) { return one.value(name) == other.value(name); });
  return names;
}

int Later(int nth) { return nth + std::max(3, nth / 4); }

class CutWritesTest : public WorkstationTest {
 protected:
  CutWritesTest() {
    Transaction transaction(connection);
    for (int member = 1; member <= kMembers; ++member) AddMember(QString("HY%1").arg(member), "王芳");
    transaction.Commit();
    finance::CreateFinanceFile(station.Folder);
    CashBook().Execute(Insert(db::kFinanceEntries, {{"财务编号", "CW20260001"}, {"收入", 5000}}));
  }

  Connection& CashBook() {
    finance::OpenFinanceFile(cash_book_, station.Folder);
    return cash_book_;
  }

  // As the next start of the program finds them.
  Holdings Held() {
    Holdings held;
    const auto add = [&](Connection& holder, const QList<const Table*>& tables) {
      for (const Table* table : tables)
        held[table->Name()] = RowTexts(holder.Read(Select(*table).AllColumns()));
    };
    station.ConnectDatabase();
    add(connection, db::AllTables());
    add(CashBook(), db::FinanceTables());
    if (station.Settings.IsLocal())
      held["integrity"] = connection.Read({"PRAGMA integrity_check", {{""}}}).Texts();
    for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
      const QString name = QDir(home.path()).relativeFilePath(files.next());
      if (!name.contains(".db") && !name.contains(".mdb"))
        held[name] << QString::fromLatin1(ReadFile(files.filePath()));
    }
    return held;
  }

  // Backs up, and changes the first and the last tables. Gives what a restore must bring back.
  Holdings BackUpAndWorkOn() {
    Add(db::kAssistance, {{"记录编号", "BF1"}, {"会员编号", "HY1"}});
    db::WriteBackup(connection, backup, [](int) {});
    const Holdings backed_up = Held();
    connection.Execute(DeleteAll(db::kAssistance));
    connection.Execute(DeleteAll(db::kUsingUnit));
    AddMember("HY0", "李强");
    return backed_up;
  }

  // Kills one workstation after the other until the job has left a trace. The caller checks that it is whole.
  void KillUntilStored(const QStringList& job) {
    const Holdings before = Held();
    for (int nth = 1;; nth = Later(nth)) {
      // A restore needs the database to itself, and the server takes a moment to miss a client.
      station.MainConnection.Close();
      if (!station.Settings.IsLocal()) AwaitSessions(station.Settings, 0, "usesysid IS NOT NULL");
      WorkstationProcess desk(station);
      desk.Prepare(job);
      const Outcome outcome = desk.Save(WriteFault::kKill, nth);
      if (Held() == before && outcome.killed) continue;
      EXPECT_TRUE(outcome.killed || outcome.done) << qPrintable(outcome.message + outcome.detail);
      EXPECT_GT(nth, 1) << "The job was never cut.";
      return;
    }
  }

  // Saves in one window with ever more room, until it shows the save as done. Gives what has changed then.
  QStringList FillDiskUntilDone(const QStringList& job, const QString& failure) {
    const Holdings before = Held();
    WorkstationProcess desk(station);
    desk.Prepare(job);
    for (int nth = 1;; nth = Later(nth)) {
      station.MainConnection.Close();
      const Outcome outcome = desk.Save(WriteFault::kFullDisk, nth);
      const QStringList changed = Differing(before, Held());
      if (outcome.done) {
        EXPECT_GT(nth, 1) << "The disk was never full.";
        return changed;
      }
      EXPECT_EQ(outcome.message, failure);
      EXPECT_THAT(outcome.detail, testing::AnyOf(HasText("disk"), HasText("磁盘空间不足")));
      EXPECT_THAT(changed, testing::IsEmpty()) << "at write " << nth;
      if (HasFailure()) return changed;
    }
  }

  QStringList Incomes() {
    return RowTexts(CashBook().Read(Select(db::kFinanceEntries).Columns({"财务编号", "收入"})));
  }

  const QString backup = home.filePath("earlier.bak");

 private:
  EncryptedConnection cash_book_;
};

using KillTest = CutWritesTest;
QUORVANE_ON_BOTH_ENGINES(KillTest);

TEST_P(KillTest, ARegistrationIsWholeOrAbsent) {
  KillUntilStored({"dues", "HY1", "1", "12", "全年"});
  EXPECT_THAT(Stored(db::kDuesLedgers, {"总账编号", "合计金额"}), ElementsAre("ZZ202601|300"));
  EXPECT_EQ(Stored(db::kDuesMonths, {"总账编号", "实缴金额"}), QStringList(12, "ZZ202601|25"));
}

TEST_P(KillTest, ABatchIsWholeOrAbsent) {
  KillUntilStored({"batch", "消防演练"});
  EXPECT_EQ(Stored(db::kTraining, {"培训内容"}).count("消防演练"), kMembers);
}

TEST_P(KillTest, ARestoreIsWholeOrAbsent) {
  const Holdings backed_up = BackUpAndWorkOn();
  KillUntilStored({"restore", backup});
  EXPECT_THAT(Differing(Held(), backed_up), testing::IsEmpty());
}

// A server's disk is not this workstation's, and the cash book is a file whatever the engine.
using LocalFilesTest = CutWritesTest;
INSTANTIATE_TEST_SUITE_P(, LocalFilesTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

TEST_P(LocalFilesTest, ACashBookEntryIsWholeOrAbsentAfterAKill) {
  KillUntilStored({"income", "300"});
  EXPECT_THAT(Incomes(), ElementsAre("CW20260001|5000", "CW20260002|300"));
}

TEST_P(LocalFilesTest, AFullDiskLeavesTheDatabaseAndTheCashBookIntact) {
  EXPECT_THAT(FillDiskUntilDone({"dues", "HY1", "1", "12", "全年"}, kSaveFailed), SizeIs(2));
  EXPECT_THAT(Stored(db::kDuesMonths, {"缴费年月"}), SizeIs(12));

  EXPECT_THAT(FillDiskUntilDone({"income", "300"}, kSaveFailed), SizeIs(1));
  EXPECT_THAT(Incomes(), ElementsAre("CW20260001|5000", "CW20260002|300"));

  const Holdings backed_up = BackUpAndWorkOn();
  FillDiskUntilDone({"restore", backup}, "恢复失败！");
  EXPECT_THAT(Differing(Held(), backed_up), testing::IsEmpty());
}

TEST_P(LocalFilesTest, AFullDiskLeavesSettingsBackupsAndAttachmentsIntact) {
  station.SystemSettings().Set("previewmode", "isview", "0").Set("票据基础", "票据标题", "会费收据").Save();
  EXPECT_THAT(FillDiskUntilDone({"preview"}, kSaveFailed), ElementsAre("ini/sysdata.ini"));
  EXPECT_EQ(station.SystemSettings().Get("previewmode", "isview"), "1");
  EXPECT_EQ(station.SystemSettings().Get("票据基础", "票据标题"), "会费收据");

  db::WriteBackup(connection, backup, [](int) {});
  const QStringList written = FillDiskUntilDone({"backup", home.path()}, "数据备份失败！");
  ASSERT_THAT(written, SizeIs(1));
  EXPECT_TRUE(ReadFile(home.filePath(written[0])) == ReadFile(backup));

  const QString approval = home.filePath("批复.pdf");
  const QString attachment = records::AttachmentPath("ZW1", approval);
  records::CopyAttachment(station.Folder, backup, attachment);
  Add(db::kAppointments, {{"记录编号", "ZW1"}, {"会员编号", "HY1"}, {"批文附件", attachment}});
  ReplaceFile(approval, "corrected");
  EXPECT_THAT(FillDiskUntilDone({"attachment", "HY1", approval}, "上传失败！"),
              ElementsAre("data/rzfj/ZW1.pdf"));
  EXPECT_EQ(ReadFile(records::AttachmentFile(station.Folder, attachment)), "corrected");
}

}  // namespace
}  // namespace quorvane
