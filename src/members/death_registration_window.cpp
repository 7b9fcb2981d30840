#include "members/death_registration_window.h"

#include "members/member_status.h"
#include "platform/dates.h"

namespace quorvane::members {

DeathRegistrationWindow::DeathRegistrationWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DeathRegistrationWindow", "亡故登记") {
  QLayout* fields = form_.Add({DateField("亡故时间").Required().Initially(DateText(workstation.Time.Today())),
                               MemoField("亡故原因")});
  SetContent(Down({Grow(Group({}, fields)), Across({Stretch(), OkButton([this] { Save(); })})}), {479, 248});
}

void DeathRegistrationWindow::Save() {
  RegisterDeaths(Db(), Station().CheckedMemberNumbers, form_.Get("亡故时间").Date(), form_.Text("亡故原因"));
  accept();
}

}  // namespace quorvane::members
