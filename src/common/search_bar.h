// The keyword and date search above a list, and the search that it last set.
#pragma once

#include "common/combo_box.h"
#include "common/date_box.h"
#include "common/window.h"

namespace quorvane {

enum class SearchMode { kAll, kKeyword, kDateRange, kKeywordAndDates };

// What a search button stored. It stays in force, whatever is typed afterwards, until another one is pressed.
struct Search {
  SearchMode mode = SearchMode::kAll;
  QString field;
  QString keyword;
  QString date_field;
  QDate start;
  QDate end;

  bool HasKeyword() const { return mode == SearchMode::kKeyword || mode == SearchMode::kKeywordAndDates; }
  bool HasDates() const { return mode == SearchMode::kDateRange || mode == SearchMode::kKeywordAndDates; }

  // Each is empty when the mode has no such part. The tables are those that hold the two fields.
  Sql KeywordCondition(const Table& table) const;
  Sql DateCondition(const Table& table) const;
};

struct Caption {
  QString name;
  QString text;
};

// The windows word their bars differently; the defaults are those of the record summaries.
struct SearchBarOptions {
  QStringList fields;
  QString initial_field;
  // Without any, the bar has no combo for the date column.
  QStringList date_fields;
  QString initial_date_field;

  QString field_label = "查询字段";
  QString keyword_label = "关键词";
  Caption date_combo = {"组合框_日期类别", "日期类别"};
  QString start_label = "起始日期：";
  QString end_label = "--终止日期：";
  Caption keyword_button = {"按钮_关键词查询", "关键词查询"};
  Caption dates_button = {"按钮_时段查询", "时段查询"};
  Caption both_button = {"按钮_时段和关键词组合查询", "时段和关键词组合查询"};
  Caption clear_button = {"按钮_清除查询", "清除查询模式"};
  QString keyword_missing = "请输入关键词";
  QString dates_missing = "请选择起始日期和终止日期！";
  // What the button for both says in their place.
  QString both_keyword_missing = keyword_missing;
  QString both_dates_missing = dates_missing;
  // The range is then what its boxes show at each query, not what they showed at the search.
  bool dates_read_anew = false;
};

// Makes the controls in two rows, which the window places. `searched` runs after each accepted button.
class SearchBar {
 public:
  SearchBar(Window& window, SearchBarOptions options, Action searched);

  // Field, keyword and its button.
  QHBoxLayout* KeywordRow() const { return keyword_row_; }
  // Date column, range, and the buttons for dates, for both and for clearing.
  QHBoxLayout* DateRow() const { return date_row_; }

  // The two fields are those that the combos show now.
  Search Current() const;
  // What the buttons do.
  void Start(SearchMode mode);

  ComboBox* FieldCombo() const { return field_; }
  QLineEdit* KeywordBox() const { return keyword_; }

 private:
  void ReadDates(Search& search) const;

  SearchBarOptions options_;
  Action searched_;
  Search search_;
  ComboBox* field_;
  QLineEdit* keyword_;
  ComboBox* date_field_ = nullptr;
  DateBox* start_;
  DateBox* end_;
  QHBoxLayout* keyword_row_;
  QHBoxLayout* date_row_;
};

}  // namespace quorvane
