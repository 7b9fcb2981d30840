/*
 * Sets up the shared CodedOptionWindow for the table of fee items, with a period and a standard
 * amount beside the code and the name.
 */
#include "dues/fee_items_window.h"

namespace quorvane::dues {

// The standard may be 0 here, while the payment form asks for at least kOneFen; for such an item
// the amount is entered with the payment.
FeeItemsWindow::FeeItemsWindow(Workstation& workstation, QWidget* parent)
    : CodedOptionWindow(workstation, parent,
                        {.window_name = "FeeItemsWindow",
                         .caption = "会员缴费项目管理",
                         .codes = {db::kFeeItems, "JF", 3},
                         .code = TextField("项目编号").Named("项目号"),
                         .name = TextField("项目名称").Named("项目名"),
                         .more_fields = {ChoiceField("缴费周期", {"月份", "季度", "半年", "周年", "周", "日"})
                                             .Initially("月份"),
                                         AmountField("缴费标准", {0, kLargestMonthlyAmount})
                                             .Labelled("缴费标准【元】")
                                             .Accepting(kAmountKeys)},
                         .list_caption = "项目明细",
                         .row_number_width = 60,
                         .grid_locks = true}) {}

}  // namespace quorvane::dues
