/*
 * Defines each table once, as a constant that serves both to create it and to name its columns in
 * queries. SetUp walks AllTables to create the tables, and TakenBetween in numbering.cpp walks it
 * to find the columns that refer to a given table. Columns are addressed by their text names, so
 * renaming one here means renaming it in the queries too. The constants are built during static
 * initialisation, and a static initialiser in another file must not count on them.
 */
#include "db/schema.h"

#include "db/columns.h"

namespace quorvane::db {
namespace {

// kRightColumns is constexpr and therefore ready when kUsers calls this during static
// initialisation.
QList<Column> UserColumns() {
  QList<Column> columns = {Key("用户编号"), Text("用户名称"), Text("用户密码"), Text("用户职位")};
  for (const RightColumn& right : kRightColumns) columns << Boolean(right.name);
  return columns;
}

}  // namespace

// The extern declarations in schema.h give these constants external linkage; a const without one
// would be visible in this file alone. The user name is the key here, and SetUp stores a hash in
// 用户密码.
const Table kAdministrators("管理员表", {Key("用户名称"), Text("用户密码")});

// The key is 用户编号, and the unique index keeps two users from sharing a name.
const Table kUsers("用户权限信息表", UserColumns(), {{.columns = {"用户名称"}, .unique = true}});

const Table kUsingUnit("使用单位", {Text("使用单位")});

// SetUp may fill in 单位名称 alone, so readers must cope with the other columns left unset.
const Table kLetterhead("用户单位信息", {Text("单位名称"), Text("所在地址"), Text("联系电话"),
                                         Text("传真号码"), Text("联系人")});

// The key allows one rule per name. 前缀附加 takes one of the four words that NumberingRule::Stem
// compares with: the row 会员编号, HY, 年月, 4 makes HY2024050001 the first member number of May 2024.
const Table kNumberingRules("数据自动编号规则表",
                            {Key("规则名称"), Text("编号前缀"), Text("前缀附加"), Integer("编号位数")});

// 会员编号 is the key that NextMemberNumber proposes, while 会员ID is a separate identity column. 在册状态
// has a default, so a row inserted without it reads 在册. 照片 lies in the row itself, and a select of
// all columns fetches the picture too. 家庭年人均收入 is a column of its own, not derived by the table
// from 家庭年总收入 and 家庭人口数.
const Table kMembers("会员信息表", {TypedKey("会员编号"),
                                    Integer("自定义排序号"),
                                    Text("姓名"),
                                    Text("曾用名"),
                                    Text("身份证号"),
                                    Text("性别"),
                                    Date("出生日期"),
                                    Text("出生地"),
                                    Text("民族"),
                                    Text("籍贯"),
                                    Text("现居住地"),
                                    Text("邮政编码"),
                                    Text("政治面貌"),
                                    Date("加入组织时间"),
                                    Text("健康状况"),
                                    Text("移动电话"),
                                    Text("单位电话"),
                                    Text("住宅电话"),
                                    Text("QQ号码"),
                                    Text("微信账号"),
                                    Text("微博账号"),
                                    Text("电子邮箱"),
                                    Text("最后学历"),
                                    Text("最后学位"),
                                    Text("毕业学校"),
                                    Text("毕业专业"),
                                    Date("入学时间"),
                                    Date("毕业时间"),
                                    Text("教育类别"),
                                    Date("参加工作时间"),
                                    Date("到当前单位时间"),
                                    Text("工作单位"),
                                    Text("工作部门"),
                                    Text("技术职称"),
                                    Text("行政职务"),
                                    Text("行政职务级别"),
                                    Date("行政任职时间"),
                                    Text("党内职务"),
                                    Text("党内职务级别"),
                                    Date("党内任职时间"),
                                    Text("离退状态"),
                                    Date("离退时间"),
                                    Text("工会职务"),
                                    Text("工会职务级别"),
                                    Date("任工会职务时间"),
                                    Text("工会工作内容"),
                                    Date("申请入会时间"),
                                    Date("入会时间"),
                                    Text("所属工会"),
                                    Text("来源工会"),
                                    Text("当前身份"),
                                    Text("档案所在"),
                                    Text("服务卡号1"),
                                    Text("服务卡号2"),
                                    Date("转入时间"),
                                    Date("登记时间"),
                                    {.name = "在册状态", .default_text = "在册"},
                                    Text("是否职工代表"),
                                    Text("经济状况"),
                                    Money("月固定收入"),
                                    Money("会费计算基数"),
                                    Number("会费计算比例"),
                                    Money("每月应缴会费"),
                                    Text("备注"),
                                    Text("管理人"),
                                    Date("转出时间"),
                                    Text("去向工会"),
                                    Text("会员类别"),
                                    Text("删除状态"),
                                    Identity("会员ID"),
                                    Bytes("照片"),
                                    Date("亡故时间"),
                                    Text("亡故原因"),
                                    Integer("家庭人口数"),
                                    Money("家庭年总收入"),
                                    Money("家庭年人均收入"),
                                    Text("致困原因"),
                                    Text("家庭状况说明"),
                                    Text("联系电话"),
                                    Text("备用电话"),
                                    Text("工作岗位"),
                                    Text("职务"),
                                    Text("职称"),
                                    Text("拟任工会职务"),
                                    Text("拟任工会职务级别")});

// 本ID is unique through its own index, apart from the identity column ID. 父ID is a plain integer
// with no declared reference, so keeping it valid is left to the code that writes it.
const Table kOrganisations("组织机构信息表",
                           {Identity("ID"), Integer("本ID"), Integer("父ID"), Text("机构名称"),
                            Text("负责人"), Text("联系电话"), Text("传真号码"), Text("邮政编码"),
                            Text("通讯地址"), Text("TreeCode")},
                           {{.columns = {"本ID"}, .unique = true}});

// SetUp fills the key 类别编号 with the codes HL01 to HL05; 类别ID is an identity beside it.
const Table kMemberCategories("会员类别表", {Identity("类别ID"), Key("类别编号"), Text("类别名称")});

// SetUp gives these the codes S01 to S09, and the member list depends on which entries come eighth
// and ninth.
const Table kMemberIdentities("会员身份选项表", {Identity("身份ID"), Key("身份编号"), Text("身份名称")});

// A bare list of texts without a key or a unique index, so nothing in this definition refuses a
// repeated entry.
const Table kArchiveLocations("档案所在选项表", {Text("档案所在")});

const Table kFeePeriods("收费时段表", {Text("起始年月"), Text("截止年月")});

// The head of a dues payment; its months are the rows of kDuesMonths with the same 总账编号. Both
// tables call the member column 人员编号, not 会员编号.
const Table kDuesLedgers("收费登记表", {Key("总账编号"), Member("人员编号"), DateTime("发生时间"),
                                        Text("起始年月"), Text("截止年月"), Integer("缴费月数"),
                                        Money("月缴金额"), Money("合计金额"), Text("收款人"), Text("备注")});

// The unique index lets a member have each month only once, whichever ledger it belongs to, so a
// second row for the same month fails at the insert. The reference gives the name of kDuesLedgers
// as text and has to change along with it.
const Table kDuesMonths("收费明细表",
                        {Key("明细编号"), Reference("总账编号", "收费登记表"), Member("人员编号"),
                         DateTime("发生时间"), Text("姓名"), Text("年度"), Text("半年"), Text("季度"),
                         Text("缴费年月"), Money("应缴金额"), Money("实缴金额"), Text("收款人")},
                        {{.columns = {"人员编号", "缴费年月"}, .unique = true}});

// One preset per member: the old row must go before another for the same member can be inserted.
// Member() without an argument names its column 会员编号, which the index relies on.
const Table kDuesPresets("会费预交信息表",
                         {Member(), Text("起始年月"), Text("截止年月"), Integer("缴费月数"),
                          Money("月缴标准"), Money("应缴会费")},
                         {{.columns = {"会员编号"}, .unique = true}});

// kFeePayments refers to this key through 缴费项目, so the number of a removed item stays taken while
// a payment still holds it.
const Table kFeeItems("会员缴费项目表",
                      {Key("项目编号"), Text("项目名称"), Text("缴费周期"), Money("缴费标准")});

// 周期缴费标准 is stored with the payment, so a later change to 缴费标准 in kFeeItems leaves recorded
// payments as they were. SetUp writes a numbering rule named after the key 缴费编号, with the prefix
// JF.
const Table kFeePayments("会员缴费记录表",
                         {Identity("缴费记录ID"), Key("缴费编号"), Member("缴费会员"), DateTime("缴费时间"),
                          Text("交款人"), Text("收费员"), Reference("缴费项目", "会员缴费项目表"),
                          Text("起始周期"), Text("截止周期"), Integer("缴费周期数"), Money("周期缴费标准"),
                          Money("缴费金额"), Text("缴费说明")});

// The first of the record tables that share a shape: a key 记录编号 and a member column. Whether a
// number is taken is judged per table, so two of them may hold the same 记录编号.
const Table kInvestigations("会员考察记录表",
                            {Key("记录编号"), Member(), Date("考察日期"), Text("考察人"), Text("考察类别"),
                             Text("考察内容"), Text("考察意见"), Text("备注")});

// The column of the same name in kInvestigations is plain text and not a reference, so removing an
// entry here leaves its records unchanged.
const Table kInvestigationCategories("考察类别表", {Text("考察类别")});

const Table kTraining("培训记录表",
                      {Key("记录编号"), Member(), Date("起始时间"), Date("截止时间"), Text("培训地点"),
                       Text("施训单位"), Text("培训内容"), Integer("培训学时"), Text("其他说明")});

const Table kAppointments("会员任职记录表",
                          {Key("记录编号"), Member(), Date("起始时间"), Date("截止时间"), Text("任职单位"),
                           Text("所任职务"), Date("批复时间"), Text("批复单位"), Text("批文字号"),
                           Text("其他说明"), Text("批文附件")});

// As with 考察类别, kEvaluations repeats the text and holds no reference to this list.
const Table kEvaluationItems("会员考评项目表", {Text("考评项目")});

const Table kEvaluations("会员考评记录表", {Key("记录编号"), Date("考评执行日期"), Member(),
                                            Date("考评起始日期"), Date("考评截止日期"), Text("考评项目"),
                                            Text("考评结果"), Number("考评得分"), Text("备注")});

const Table kResumes("会员简历表", {Key("记录编号"), Member(), Date("起始日期"), Date("截止日期"),
                                    Text("所在单位"), Text("经历内容"), Text("证明人")});

const Table kFamilyMembers("家庭成员表", {Key("记录编号"), Member(), Text("称谓"), Text("姓名"),
                                          Date("出生时间"), Text("性别"), Text("民族"), Text("政治面貌"),
                                          Text("文化程度"), Text("工作单位及职务")});

const Table kPoliticalReviews("会员政审对象信息表",
                              {Key("记录编号"), Member(), Text("政审对象"), Text("与被考察人关系"),
                               Text("性别"), Text("民族"), Date("出生日期"), Text("文化程度"),
                               Text("政治面貌"), Text("现居住地"), Text("政审单位"), Text("政审结果")});

// The name of the organisation is stored beside its ID, so a later renaming does not alter the
// record. kMembers has a 转出时间 of its own, which the definitions do not tie to this one.
const Table kTransfersOut("会员转出记录表",
                          {Key("记录编号"), Member(), Date("转出时间"), Text("档案转往单位"),
                           Text("接收组织名称"), Text("转出组织名称"), Integer("转出组织ID"),
                           Text("转出经办人"), Text("介绍信领取人"), Text("备注")});

const Table kDiscipline("违纪记录表",
                        {Key("记录编号"), Member(), Date("违纪时间"), Text("违纪地点"), Text("违纪内容"),
                         Text("受罚情况"), Text("施罚单位"), Text("其他说明")});

const Table kAttendance("考勤记录表", {Key("记录编号"), Member(), Date("考勤时间"), Text("考勤类型"),
                                       Integer("次数"), Text("备注")});

const Table kInterviews("被谈话记录表",
                        {Key("记录编号"), Member(), Date("谈话时间"), Text("谈话地点"), Text("谈话人"),
                         Text("谈话人职务"), Text("谈话内容"), Text("其他说明")});

const Table kRewardsAndPunishments("会员奖惩记录表",
                                   {Key("记录编号"), Member(), Date("时间"), Text("类型"), Text("实施单位"),
                                    Text("原因"), Text("内容"), Text("备注")});

const Table kCondolences("会员慰问记录表",
                         {Key("记录编号"), Member(), Date("慰问日期"), Text("慰问地点"), Text("慰问原因"),
                          Text("执行慰问人"), Text("慰问礼品"), Text("备注")});

const Table kAssistance("帮扶记录表",
                        {Key("记录编号"), Member(), Date("起始时间"), Date("截止时间"), Text("帮扶对象姓名"),
                         Text("帮扶对象类别"), Text("帮扶内容"), Text("当前状态"), Text("其他说明")});

// IsSetUp takes the existence of this table as the mark of a database that was set up, and
// compares its value with kSchemaVersion.
const Table kVersion("数据库版本", {Integer("版本")});

const QList<const Table*>& AllTables() {
  // kVersion is absent because SetUp creates it separately; in this list it would be created
  // twice. A table left out is neither created by SetUp nor searched by TakenBetween, which could
  // then report a number as free that is still referred to. Tables that are referred to stand
  // before those that refer to them, such as kDuesLedgers before kDuesMonths. The list holds
  // addresses only, so it can be built even before the tables are.
  static const QList<const Table*> kTables = {&kAdministrators,   &kUsers,
                                              &kUsingUnit,        &kLetterhead,
                                              &kNumberingRules,   &kMembers,
                                              &kOrganisations,    &kMemberCategories,
                                              &kMemberIdentities, &kArchiveLocations,
                                              &kFeePeriods,       &kDuesLedgers,
                                              &kDuesMonths,       &kDuesPresets,
                                              &kFeeItems,         &kFeePayments,
                                              &kInvestigations,   &kInvestigationCategories,
                                              &kTraining,         &kAppointments,
                                              &kEvaluationItems,  &kEvaluations,
                                              &kResumes,          &kFamilyMembers,
                                              &kPoliticalReviews, &kTransfersOut,
                                              &kDiscipline,       &kAttendance,
                                              &kInterviews,       &kRewardsAndPunishments,
                                              &kCondolences,      &kAssistance};
  return kTables;
}

}  // namespace quorvane::db
