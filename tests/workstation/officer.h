// An officer at a workstation, who fills a window in and then saves it as often as he is told to.
#pragma once

#include "common/window.h"
#include "platform/database/encrypted_connection.h"
#include "support/workstation_test.h"

namespace quorvane {

class Officer : private Desktop {
 public:
  Officer(const QString& home, const ConnectionSettings& settings);

  // Opens the job's window and does everything but the last click.
  void Prepare(const QString& job, const QStringList& input);
  // Gives what he then sees: "done" or "undone", the number in the window, the message and its detail.
  QStringList Save();

 private:
  struct Ending {
    QString button;
    // A window that has no message of success locks the button instead.
    QString success;
    QString number_box;
  };

  // The inputs: a name.
  Ending AddMember(const QStringList& input);
  // A member's number, the first and the last month of this year, a remark.
  Ending RegisterDues(const QStringList& input);
  // A member's number, the training's content.
  Ending AddRecord(const QStringList& input);
  // The content of a training for all members.
  Ending AddBatch(const QStringList& input);
  // An amount.
  Ending BookIncome(const QStringList& input);
  // A member's number, the file for his first appointment.
  Ending Attach(const QStringList& input);
  // A folder.
  Ending BackUp(const QStringList& input);
  // A file.
  Ending Restore(const QStringList& input);
  // None.
  Ending TogglePreview(const QStringList& input);

  template <class Opened, class... Arguments>
  QWidget& Open(Arguments&&... arguments);

  void Inform(QWidget* parent, const QString& message, const QString& detail) override;
  void InformDone(QWidget* parent, const QString& message, const QString& detail) override {
    Inform(parent, message, detail);
  }
  bool Confirm(QWidget*, const QString&) override { return true; }
  bool ConfirmRisk(QWidget*, const QString&) override { return true; }
  QString ChooseFileToOpen(QWidget*, const QString&, const QString&) override { return chosen_file_; }

  TestClock clock_;
  Workstation station_;
  EncryptedConnection cash_book_;
  std::unique_ptr<Window> window_;
  Ending ending_;
  QString chosen_file_;
  QString message_;
  QString detail_;
};

}  // namespace quorvane
