/*
 * Fills a database with a made-up union in one transaction: first the organisations and evaluation
 * items, then blocks of up to 5,000 members with their dues, attendance and evaluations. Random
 * choices are seeded by the member's index or by the first index of the block, so the same size
 * gives the same data each time. A block's member rows go on to the dues, which copy numbers,
 * names and amounts from them, while the other records work the member number out from the index
 * again.
 */
#include "generated_union.h"

#include <QRandomGenerator>

#include "common/choices.h"
#include "db/numbering.h"
#include "support/workstation_test.h"

namespace quorvane::bench {
namespace {

constexpr int kOrganisations = 200;
// Every tenth organisation is at the top level, and the nine after it are its branches.
constexpr int kFamily = 10;
// Limits what is held in memory at once: a full block already brings 60,000 rows of monthly dues
// and 15,000 of attendance.
constexpr int kMembersAtOnce = 5000;

QStringList Words(const char* text) { return QString(text).split(u' '); }

const QStringList kSurnames =
    Words("王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 林 高 罗 郑 梁 谢 宋 唐 欧阳");
const QStringList kGivenNames =
    Words("伟 芳 娜 敏 静 丽 强 磊 军 洋 勇 艳 杰 娟 涛 明 超 秀 霞 平 刚 桂 英 华 建 文 春 兰");
const QStringList kMinorities = Words("壮族 回族 满族 维吾尔族 苗族 彝族 土家族 藏族 蒙古族 朝鲜族");
const QStringList kPlaces = Words("江苏南京 浙江杭州 山东济南 河南洛阳 四川成都 湖北武汉 广东佛山 陕西西安");
// Repeating a word makes it more frequent: 健康 fills two of four places and is picked about half
// the time. The lists below work in the same way.
const QStringList kHealth = Words("健康 健康 良好 一般");
const QStringList kEducation = Words("高中 中专 大专 本科 本科 硕士研究生");
const QStringList kSchooling = Words("全日制教育 在职教育");
const QStringList kPosts = Words("职员 职员 技术员 班组长 副科长 科长");
const QStringList kUnionPosts = Words("会员 会员 会员 小组长 委员");
const QStringList kPartyPosts = Words("无 无 无 支部委员 支部书记");
const QStringList kCategories = Words("普通会员 普通会员 普通会员 工会干部 劳动模范 困难职工");
const QStringList kIdentities = Words("S01 S01 S01 S01 S01 S02 S03 S05");
const QStringList kOfficers = Words("admin 王会计 李干事 赵委员");
const QStringList kTrades = Words(
    "机械 化工 纺织 电力 交通 建筑 教育 卫生 商贸 农林 水利 邮电 金融 文旅 冶金 食品 医药 港务 环卫 市政");
const QStringList kOrdinals = Words("一 二 三 四 五 六 七 八 九");
const QStringList kAbsences = Words("迟到 早退 缺旷 病假 公假 事假");
const QStringList kEvaluationItems = Words("年度考核 岗位技能 民主评议 安全生产");

const QString& Pick(QRandomGenerator& random, const QStringList& words) {
  return words[random.bounded(static_cast<int>(words.size()))];
}

// The offset runs from 0 to 364, so the day stays within the year; a leap year's 31 December is
// not drawn.
QDate DayOf(QRandomGenerator& random, int year) { return QDate(year, 1, 1).addDays(random.bounded(365)); }

QString RecordNumber(const QString& prefix, int width, int index) {
  return db::PadSequenceNumber(prefix + QString::number(kRecordedYear), width, index);
}

// The first row names the fields.
void Add(Result& rows, const Table& table, const Assignments& values) {
  if (rows.FieldCount() == 0) {
    QList<Field> fields;
    for (const Assignment& each : values) fields << Field{each.column, table.Get(each.column).type};
    rows = Result(fields);
  }
  // Cells are added by position, so later rows must give the same columns in the same order as the
  // first.
  QList<Value> cells;
  cells.reserve(values.size());
  for (const Assignment& each : values) cells << each.value;
  rows.AddRow(std::move(cells));
}

// Needs one trade for each family: 200 organisations in tens use all 20.
QString TopName(int organisation) { return kTrades[organisation / kFamily] + "工会"; }

QString BranchName(int organisation) {
  // Organisation 23 is the third branch of the family that starts at 20, 第三分会. A top-level one
  // gets an empty text, so that joining both names leaves just its own.
  return organisation % kFamily == 0 ? QString() : "第" + kOrdinals[organisation % kFamily - 1] + "分会";
}

void AddOrganisations(Connection& connection) {
  Result rows;
  for (int index = 0; index < kOrganisations; ++index) {
    const int id = index + 1;
    // Index 23 has the ID 24 and the parent 24 - 3 = 21, the ID of index 20. Its TreeCode is
    // 0>21>24.
    const int parent = index % kFamily == 0 ? 0 : id - index % kFamily;
    Add(rows, db::kOrganisations,
        {{"本ID", id},
         {"父ID", parent},
         {"机构名称", parent == 0 ? TopName(index) : BranchName(index)},
         {"TreeCode", parent == 0 ? QString("0>%1").arg(id) : QString("0>%1>%2").arg(parent).arg(id)}});
  }
  connection.InsertRows(db::kOrganisations, rows);
}

Assignments Member(int index, const QByteArray& photo) {
  // Seeded by the index, so a member comes out the same in a union of any size. The values are
  // drawn in the order of the list below, and another draw in between would change those that
  // follow.
  QRandomGenerator random(index);
  const auto pick = [&](const QStringList& words) { return Pick(random, words); };
  QString name = pick(kSurnames);
  for (int letters = random.bounded(1, 3); letters > 0; --letters) name += pick(kGivenNames);
  const QDate birth = DayOf(random, random.bounded(1960, 2001));
  const QDate at_work = DayOf(random, birth.year() + 22);
  // From 3,000 to 12,000 in steps of 100. The monthly dues are a two-hundredth of it, 30 for
  // 6,000, so the rate of 1/2 stands for half a per cent.
  const int income = random.bounded(30, 121) * 100;
  // One choice serves both the employer and the union, which keeps their trades alike.
  const int organisation = random.bounded(kOrganisations);
  return {{"会员编号", MemberNumber(index)},
          {"自定义排序号", index + 1},
          {"姓名", name},
          {"身份证号", db::PadSequenceNumber("320102" + birth.toString("yyyyMMdd"), 4, index % 9999)},
          {"性别", pick(Sexes())},
          {"出生日期", birth},
          {"民族", random.bounded(10) > 0 ? "汉族" : pick(kMinorities)},
          {"籍贯", pick(kPlaces)},
          {"现居住地", QString("江州市滨江区春晓路%1号").arg(random.bounded(1, 900))},
          {"政治面貌", pick(PoliticalStatuses())},
          {"健康状况", pick(kHealth)},
          {"移动电话", db::PadSequenceNumber("138", 8, index)},
          {"最后学历", pick(kEducation)},
          {"教育类别", pick(kSchooling)},
          {"参加工作时间", at_work},
          {"工作单位", "江州市" + kTrades[organisation / kFamily] + "集团"},
          {"行政职务", pick(kPosts)},
          {"党内职务", pick(kPartyPosts)},
          {"工会职务", pick(kUnionPosts)},
          {"入会时间", at_work.addDays(90)},
          {"登记时间", DayOf(random, kRecordedYear - 1)},
          {"所属工会", QString(TopName(organisation) + BranchName(organisation))},
          {"当前身份", pick(kIdentities)},
          {"会员类别", pick(kCategories)},
          {"月固定收入", Decimal(income)},
          {"会费计算基数", Decimal(income)},
          {"会费计算比例", Decimal(1) / 2},
          {"每月应缴会费", Decimal(income) / 200},
          {"管理人", pick(kOfficers)},
          {"照片", index % 10 == 0 ? Value(photo) : Value()}};
}

void AddDues(Connection& connection, const Result& members, int first) {
  const QString year = QString("%1年").arg(kRecordedYear);
  const QString halves[] = {year + "上半年", year + "下半年"};
  QStringList quarters;
  QStringList month_texts;
  for (int quarter = 0; quarter < 4; ++quarter) quarters << year + "第" + kOrdinals[quarter] + "季度";
  for (int month = 1; month <= 12; ++month) month_texts << year + QString("%1月").arg(month);

  QRandomGenerator random(first);
  Result ledgers;
  // Takes its fields from the table itself, so the unnamed cells added below must follow the
  // table's column order.
  Result months(Query(Select(db::kDuesMonths).AllColumns()).fields);
  for (const Row member : members) {
    // The count is read before the row is added, so it runs on from `first`: the block from 5,000
    // carries on where the one before stopped at 4,999.
    const QString ledger = RecordNumber("ZZ", 2, first + ledgers.RowCount());
    // Between 9:00:00 and 16:59:59, as 28,800 seconds are eight hours.
    const Value paid_at =
        Timestamp{DayOf(random, kRecordedYear), QTime(9, 0).addSecs(random.bounded(28'800))};
    const Value& number = member["会员编号"];
    const Value& name = member["姓名"];
    const Value& monthly = member["每月应缴会费"];
    const Value& officer = member["管理人"];
    Add(ledgers, db::kDuesLedgers,
        {{"总账编号", ledger},
         {"人员编号", number},
         {"发生时间", paid_at},
         {"起始年月", month_texts.first()},
         {"截止年月", month_texts.last()},
         {"缴费月数", 12},
         {"月缴金额", monthly},
         {"合计金额", monthly.Number() * 12},
         {"收款人", officer}});
    for (int month = 0; month < 12; ++month) {
      // For August the index is 7, which gives the second half-year (7 / 6 = 1) and the third
      // quarter (7 / 3 = 2).
      months.AddRow({db::PadSequenceNumber(ledger + "MX", 2, month), ledger, number, paid_at, name, year,
                     halves[month / 6], quarters[month / 3], month_texts[month], monthly, monthly, officer});
    }
  }
  connection.InsertRows(db::kDuesLedgers, ledgers);
  connection.InsertRows(db::kDuesMonths, months);
}

void AddRecords(Connection& connection, int first, int count) {
  QRandomGenerator random(first);
  Result attendance;
  Result evaluations;
  for (int index = first; index < first + count; ++index) {
    // Three records each: member 2 gets 6, 7 and 8, so no two members share a record index.
    for (int record = 3 * index; record < 3 * index + 3; ++record) {
      Add(attendance, db::kAttendance,
          {{"记录编号", RecordNumber("KQ", 4, record)},
           {"会员编号", MemberNumber(index)},
           {"考勤时间", DayOf(random, kRecordedYear)},
           {"考勤类型", Pick(random, kAbsences)},
           {"次数", random.bounded(1, 4)}});
    }
    // From 60 to 100 in steps of one half; 90 and above counts as 优秀.
    const Decimal score = Decimal(random.bounded(120, 201)) / 2;
    Add(evaluations, db::kEvaluations,
        {{"记录编号", RecordNumber("KP", 4, index)},
         {"会员编号", MemberNumber(index)},
         {"考评执行日期", QDate(kRecordedYear, 12, random.bounded(1, 32))},
         {"考评起始日期", QDate(kRecordedYear, 1, 1)},
         {"考评截止日期", QDate(kRecordedYear, 11, 30)},
         {"考评项目", Pick(random, kEvaluationItems)},
         {"考评结果", score >= 90 ? "优秀" : "合格"},
         {"考评得分", score}});
  }
  connection.InsertRows(db::kAttendance, attendance);
  connection.InsertRows(db::kEvaluations, evaluations);
}

}  // namespace

// 5,000 a month from January 2015 on.
QString MemberNumber(int index) {
  // Index 12,000 is two full months on, so its prefix is HY201503 and its place in that month is
  // 2,000.
  const QDate month = QDate(2015, 1, 1).addMonths(index / 5000);
  return db::PadSequenceNumber("HY" + QString::number(month.year() * 100 + month.month()), 4, index % 5000);
}

Result MemberRows(int first, int count) {
  // Filled up to the size of a real portrait. A reader ignores what follows the picture's end.
  QByteArray photo = SamplePhoto();
  // The noise has a fixed seed, so every call gives the same bytes. A picture that already has
  // 16,000 is left as it is.
  for (QRandomGenerator noise(0); photo.size() < 16'000;) photo += static_cast<char>(noise.bounded(255));
  Result rows;
  for (int index = first; index < first + count; ++index) Add(rows, db::kMembers, Member(index, photo));
  return rows;
}

void GenerateUnion(Connection& connection, int members) {
  Transaction transaction(connection);
  AddOrganisations(connection);
  for (const QString& item : kEvaluationItems)
    connection.Execute(Insert(db::kEvaluationItems, {{"考评项目", item}}));
  // 12,000 members come in blocks of 5,000, 5,000 and 2,000. With none, the organisations and
  // evaluation items are still written.
  for (int first = 0; first < members; first += kMembersAtOnce) {
    const Result rows = MemberRows(first, std::min(kMembersAtOnce, members - first));
    connection.InsertRows(db::kMembers, rows);
    AddDues(connection, rows, first);
    AddRecords(connection, first, rows.RowCount());
  }
  transaction.Commit();
}

}  // namespace quorvane::bench
