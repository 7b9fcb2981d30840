/*
 * Keeps the search of the last accepted button and turns it into SQL conditions. A button calls
 * Start(), which checks the boxes that its mode needs, stores the search and then runs the
 * callback. Current() adds the columns that the combos show at that moment; the stored search by
 * itself names none.
 */
#include "common/search_bar.h"

#include "common/form_field.h"

namespace quorvane {

Sql Search::KeywordCondition(const Table& table) const {
  return HasKeyword() ? Contains(table[field], keyword) : Sql();
}

Sql Search::DateCondition(const Table& table) const {
  return HasDates() ? WithinDays(table[date_field], start, end) : Sql();
}

// The button handlers keep `this`, so the bar must stay at its address as long as its controls can
// fire.
SearchBar::SearchBar(Window& window, SearchBarOptions options, Action searched)
    : options_(std::move(options)),
      searched_(std::move(searched)),
      field_(new ComboBox("组合框_查询字段", options_.fields, options_.initial_field)),
      keyword_(Named("编辑框_关键词", new QLineEdit)),
      start_(new DateBox("起始日期", window.Station().Time)),
      end_(new DateBox("终止日期", window.Station().Time)) {
  const auto button = [&](const Caption& caption, SearchMode mode) {
    return window.Button(caption.name, caption.text, [this, mode] { Start(mode); });
  };
  window.On(keyword_, &QLineEdit::returnPressed, [this] { Start(SearchMode::kKeyword); });
  keyword_->setClearButtonEnabled(true);
  keyword_->setMinimumWidth(110);
  keyword_row_ = Across({Label(options_.field_label), field_, Label(options_.keyword_label), Grow(keyword_),
                         button(options_.keyword_button, SearchMode::kKeyword)});

  date_row_ = Across({Label(options_.start_label), Grow(start_), Label(options_.end_label), Grow(end_),
                      button(options_.dates_button, SearchMode::kDateRange),
                      button(options_.both_button, SearchMode::kKeywordAndDates),
                      button(options_.clear_button, SearchMode::kAll)});
  // Without the combo date_field_ stays null, and Current() falls back on initial_date_field.
  if (!options_.date_fields.isEmpty()) {
    date_field_ = new ComboBox(options_.date_combo.name, options_.date_fields, options_.initial_date_field);
    date_row_->insertWidget(0, Label(options_.date_combo.text));
    date_row_->insertWidget(1, date_field_);
  }
}

Search SearchBar::Current() const {
  Search search = search_;
  search.field = field_->currentText();
  search.date_field = date_field_ ? date_field_->currentText() : options_.initial_date_field;
  // This can refuse as well, for instance when a box was emptied after the search.
  if (options_.dates_read_anew && search.HasDates()) ReadDates(search);
  return search;
}

void SearchBar::Start(SearchMode mode) {
  Search search{.mode = mode};
  const bool both = mode == SearchMode::kKeywordAndDates;
  if (search.HasKeyword()) {
    search.keyword = keyword_->text();
    RefuseIf(IsBlank(search.keyword), both ? options_.both_keyword_missing : options_.keyword_missing);
  }
  if (search.HasDates()) ReadDates(search);
  // Stored only after every check, so a refused button leaves the former search in force; and
  // before the callback, which would otherwise get the former one from Current().
  search_ = search;
  searched_();
}

void SearchBar::ReadDates(Search& search) const {
  // The search's mode must be set by now, since it picks the wording.
  const QString& missing = search.HasKeyword() ? options_.both_dates_missing : options_.dates_missing;
  RefuseIf(start_->IsEmpty() || end_->IsEmpty(), missing);
  search.start = start_->Date(options_.start_label);
  search.end = end_->Date(options_.end_label);
  RefuseIf(!search.start.isValid() || !search.end.isValid(), missing);
}

}  // namespace quorvane
