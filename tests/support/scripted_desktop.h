// A desktop on which a test plays the user: it queues the prompts it expects, and any other fails the test.
#pragma once

#include <QDialog>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <deque>
#include <functional>

#include "platform/desktop.h"

namespace quorvane {

// A document as another program reads it from our PDF.
struct PrintOut {
  static PrintOut Of(const PagedDocument& document);

  // The text of all pages without any white space, so that line breaks do not matter.
  QString Text() const;

  // Where a line of text or a picture lies on its page, in the units of the reading program.
  struct Placed {
    int page = 0;
    QRectF place;
    QString text;
  };
  // The texts that cover part of a picture, for each picture.
  QList<QStringList> TextsUnderPictures() const;

  QString title;
  QSizeF paper;
  // As laid out, one text a page.
  QStringList pages;
  int pictures = 0;
  QList<Placed> placed_texts;
  QList<Placed> placed_pictures;
  // A page's width and height in the units of the places.
  QSizeF page_extent;
};

// With QUORVANE_SNAPSHOTS naming a folder, saves a picture of the widget there. Every modal window and
// every print-out of a test goes there by itself, and a copy of every file that a test opens.
void Snapshot(QWidget& widget, const QString& name = {});

class ScriptedDesktop : public Desktop {
 public:
  ~ScriptedDesktop() override;

  void ExpectMessage(const QString& message);
  void ExpectQuestion(const QString& question, bool answer = true);
  // A question whose safe answer, Cancel, is its default.
  void ExpectRiskyQuestion(const QString& question, bool answer = true);
  // Any of the three file dialogs; an empty path cancels it.
  void ExpectFileDialog(const QString& path);
  // `use` works in the window, and queues what it expects there. A window that it leaves open is closed.
  void ExpectWindow(const QString& name, std::function<void(QDialog&)> use = {});
  void ExpectPreview(std::function<void(const PrintOut&)> check = {});
  // The document itself, to be shown as the preview shows it.
  void ExpectPreviewOf(std::function<void(const PagedDocument&)> check);
  void ExpectPrint(std::function<void(const PrintOut&)> check = {});
  void ExpectOpenedFile(std::function<void(const QString& path)> check = {}, bool opens = true);
  // The file goes to the real desktop, with the programs that the environment gives it.
  void ExpectFileOpenedByTheDesktop();

  // Fails the test for each prompt still queued, and forgets them.
  void RequireAllTaken();

  // The detail of the last message.
  const QString& LastDetail() const { return last_detail_; }
  // Whether the last message showed its detail beside its text, as a success does, and not behind a button.
  bool LastDetailShown() const { return last_detail_shown_; }
  // Whether the file dialog that came last shows a file of that name before the user picks another filter.
  bool FirstFilterShows(const QString& file_name) const;

  void Inform(QWidget* parent, const QString& message, const QString& detail = {}) override;
  void InformDone(QWidget* parent, const QString& message, const QString& detail) override;
  bool Confirm(QWidget* parent, const QString& question) override;
  bool ConfirmRisk(QWidget* parent, const QString& question) override;
  QString ChooseFileToOpen(QWidget*, const QString&, const QString& filter) override {
    last_filter_ = filter;
    return ChosenPath();
  }
  QString ChooseFileToSave(QWidget*, const QString&, const QString& filter, const QString&,
                           const QString&) override {
    last_filter_ = filter;
    return ChosenPath();
  }
  QString ChooseFolder(QWidget*, const QString&, const QString&) override { return ChosenPath(); }
  void ShowModal(QDialog& window) override;
  void Preview(QWidget*, const PagedDocument& document) override { Receive("preview", document); }
  void Print(QWidget*, const PagedDocument& document) override { Receive("print", document); }
  bool OpenFile(const QString& path) override;

 private:
  struct Step {
    QString prompt;
    bool answer = false;
    QString path;
    std::function<void(QDialog&)> use;
    std::function<void(const PrintOut&)> check_print;
    std::function<void(const PagedDocument&)> check_document;
    std::function<void(const QString&)> check_file;
    bool by_the_desktop = false;
  };

  Step Take(const QString& prompt, const QString& detail = {});
  QString ChosenPath() { return Take("file dialog").path; }
  void Receive(const QString& prompt, const PagedDocument& document);

  std::deque<Step> steps_;
  QString last_detail_;
  bool last_detail_shown_ = false;
  QString last_filter_;
};

}  // namespace quorvane
