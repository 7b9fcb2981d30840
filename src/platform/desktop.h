// The seam through which the program waits for the user or hands something to another program.
#pragma once

#include <QString>

#include "platform/report/paged_document.h"

class QDialog;
class QWidget;

namespace quorvane {

// This class is the real desktop; a test puts a scripted one in its place.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A message with a detail tells of a failure.
  virtual void Inform(QWidget* parent, const QString& message, const QString& detail = {});
  // A success whose detail names what it made, such as the file written.
  virtual void InformDone(QWidget* parent, const QString& message, const QString& detail);
  // True on OK.
  virtual bool Confirm(QWidget* parent, const QString& question);
  // True on OK, for a question whose OK cannot be undone: Cancel is the default and has the focus, so that
  // an Enter pressed out of habit changes nothing.
  virtual bool ConfirmRisk(QWidget* parent, const QString& question);

  // These three give an empty text when the user cancels. Filters are Qt's: "JPG图片 (*.jpg);;…".
  virtual QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);
  // Opens in the folder where the user saved last, or else in his home folder; the proposed name loses what
  // a file name cannot hold.
  virtual QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& default_suffix, const QString& proposed_name = {});
  virtual QString ChooseFolder(QWidget* parent, const QString& title, const QString& start);

  // Returns when the window has closed.
  virtual void ShowModal(QDialog& window);

  virtual void Preview(QWidget* parent, const PagedDocument& document);
  // Lets the user choose a printer, and prints.
  virtual void Print(QWidget* parent, const PagedDocument& document);

  // False when no program opens the file.
  virtual bool OpenFile(const QString& path);

 private:
  QString last_save_folder_;
};

}  // namespace quorvane
