// An edit box for a date, with a calendar behind its button.
#pragma once

#include <QDate>
#include <QLineEdit>

#include "platform/clock.h"

namespace quorvane {

// Named 日期框_<name>, around the edit box 编辑框_<name>.
class DateBox : public QWidget {
  Q_OBJECT

 public:
  DateBox(const QString& name, const Clock& clock);

  QLineEdit* Edit() const { return edit_; }
  bool IsEmpty() const { return edit_->text().trimmed().isEmpty(); }
  // Invalid for an empty box. A text that is no date is refused in the name of `label`.
  QDate Date(const QString& label) const;

  // What choosing a day in the calendar does; an invalid date empties the box.
  void Pick(QDate day);
  void ShowCalendar();
  // Without its calendar it is a plain edit box.
  void OfferCalendar(bool offered);

 Q_SIGNALS:
  void Picked(QDate day);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Clock& clock_;
  QLineEdit* edit_;
  QValidator* figures_;
  QAction* calendar_action_;
};

}  // namespace quorvane
