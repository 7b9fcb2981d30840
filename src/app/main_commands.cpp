/*
 * Describes the main window's menus and picture buttons as data: each row joins a caption to the
 * function that it runs, the rights that admit a user and the words that refuse him. Nothing is
 * checked here; MainWindow::RunCommand tests the rights before it calls the function. The
 * functions take the main window as their argument and reach the workstation through it, so the
 * rows hold no state of their own.
 */
#include "app/main_commands.h"

#include "app/about_window.h"
#include "app/database_backup_window.h"
#include "app/database_restore_window.h"
#include "app/main_window.h"
#include "app/password_change_window.h"
#include "app/user_management_window.h"
#include "app/using_unit_settings_window.h"
#include "app/whole_database.h"
#include "dues/dues_statistics_window.h"
#include "dues/fee_items_window.h"
#include "dues/receipt_print_mode_window.h"
#include "dues/receipt_settings_window.h"
#include "finance/finance_window.h"
#include "members/deleted_members_window.h"
#include "members/import/excel_member_import_window.h"
#include "members/member_management_window.h"
#include "members/member_option_windows.h"
#include "members/union_organisation_window.h"

namespace quorvane::app {
namespace {

// Two wordings of one refusal, which differ only in the apology at the start; each serves several
// rows of the table.
constexpr char kNeedsSettingsRight[] = "此操作需要系统设置权，请联系管理员授予。";
constexpr char kSorryNeedsSettingsRight[] = "对不起，此操作需要系统设置权，请联系管理员授予。";

// Each instance is a plain function with the signature of MainCommand::run, so a row can name a
// window type without a lambda.
template <class Opened>
void Modal(MainWindow& window) {
  OpenModal<Opened>(window.Station(), &window);
}

// As Modal, but the main window opens the window and the user can go on working beside it.
template <class Opened>
void Modeless(MainWindow& window) {
  window.OpenModeless<Opened>();
}

// The restore window reads the unit's name again after a restore, so comparing it before and after
// shows whether the title and the status bar are out of date. This relies on Modal returning only
// once that window has closed.
void OpenRestore(MainWindow& window) {
  const QString unit_before = window.Station().UseUnitName;
  Modal<DatabaseRestoreWindow>(window);
  if (window.Station().UseUnitName != unit_before) window.ShowUnitName();
}

void Initialise(MainWindow& window) { InitialiseSystem(window.Station(), &window); }

// Here the settings window is handed a callback for showing the name, so no comparison is needed
// as in OpenRestore.
void OpenUsingUnitSettings(MainWindow& window) {
  OpenModal<UsingUnitSettingsWindow>(window.Station(), &window, [&window] { window.ShowUnitName(); });
}

void ReconnectDatabase(MainWindow& window) {
  Workstation& workstation = window.Station();
  // Guard gives true only when connecting raised no failure, so the good news never follows an
  // error message.
  if (Guard(
          workstation.Ui, &window, [&] { workstation.ConnectDatabase(); },
          "数据库连接失败，请确认数据库有关配置！")) {
    workstation.Ui.Inform(&window, "数据库连接成功，可继续使用软件！");
  }
}

// Closes the window instead of ending the application directly, so that MainWindow::closeEvent
// still runs and closes the dialogs first.
void Quit(MainWindow& window) {
  if (window.Station().Ui.Confirm(&window, "确定要退出程序么？")) window.close();
}

// A function of its own because both the menu and the picture buttons offer this command; the
// rights and the refusal then cannot drift apart. DuesStatistics is shared in the same way.
MainCommand MemberManagement() {
  return {"会员信息管理",
          Modeless<members::MemberManagementWindow>,
          {RightMemberManagement},
          "对不起，你没有会员信息管理权，请联系统管理员授予！"};
}

MainCommand DuesStatistics() {
  return {"收费统计",
          Modeless<dues::DuesStatisticsWindow>,
          {RightDuesStatistics},
          "对不起，你没有收费统计权，请联系统管理员授予！"};
}

// Offered by a picture button only; no menu in MainMenus lists it.
MainCommand UnionFinance() {
  return {"工会财务管理",
          Modeless<finance::FinanceWindow>,
          {RightUnionFinance},
          "对不起，你没有本级工会财务管理权，请联系统管理员授予！"};
}

}  // namespace

// Builds the whole table anew on each call, so a caller that needs a command later must keep a
// copy. A row with two rights, such as "使用单位设置", admits a user who holds either one; a row without
// rights admits everyone and needs no refusal. The disabled row has no function to run, so it must
// stay disabled until it gets one.
QList<MainMenu> MainMenus() {
  return {
      {"程序功能",
       {
           {"数据备份",
            Modal<DatabaseBackupWindow>,
            {RightDataBackup},
            "对不起，你没有数据备份权，请联系统管理员授予！"},
           {"数据恢复", OpenRestore, {RightDataRestore}, "对不起，你没有数据恢复权，请联系统管理员授予！"},
           {"系统初始化",
            Initialise,
            {RightSystemInitialisation},
            "对不起，你没有系统初始化权限，请联系统管理员授予！"},
           {"用户登录密码修改", Modal<PasswordChangeWindow>},
           {"重新连接数据库", ReconnectDatabase},
           {"退出程序", Quit},
       }},
      {"系统设置",
       {
           {"用户管理",
            Modeless<UserManagementWindow>,
            {RightUserManagement},
            "对不起，你没有用户管理权，请联系统管理员授予！"},
           {"使用单位设置",
            OpenUsingUnitSettings,
            {RightSystemSettings, RightUsingUnitSettings},
            "对不起，你没有系统设置权，请联系统管理员授予！"},
           {"票据模式设置", Modal<dues::ReceiptPrintModeWindow>},
           {"票据基础设置", Modal<dues::ReceiptSettingsWindow>, {RightSystemSettings}, kNeedsSettingsRight},
       }},
      {"基础信息管理",
       {
           {"工会机构设置",
            Modal<members::UnionOrganisationWindow>,
            {RightSystemSettings},
            kNeedsSettingsRight},
           {"会员类别选项管理",
            Modal<members::MemberCategoriesWindow>,
            {RightSystemSettings},
            kSorryNeedsSettingsRight},
           {"会员当前身份选项管理",
            Modal<members::MemberIdentityOptionsWindow>,
            {RightSystemSettings},
            kSorryNeedsSettingsRight},
           {"会员其他缴费项目管理", Modal<dues::FeeItemsWindow>},
       }},
      {"会员管理",
       {
           {"从EXCEL导入会员",
            Modal<members::ExcelMemberImportWindow>,
            {RightMemberImport},
            "对不起，你没有导入学生权，请联系管理员授予。"},
           MemberManagement(),
           {"查看已删除会员",
            Modeless<members::DeletedMembersWindow>,
            {RightSystemSettings},
            kNeedsSettingsRight},
       }},
      {"收费管理", {DuesStatistics()}},
      {"程序帮助",
       {
           {"关于程序", Modal<AboutWindow>},
           {.caption = "操作说明", .enabled = false},
       }},
  };
}

// The order here is the order of the buttons from left to right, and the first one gets the focus
// when the main window is built. The list must not be empty for that reason. The first text of
// each entry is the name by which the picture is loaded.
QList<PictureCommand> PictureCommands() {
  return {{"members", MemberManagement()}, {"dues", DuesStatistics()}, {"finance", UnionFinance()}};
}

}  // namespace quorvane::app
