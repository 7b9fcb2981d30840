/*
 * Joins an edit box to a calendar that is built anew each time it opens. A day chosen there goes
 * through Pick, which writes the text and then emits Picked; typing changes the text without that
 * signal. One event filter serves both the edit box and the popup and tells them apart by the
 * watched object.
 */
#include "common/date_box.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

#include "common/form_field.h"
#include "common/layout.h"
#include "common/number_keys.h"
#include "platform/dates.h"

namespace quorvane {

// The clock is held by reference and must outlive the box.
DateBox::DateBox(const QString& name, const Clock& clock)
    : clock_(clock),
      edit_(Named("编辑框_" + name, new QLineEdit)),
      figures_(new NumberKeys({}, false, edit_)) {
  setObjectName("日期框_" + name);
  setLayout(Across({edit_}));
  layout()->setContentsMargins({});
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance("2000年12月28日") + 40);

  calendar_action_ = edit_->addAction(QIcon::fromTheme("view-calendar"), QLineEdit::TrailingPosition);
  calendar_action_->setToolTip("选择日期");
  connect(calendar_action_, &QAction::triggered, this, &DateBox::ShowCalendar);
  edit_->installEventFilter(this);
  // Needs calendar_action_, so it comes after the action is made.
  OfferCalendar(true);
}

QDate DateBox::Date(const QString& label) const {
  return TypedValue(edit_->text(), FieldType::kDate, label).Date();
}

void DateBox::Pick(QDate day) {
  edit_->setText(DateText(day));
  // Emitted after the text is set, so a handler that reads the box finds the new day; clearing
  // emits it too, with an invalid date.
  Q_EMIT Picked(day);
}

void DateBox::OfferCalendar(bool offered) {
  calendar_action_->setVisible(offered);
  // Without its calendar the box may hold any text, which keeps its full-width figures.
  edit_->setValidator(offered ? figures_ : nullptr);
}

void DateBox::ShowCalendar() {
  auto* popup = new QMenu(this);
  // The menu deletes itself on closing, and the calendar and buttons inside go with it.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  const auto pick = [this, popup](QDate day) {
    Pick(day);
    popup->close();
  };

  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setDateRange({1900, 1, 1}, {2999, 12, 31});
  // A text that gives no date opens the calendar on today.
  calendar->setSelectedDate(ParseDate(edit_->text()).value_or(clock_.Today()));
  auto* today = new QPushButton("今天");
  auto* none = new QPushButton("清除");
  connect(calendar, &QCalendarWidget::clicked, this, pick);
  // Covers Enter on a day, which clicked does not report.
  connect(calendar, &QCalendarWidget::activated, this, pick);
  connect(today, &QPushButton::clicked, this, [this, pick] { pick(clock_.Today()); });
  connect(none, &QPushButton::clicked, this, [pick] { pick({}); });

  auto* content = new QWidgetAction(popup);
  content->setDefaultWidget(Pane(Down({calendar, Across({today, Stretch(), none})})));
  popup->addAction(content);
  popup->installEventFilter(this);
  // Returns at once, unlike exec(), so the calendar can take the focus next and the arrow keys
  // move through its days.
  popup->popup(mapToGlobal(rect().bottomLeft()));
  calendar->setFocus();
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
  // Zero stands for an event that is no key press and matches none of the keys tested below.
  const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
  if (watched != edit_) {
    // Enter reaches the popup only when the calendar left it, as the year box does once a year is typed.
    // The popup would close on it, and the typed year be lost with nothing picked; the days take it.
    auto* calendar = watched->findChild<QCalendarWidget*>();
    if (!calendar || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    calendar->setFocus();
    return true;
  }
  const bool down = key == Qt::Key_Down;
  // In a box that can be typed in, a click only places the cursor; there the Down key or the
  // button opens the calendar.
  const bool click = event->type() == QEvent::MouseButtonRelease && edit_->isReadOnly();
  if ((down || click) && isEnabled() && calendar_action_->isVisible()) ShowCalendar();
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
