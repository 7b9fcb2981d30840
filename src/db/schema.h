// The tables of the shared database.
#pragma once

#include "db/rights.h"
#include "platform/database/connection.h"

namespace quorvane::db {

inline constexpr char kDatabaseName[] = "vozizevad_ivar";
inline constexpr int kSchemaVersion = 1;

// Administration
extern const Table kAdministrators;  // 管理员表
extern const Table kUsers;           // 用户权限信息表
extern const Table kUsingUnit;       // 使用单位
extern const Table kLetterhead;      // 用户单位信息
extern const Table kNumberingRules;  // 数据自动编号规则表

// The register
extern const Table kMembers;           // 会员信息表
extern const Table kOrganisations;     // 组织机构信息表
extern const Table kMemberCategories;  // 会员类别表
extern const Table kMemberIdentities;  // 会员身份选项表
extern const Table kArchiveLocations;  // 档案所在选项表

// Dues and other fees
extern const Table kFeePeriods;   // 收费时段表
extern const Table kDuesLedgers;  // 收费登记表
extern const Table kDuesMonths;   // 收费明细表
extern const Table kDuesPresets;  // 会费预交信息表
extern const Table kFeeItems;     // 会员缴费项目表
extern const Table kFeePayments;  // 会员缴费记录表

// Career and evaluation records
extern const Table kInvestigations;           // 会员考察记录表
extern const Table kInvestigationCategories;  // 考察类别表
extern const Table kTraining;                 // 培训记录表
extern const Table kAppointments;             // 会员任职记录表
extern const Table kEvaluationItems;          // 会员考评项目表
extern const Table kEvaluations;              // 会员考评记录表
extern const Table kResumes;                  // 会员简历表
extern const Table kFamilyMembers;            // 家庭成员表
extern const Table kPoliticalReviews;         // 会员政审对象信息表
extern const Table kTransfersOut;             // 会员转出记录表

// Conduct and welfare records
extern const Table kDiscipline;             // 违纪记录表
extern const Table kAttendance;             // 考勤记录表
extern const Table kInterviews;             // 被谈话记录表
extern const Table kRewardsAndPunishments;  // 会员奖惩记录表
extern const Table kCondolences;            // 会员慰问记录表
extern const Table kAssistance;             // 帮扶记录表

// All of the above.
const QList<const Table*>& AllTables();

// One row with the version of the schema. It describes the database and is no part of a union's data.
extern const Table kVersion;

}  // namespace quorvane::db
