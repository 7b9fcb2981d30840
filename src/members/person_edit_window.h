// Entering or changing one member's personal record.
#pragma once

#include "common/editor_buttons.h"
#include "common/form.h"
#include "members/photo_box.h"

namespace quorvane::members {

// For a new member, or for the current one.
enum class PersonEditMode { kAdd, kModify };

class PersonEditWindow : public Window {
 public:
  PersonEditWindow(Workstation& workstation, QWidget* parent, PersonEditMode mode);

 private:
  QLayout* BuildForm();
  void ConnectFields();
  void ReadIdentityCardNumber();
  void ChoosePhoto();

  void LoadPerson();
  void NewPerson();
  void ClearPersonForm();
  void SavePerson();
  void SetEditing(bool editing);

  const PersonEditMode opened_for_;
  const QStringList identities_;
  Form form_{*this};
  PhotoBox* photo_;
  QPushButton* photo_button_;
  EditorButtons buttons_;
  bool adding_ = false;
  bool photo_changed_ = false;
  // The transfer-out record that the form's 转出时间 and 去向工会 correct: the member's latest when he was
  // loaded, kept while the window is open, even where a corrected date makes another record the latest.
  QString transfer_record_;
};

}  // namespace quorvane::members
