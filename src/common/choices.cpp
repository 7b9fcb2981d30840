/*
 * Supplies lists of choices: the ethnic groups are read from the settings file on each call, with
 * empty entries dropped, and the political statuses are fixed.
 */
#include "common/choices.h"

#include "common/workstation.h"

namespace quorvane {

QStringList EthnicGroups(Workstation& workstation) {
  return SettingsFile(workstation.Folder.Path("ini/minzu.ini"))
      .Get("民族列表", "民族")
      .split(u'|', Qt::SkipEmptyParts);
}

QStringList PoliticalStatuses() {
  return {"中共党员",   "中共预备党员", "共青团员",     "民革会员", "民盟盟员",       "民建会员", "民促会员",
          "农工党党员", "致公党党员",   "九三学社社员", "台盟盟员", "无党派民主人士", "群众"};
}

}  // namespace quorvane
