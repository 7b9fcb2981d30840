#include "members/member_option_windows.h"

namespace quorvane::members {

MemberCategoriesWindow::MemberCategoriesWindow(Workstation& workstation, QWidget* parent)
    : CodedOptionWindow(workstation, parent,
                        {.window_name = "MemberCategoriesWindow",
                         .caption = "会员类别选项管理",
                         .codes = {db::kMemberCategories, "HL", 2},
                         .code = TextField("类别编号").Labelled("类别号"),
                         .name = TextField("类别名称").Labelled("类别名"),
                         .grid_locks = true}) {}

MemberIdentityOptionsWindow::MemberIdentityOptionsWindow(Workstation& workstation, QWidget* parent)
    : CodedOptionWindow(workstation, parent,
                        {.window_name = "MemberIdentityOptionsWindow",
                         .caption = "会员当前身份选项管理",
                         .codes = {db::kMemberIdentities, "S", 2},
                         .code = TextField("身份编号").Labelled("编号"),
                         .name = TextField("身份名称").Labelled("身份名"),
                         .hint = "【提示】当前身份主要指党员发展流程中的身份名称，如入党申请人、入党积极分子"
                                 "、预备党员、正式党员等。"
                                 "其他个性化分类可以 党员类别 管理中设置"}) {}

}  // namespace quorvane::members
