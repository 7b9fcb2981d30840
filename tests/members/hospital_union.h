// A union of a size and with names as a hospital has them, for looking at the windows of the register.
#pragma once

#include "support/workstation_test.h"

namespace quorvane::members {

// 48 members in the branches and sections of a hospital's union, with full records and every third with a
// photo; HY2026050001 is 王建国, with a resume and a family.
class HospitalUnionTest : public WorkstationTest {
 protected:
  HospitalUnionTest();

  static constexpr int kMembers = 48;
  static QString NumberOf(int member) { return QString("HY20260500%1").arg(member + 1, 2, 10, QChar(u'0')); }
};

}  // namespace quorvane::members
