// The rights that a user can hold, each a column of the users' table.
#pragma once

#include <array>

namespace quorvane {

// The code knows a right by this value, the database by its column name in kRightColumns. A value
// added here without a row there gets no column in the users' table, because UserColumns in
// schema.cpp walks that array and not the enum.
enum Right {
  RightSystemSettings,
  RightUserManagement,
  RightDataBackup,
  RightDataRestore,
  RightSystemInitialisation,
  RightUsingUnitSettings,
  RightGlobalManagement,
  RightMemberManagement,
  RightMemberAdd,
  RightMemberModify,
  RightMemberDelete,
  RightMemberImport,
  RightMemberExport,
  RightOrganisationAdjust,
  RightTransferOut,
  RightAttendance,
  RightDiscipline,
  RightAppointment,
  RightTraining,
  RightEvaluation,
  RightRewardPunishment,
  RightInvestigation,
  RightPoliticalReview,
  RightInterview,
  RightResume,
  RightFamilyMembers,
  RightDeathRegistration,
  RightCondolence,
  RightAssistance,
  RightEconomicStatus,
  RightDuesStatistics,
  RightDuesPreset,
  RightPaymentRegistration,
  RightAssignManager,
  RightPaymentRecords,
  RightUnionFinance,
};

// Pairs the two explicitly, so that neither has to be worked out from a position.
struct RightColumn {
  Right right;
  const char* name;
};

// The names become column names as they stand, in this order, after the four fixed columns of
// kUsers, so changing one changes the schema. to_array takes the length from the rows, and a new
// row needs no count.
inline constexpr auto kRightColumns = std::to_array<RightColumn>({
    {RightSystemSettings, "系统设置"},
    {RightUserManagement, "用户管理"},
    {RightDataBackup, "数据备份"},
    {RightDataRestore, "数据恢复"},
    {RightSystemInitialisation, "系统初始化"},
    {RightUsingUnitSettings, "使用单位设置"},
    {RightGlobalManagement, "全局管理"},
    {RightMemberManagement, "会员信息管理"},
    {RightMemberAdd, "添加会员"},
    {RightMemberModify, "修改会员"},
    {RightMemberDelete, "删除会员"},
    {RightMemberImport, "导入会员"},
    {RightMemberExport, "导出会员"},
    {RightOrganisationAdjust, "组织调整"},
    {RightTransferOut, "转出登记"},
    {RightAttendance, "考勤管理"},
    {RightDiscipline, "违纪管理"},
    {RightAppointment, "任职管理"},
    {RightTraining, "培训管理"},
    {RightEvaluation, "考评管理"},
    {RightRewardPunishment, "奖惩管理"},
    {RightInvestigation, "考察管理"},
    {RightPoliticalReview, "政审管理"},
    {RightInterview, "谈话管理"},
    {RightResume, "简历管理"},
    {RightFamilyMembers, "家庭成员管理"},
    {RightDeathRegistration, "亡故管理"},
    {RightCondolence, "慰问管理"},
    {RightAssistance, "帮扶管理"},
    {RightEconomicStatus, "会员经济状况管理"},
    {RightDuesStatistics, "收费统计"},
    {RightDuesPreset, "缴费预置"},
    {RightPaymentRegistration, "缴费登记"},
    {RightAssignManager, "指派管理人"},
    {RightPaymentRecords, "会员缴费记录管理"},
    {RightUnionFinance, "本级工会财务管理"},
});

}  // namespace quorvane
