// A list of available names and an ordered list of chosen ones, and the moves between them.
#pragma once

#include <QListWidget>

#include "common/window.h"

namespace quorvane::members {

class ListPair {
 public:
  struct List {
    QString name;
    QString group_name;
    QString caption;
    // Takes the caption's place with the number of entries, as in "可选字段(3)". Empty where none is shown.
    QString counted_caption;
  };
  // What is selected once an entry has moved across.
  enum class Selects { kFirstOfBoth, kFirstAvailable, kNeighbour };

  ListPair(Window& window, const List& available, const List& chosen, Selects selects);
  ListPair(const ListPair&) = delete;
  ListPair& operator=(const ListPair&) = delete;

  QWidget* AvailableGroup() const { return available_.group; }
  QWidget* ChosenGroup() const { return chosen_.group; }
  QStringList Available() const { return available_.Items(); }
  QStringList Chosen() const { return chosen_.Items(); }

  // The chosen list shows its count only from ShowCounts() or the first move on.
  void Fill(const QStringList& available, const QStringList& chosen);
  void ShowCounts();

  void Choose() { MoveAcross(*available_.list, *chosen_.list); }
  void Drop() { MoveAcross(*chosen_.list, *available_.list); }
  void MoveChosenBy(int step);

 private:
  struct Side {
    explicit Side(const List& names);
    QStringList Items() const;
    void ShowCount() const;

    QListWidget* list;
    QGroupBox* group;
    QString counted_caption;
  };

  void MoveAcross(QListWidget& from, QListWidget& to);

  const Side available_;
  const Side chosen_;
  const Selects selects_;
  bool counts_chosen_ = false;
};

}  // namespace quorvane::members
