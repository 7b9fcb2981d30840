// A workstation on a generated union, with nobody in front of it.
#pragma once

#include "support/workstation_test.h"

namespace quorvane::bench {

// Answers every prompt with OK, and writes what is previewed or printed to a PDF.
class AgreeingDesktop : public Desktop {
 public:
  // The guard of a command would swallow an exception, so a failure message is kept until this is called.
  static void ThrowShownFailure();

  void Inform(QWidget*, const QString& message, const QString& detail = {}) override;
  // A success names what it made in its detail, which is no failure.
  void InformDone(QWidget*, const QString& message, const QString&) override { last_message = message; }
  bool Confirm(QWidget*, const QString&) override { return true; }
  bool ConfirmRisk(QWidget*, const QString&) override { return true; }
  QString ChooseFileToOpen(QWidget*, const QString&, const QString&) override { return chosen_path; }
  QString ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&,
                           const QString&) override {
    return chosen_path;
  }
  QString ChooseFolder(QWidget*, const QString&, const QString&) override { return chosen_path; }
  void ShowModal(QDialog& window) override;
  void Preview(QWidget* parent, const PagedDocument& document) override { Print(parent, document); }
  void Print(QWidget*, const PagedDocument& document) override;
  bool OpenFile(const QString&) override { return true; }

  // The answer of every file dialog.
  QString chosen_path;
  // What is done in a modal window, once it is painted and before it is closed.
  std::function<void(QDialog&)> use_modal;
  // A refusal is a plain message too. A case that could be refused looks here for its success message.
  QString last_message;

 private:
  QTemporaryDir prints_;
};

// Logged in as the administrator. With no members, the database is only set up.
struct Site {
  Site(Engine engine, int members);

  QTemporaryDir home;
  TestDatabase database;
  TestClock clock;
  AgreeingDesktop desktop;
  Workstation station{ProgramFolder(home.path()), desktop, clock};
};

inline AgreeingDesktop& DesktopOf(Workstation& station) { return dynamic_cast<AgreeingDesktop&>(station.Ui); }

}  // namespace quorvane::bench
