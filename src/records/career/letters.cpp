/*
 * Gathers the texts of a letter from several tables, then fills a report template and shows the
 * preview. Both print functions read their rows into Particulars, describe the result as a Letter
 * and pass it to Preview, which is the one place that deals with the report. The names in a Letter
 * must match those in its template, while the names in square brackets are columns.
 */
#include "records/career/letters.h"

#include "common/printing.h"
#include "db/ledgers.h"
#include "db/members.h"
#include "platform/dates.h"
#include "records/record_store.h"

namespace quorvane::records {
namespace {

// A row as the texts that a letter shows. One that is missing leaves them blank.
class Particulars {
 public:
  explicit Particulars(std::optional<Row> row) : row_(std::move(row)) {}

  // Gives the value itself for lookups and calculations, such as the date of birth for the age;
  // operator[] gives the text to print. Without a row both start from an empty Value, so callers
  // need no check of their own.
  Value Get(const QString& column) const { return row_ ? (*row_)[column] : Value(); }
  QString operator[](const QString& column) const { return EditText(Get(column)); }

 private:
  std::optional<Row> row_;
};

// Parameters and boxes are set by different calls on the report. A text that the template needs as
// both has to be listed in both, as the political review does with 被考察人.
struct Letter {
  using Texts = QList<std::pair<QString, QString>>;

  QString template_file;
  Texts parameters;
  // Each is the name of a box and of its file.
  QStringList bodies;
  Texts boxes;
};

void Preview(Window& window, const Letter& letter) {
  Report report = LoadReport(window.Station(), letter.template_file);
  for (const auto& [name, text] : letter.parameters) report.SetParameter(name, text);
  for (const QString& body : letter.bodies)
    report.LoadRichText(body, window.Station().Folder.Path("report/" + body + ".rtf"));
  for (const auto& [name, text] : letter.boxes) report.SetText(name, text);
  PreviewReport(window, std::move(report));
}

QString DuesPaidUntil(Connection& connection, const QString& member_number) {
  // The ledgers hold the member's number as 人员编号, not 会员编号. They are sorted latest first and cut
  // to one row, so the month comes from the member's last ledger.
  const Select ledgers = Select(db::kDuesLedgers).Columns({"截止年月"}).Where("人员编号", member_number);
  return connection.ReadValue(db::InLedgerOrder(ledgers, db::kDuesLedgers, Direction::kDescending).Limit(1))
      .Text();
}

}  // namespace

// The transfer itself must still exist, but a missing member or organisation only leaves blanks.
// The organisation's name is printed as the transfer has it, while its address, telephone, fax and
// postcode come from the organisation's present row. A reprint can therefore show a new address
// beside the old name.
void PrintIntroductionLetter(Window& window, const QString& member_number, const QString& record_number) {
  Connection& connection = window.Db();
  const Particulars transfer(ReadRecord(connection, db::kTransfersOut, member_number, record_number));
  const Particulars member(db::FindMember(
      connection, member_number, {"姓名", "性别", "民族", "出生日期", "当前身份", "身份证号", "移动电话"}));
  const Particulars organisation(connection.ReadRow(
      Select(db::kOrganisations).AllColumns().Where("ID", transfer.Get("转出组织ID").Integer())));
  // Counted up to today and not to the date of the transfer: someone born on 2 May 1980 is 45 on 1
  // May 2026 and 46 a day later. Without a result, the age stays blank.
  const std::optional<int> age = CompletedYears(member.Get("出生日期").Date(), window.Station().Time.Today());
  // The same number goes into three boxes, one for each of the three bodies of the letter.
  const QString number = "编号：" + record_number;
  Preview(window, {
                      .template_file = "jsx.grf",
                      .parameters = {{"转出会员", member["姓名"]},
                                     // The receiving union knows the identity by its name, not our code.
                                     {"当前身份", db::IdentityName(connection, member["当前身份"])},
                                     {"身份证号", member["身份证号"]},
                                     {"接收组织", transfer["接收组织名称"]},
                                     {"转出组织", transfer["转出组织名称"]},
                                     {"转出时间", transfer["转出时间"]},
                                     {"性别", member["性别"]},
                                     {"民族", member["民族"]},
                                     {"年龄", age ? QString::number(*age) : QString()},
                                     {"会费交至月份", DuesPaidUntil(connection, member_number)},
                                     {"转出会员联系电话", member["移动电话"]},
                                     {"转出组织地址", organisation["通讯地址"]},
                                     {"转出组织电话", organisation["联系电话"]},
                                     {"转出组织传真", organisation["传真号码"]},
                                     {"转出组织邮编", organisation["邮政编码"]}},
                      .bodies = {"介绍信存根", "介绍信主体", "介绍信回执联"},
                      .boxes = {{"转出编号1", number}, {"转出编号2", number}, {"转出编号3", number}},
                  });
}

// Prints one review as a letter to the unit that is asked about the subject. The subject's details
// come from the review, those of the member from the member's own row, and the sender's from the
// letterhead. 性别 is a column of both the review and the member, so the template has 政审对象性别 for the
// one and 被考察人性别 for the other.
void PrintPoliticalReviewLetter(Window& window, const QString& member_number, const QString& record_number) {
  Connection& connection = window.Db();
  const Particulars subject(ReadRecord(connection, db::kPoliticalReviews, member_number, record_number));
  const Particulars member(db::FindMember(connection, member_number, {"姓名", "性别", "身份证号"}));
  // Read without a condition, so the letterhead table is meant to hold a single row.
  const Particulars letterhead(connection.ReadRow(Select(db::kLetterhead).AllColumns()));
  const QString number = "编号：" + record_number;
  // 发函时间 is the day of printing and is not kept with the review, so a reprint bears a new date. A
  // change to 被考察人, 政审对象 or 与被考察人关系 has to be made among both the parameters and the boxes.
  Preview(window, {
                      .template_file = "zsb.grf",
                      .parameters = {{"被考察人", member["姓名"]},
                                     {"被考察人性别", member["性别"]},
                                     {"被考察人身份证号", member["身份证号"]},
                                     {"政审对象", subject["政审对象"]},
                                     {"与被考察人关系", subject["与被考察人关系"]},
                                     {"政审单位", subject["政审单位"]},
                                     {"发函单位", letterhead["单位名称"]},
                                     {"发函时间", DateText(window.Station().Time.Today())}},
                      .bodies = {"政审函存根", "政审函主体"},
                      .boxes = {{"政审编号1", number},
                                {"政审编号2", number},
                                {"联系人", letterhead["联系人"]},
                                {"收件地址", letterhead["所在地址"]},
                                {"联系电话", letterhead["联系电话"]},
                                {"传真号码", letterhead["传真号码"]},
                                {"被考察人", member["姓名"]},
                                {"政审对象", subject["政审对象"]},
                                {"与被考察人关系", subject["与被考察人关系"]},
                                {"政审对象性别", subject["性别"]},
                                {"政审对象出生日期", subject["出生日期"]},
                                {"文化程度", subject["文化程度"]},
                                {"政治面貌", subject["政治面貌"]},
                                {"现居住地", subject["现居住地"]}},
                  });
}

}  // namespace quorvane::records
