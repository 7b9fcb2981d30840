/*
 * Fills the register with a hospital's union: one top-level organisation, its branches, their
 * sections and then the members with their records. Organisations go in from the top down, and the
 * path text of each is gathered by its id on the way, for the member loop to use as 所属工会. Apart
 * from the photo, the values of a member follow from the index alone, so tests can rely on finding
 * the same members in each run.
 */
#include "members/hospital_union.h"

namespace quorvane::members {
namespace {

const char* const kNames[] = {
    "王建国",   "李秀英",   "张海燕",          "刘志强", "陈丽娟", "杨文博", "黄雅琴", "赵国华",
    "吴晓东",   "周春梅",   "徐立新",          "孙婉婷", "马俊杰", "朱慧敏", "胡振宇", "郭淑芬",
    "何思远",   "高玉兰",   "林子涵",          "罗明辉", "郑晓燕", "梁宏伟", "谢雨桐", "宋家豪",
    "欧阳春兰", "司马文静", "阿依古丽·买买提", "唐诗雨", "韩卫东", "冯美玲", "邓志华", "曹雪芹",
    "彭晓明",   "曾繁荣",   "萧雅文",          "田凤英", "董建平", "袁嘉怡", "潘俊峰", "蒋丽华",
    "蔡文杰",   "余晓红",   "杜鹏程",          "叶秋菊", "程国栋", "魏紫薇", "吕振华", "丁晓琳"};
// The constructor reads kNames[member] for each index below kMembers, so this figure and kMembers
// have to change together.
static_assert(std::size(kNames) == 48);

// The branches of the union and the sections below them, by 本ID.
const std::pair<int, const char*> kBranches[] = {
    {2, "内科系统分工会"}, {3, "外科系统分工会"}, {4, "医技科室联合分工会"}, {5, "行政后勤机关分工会"}};
// Id, parent and name. The parent has to be an id of kBranches: operator[] of QHash gives an empty
// text for an unknown one, and the path of the section would then lack its beginning.
const std::tuple<int, int, const char*> kSections[] = {{6, 2, "心血管内科（含导管室与心脏康复中心）工会小组"},
                                                       {7, 2, "呼吸与危重症医学科工会小组"},
                                                       {8, 3, "普通外科工会小组"},
                                                       {9, 3, "骨科与运动医学中心工会小组"},
                                                       {10, 4, "医学影像科工会小组"},
                                                       {11, 5, "后勤保障部工会小组"}};

constexpr char kRoot[] = "江州市第一人民医院工会委员会";

}  // namespace

HospitalUnionTest::HospitalUnionTest() {
  AddOrganisation(1, 0, kRoot);
  QHash<int, QString> paths = {{1, kRoot}};
  for (const auto& [id, name] : kBranches) {
    AddOrganisation(id, 1, name);
    paths[id] = kRoot + QString(name);
  }
  for (const auto& [id, parent, name] : kSections) {
    AddOrganisation(id, parent, name);
    paths[id] = paths[parent] + name;
  }
  // Each list is walked by the index modulo its length, and lists of equal length run in step. 民族
  // and 工会职务 both have 8 entries, so a 回族 member is also a 工会小组长, and 女工委员, at index 5, falls to
  // odd indexes, which are women.
  const QStringList ethnic = {"汉族", "汉族", "回族", "汉族", "满族", "汉族", "蒙古族", "汉族"};
  const QStringList politics = {"中共党员", "群众", "共青团员", "中国民主同盟盟员", "群众", "中共党员"};
  const QStringList schooling = {"本科", "硕士研究生", "博士研究生", "大专", "本科"};
  const QStringList duties = {"", "", "工会小组长", "", "分工会主席", "女工委员", "", "经审委员"};
  const QStringList posts = {"主治医师", "主管护师", "副主任医师", "护士长", "科主任", "技师", "会计师"};
  const QStringList kinds = {"普通会员", "工会干部\\劳动模范", "女职工委员", "困难职工", "普通会员"};
  const QStringList towns = {"江州市滨江区春晓路188号锦绣华庭3幢2单元1502室", "江州市西湖区文三路259号",
                             "江州市上城区解放路新民村12幢", "江州市拱墅区湖墅南路103号"};
  // Organisations by id. With 48 members each of the 12 entries serves 4, so section 6 gets 8
  // members, and branches 2, 3 and 5 have 4 directly under them.
  const int sections[] = {6, 6, 7, 7, 8, 9, 9, 10, 11, 2, 3, 5};
  for (int member = 0; member < kMembers; ++member) {
    const bool woman = member % 2 == 1;
    // The years run from 1962 to 1996, and the day is 1, 8, 15 or 22, which exists in each month.
    // Member 10 is born on 1972-11-15.
    const QDate born(1962 + member % 35, 1 + member % 12, 1 + member * 7 % 28);
    // The 身份证号 has 18 digits and repeats the birth date. Work starts at 22 but not before 1985,
    // and membership a year later, so member 0 gets 1985 and 1986. The fee runs from 12.00 to
    // 24.00 in steps of 1.50; member 7 pays 22.50.
    Assignments values = {
        {"性别", woman ? "女" : "男"},
        {"民族", ethnic[member % ethnic.size()]},
        {"籍贯", member % 3 ? "浙江绍兴" : "江苏无锡"},
        {"政治面貌", politics[member % politics.size()]},
        {"健康状况", "健康"},
        {"最后学历", schooling[member % schooling.size()]},
        {"教育类别", member % 4 ? "全日制" : "在职教育"},
        {"身份证号",
         QString("330602%1%2").arg(born.toString("yyyyMMdd")).arg(member * 37 % 10000, 4, 10, QChar(u'0'))},
        {"出生日期", born},
        {"参加工作时间", QDate(std::max(born.year() + 22, 1985), 7, 15)},
        {"入会时间", QDate(std::max(born.year() + 23, 1986), 9, 1)},
        {"移动电话", QString("138%1").arg(57501234 + member * 7919)},
        {"联系电话", QString("0571-8706%1").arg(1000 + member)},
        {"现居住地", towns[member % towns.size()]},
        {"工作单位", "江州市第一人民医院"},
        {"职务", posts[member % posts.size()]},
        {"工会职务", duties[member % duties.size()]},
        {"所属工会", paths[sections[member % std::size(sections)]]},
        {"会员类别", kinds[member % kinds.size()]},
        {"当前身份", QString("S0%1").arg(member % 11 < 7 ? 1 : member % 7 + 1)},
        {"每月应缴会费", *Decimal::Parse(QString::number(12 + member % 9 * 1.5, 'f', 2))},
        {"管理人", member % 5 == 4 ? "李干事" : "admin"},
    };
    if (member % 3 == 0) values.push_back({"照片", SamplePhoto()});
    AddMember(NumberOf(member), kNames[member], values);
  }
  Add(db::kResumes, {{"记录编号", "J1"},
                     {"会员编号", NumberOf(0)},
                     {"起始日期", QDate(1985, 9, 1)},
                     {"截止日期", QDate(1990, 7, 1)},
                     {"所在单位", "浙江医科大学临床医学系"},
                     {"经历内容", "学习"}});
  // The null QDate leaves this period without an end.
  Add(db::kResumes, {{"记录编号", "J2"},
                     {"会员编号", NumberOf(0)},
                     {"起始日期", QDate(1990, 7, 15)},
                     {"截止日期", QDate()},
                     {"所在单位", "江州市第一人民医院心血管内科"},
                     {"经历内容", "住院医师、主治医师、主任医师"}});
  Add(db::kFamilyMembers, {{"记录编号", "F1"},
                           {"会员编号", NumberOf(0)},
                           {"称谓", "妻子"},
                           {"姓名", "李春华"},
                           {"出生时间", QDate(1966, 2, 3)},
                           {"工作单位及职务", "江州市第二中学高级教师"}});
}

}  // namespace quorvane::members
