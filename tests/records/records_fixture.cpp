/*
 * Registers two members for the record tests, HY1 with personal data and a photo and HY2 with
 * little more than a name, and makes HY1 current. The helpers save one record and announce a
 * one-page preview.
 */
#include "records/records_fixture.h"

namespace quorvane::records {

RecordsTest::RecordsTest() {
  AddMember("HY1", "王芳",
            {{"性别", "女"},
             {"民族", "汉族"},
             {"出生日期", QDate(1986, 9, 1)},
             {"身份证号", "330102198609011228"},
             {"移动电话", "13805710001"},
             {"工作单位", "江州市第一人民医院"},
             {"工作岗位", "护士长"},
             {"照片", SamplePhoto()}});
  AddMember("HY2", "李强", {{"当前身份", "S03"}});
  station.CurrentMemberNumber = "HY1";
}

void RecordsTest::AddRecord(QWidget& window, const QStringList& entries) {
  Click(window, "按钮_新增");
  Enter(window, entries);
  Click(window, "按钮_保存");
}

void RecordsTest::ExpectPreviewWith(const QStringList& texts, int pictures) {
  // Captures by copy, because the check runs when the preview opens, after this call has returned.
  ui.ExpectPreview([=](const PrintOut& print) {
    for (const QString& text : texts) EXPECT_THAT(print.Text(), HasText(text));
    EXPECT_THAT(print.Text(), testing::Not(HasText("{")));
    EXPECT_EQ(print.pages.size(), 1);
    EXPECT_EQ(print.pictures, pictures);
  });
}

}  // namespace quorvane::records
