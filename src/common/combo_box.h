// A combo box that can refill its list each time it drops down.
#pragma once

#include <QComboBox>

namespace quorvane {

class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  // Starts on `initial`, or on the first item when that is empty.
  explicit ComboBox(const QString& name, const QStringList& items = {}, const QString& initial = {});

  // Puts an edit box of that name on the combo; choosing an item copies it there.
  QLineEdit* AddEditBox(const QString& name, bool typable);

  // Keeps the text that is shown.
  void SetItems(const QStringList& items);
  // Shows any text, also one that is no item, as stored data may hold.
  void SetText(const QString& text);

  void showPopup() override;

 Q_SIGNALS:
  void AboutToDropDown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace quorvane
