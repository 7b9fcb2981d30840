/*
 * Sets the language, icons, font and colours of the whole application, all through ApplyTheme().
 * The look has three layers: the palette gives the general colours, the style sheet restyles
 * certain widgets and the roles set by Styled(), and the Style class adjusts some of Fusion's
 * hints and sizes. Two translators supply Chinese texts for Qt's own dialogs, the small one
 * filling gaps in the large one.
 */
#include "common/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QTranslator>

namespace quorvane {
namespace {

// Of equally specific rules that match, the last one wins: :pressed has to stay below :hover,
// because a button held down under the mouse is in both states. Qt matches the roles when it
// polishes a widget, so a role changed after that shows only once the widget is polished again.
// #c01c28 is kUnionRed written out, and the two must be changed together.
constexpr char kStyleSheet[] = R"(
QGroupBox { background: white; border: 1px solid #dfe2e6; border-radius: 5px; }
QGroupBox::title { subcontrol-origin: padding; left: 10px; top: 6px; color: #a01722; }
/* Qt's own print dialogs leave no room for a caption inside the frame, so theirs stands above it. */
QPrintDialog QGroupBox, QPageSetupWidget QGroupBox { margin-top: 1.2em; padding-top: 0.6em; }
QPrintDialog QGroupBox::title, QPageSetupWidget QGroupBox::title { subcontrol-origin: margin; top: 0; }
QPushButton[role="primary"]:enabled { background: #c01c28; color: white; border: 1px solid #a01722;
                                      border-radius: 3px; padding: 3px 8px; min-width: 62px; }
QPushButton[role="primary"]:hover, QPushButton[role="primary"]:focus { background: #d5313d; }
QPushButton[role="primary"]:pressed { background: #a01722; }
QLabel[role="title"] { color: #a01722; font-size: 18px; font-weight: bold; }
QLabel[role="heading"] { color: #a01722; }
QLabel[role="hint"] { color: #686e76; }
QLabel[role="required"] { color: #e0101e; }
QHeaderView::section { background: #f1f2f4; color: #30343a; border: 0; border-right: 1px solid #dfe2e6;
                       border-bottom: 1px solid #cfd3d8; padding: 3px 2px; }
QTabWidget::pane { background: white; border: 1px solid #dfe2e6; border-radius: 5px; }
QTabBar::tab { background: transparent; border: 0; border-bottom: 2px solid transparent; padding: 4px 8px; }
QTabBar::tab:hover { color: #c01c28; }
QTabBar::tab:selected { color: #a01722; border-bottom-color: #c01c28; }
#qt_calendar_navigationbar { background: #fbe9ea; }
#qt_calendar_navigationbar QToolButton { color: #a01722; }
QTableView { gridline-color: #e8eaed; }
QAbstractItemView { selection-background-color: #fbdfe1; selection-color: #24272b; }
)";

class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    // A list drops down and scrolls instead of covering the screen, as the 56 ethnic groups would.
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  // Chinese characters fill their whole square, and need more air than Fusion leaves for Latin ones.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                         const QWidget* widget) const override {
    const QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
    // expandedTo() takes the larger value in each direction: a content 60 wide gets a button at
    // least 78 wide, while the 0 leaves the height to Fusion.
    if (type == CT_PushButton) return size.expandedTo({content.width() + 18, 0});
    return type == CT_ItemViewItem ? size + QSize(0, 4) : size;
  }
};

QPalette LightPalette() {
  // This constructor takes the button and window colours and derives the other roles from them, so
  // the exact colours below have to be set afterwards.
  QPalette palette(QColor(0xF7, 0xF7, 0xF8), QColor(0xF4, 0xF5, 0xF7));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // Without a group, setColor() sets the role for every group, the disabled one included. The
    // disabled colour must therefore come second, here and for Base below.
    palette.setColor(role, QColor(0x24, 0x27, 0x2B));
    // A locked form is still there to be read.
    palette.setColor(QPalette::Disabled, role,
                     role == QPalette::ButtonText ? QColor(0xA0, 0xA5, 0xAC) : QColor(0x5C, 0x62, 0x6A));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF1, 0xF2, 0xF4));
  palette.setColor(QPalette::AlternateBase, QColor(0xF8, 0xF9, 0xFA));
  palette.setColor(QPalette::PlaceholderText, QColor(0x94, 0x9A, 0xA2));
  // Item views do not show this pair: the style sheet gives them a paler selection with dark text.
  palette.setColor(QPalette::Highlight, kUnionRed);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

// Qt's Chinese translation lacks the words with which the file dialogs name kinds of entries.
class FileKindTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // No file is ever loaded here, so the base class would report itself empty, and
  // installTranslator() counts that as a failure.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    static const QHash<QByteArray, QString> kWords = {{"Folder", "文件夹"},
                                                      {"Drive", "驱动器"},
                                                      {"Shortcut", "快捷方式"},
                                                      {"Alias", "替身"},
                                                      {"Unknown", "未知"}};
    // A null string sends Qt on to the next translator. "Folder" from another context, or a word
    // not in the table, is thus still looked up in Qt's own translation.
    return qstrcmp(context, "QAbstractFileIconProvider") == 0 ? kWords.value(source) : QString();
  }
};

}  // namespace

void ApplyTheme(QApplication& application) {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  auto* translator = new QTranslator(&application);
  // If the file cannot be loaded, the program goes on with Qt's untranslated texts.
  if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  // Qt asks the translator installed last first, so this one comes before Qt's own.
  QApplication::installTranslator(new FileKindTranslator(&application));

  // The paths already known keep their precedence. LocateDirectory is needed because locateAll()
  // looks only for files by default.
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                       QStandardPaths::LocateDirectory));
  QIcon::setThemeName("breeze");
  QApplication::setWindowIcon(Picture("quorvane"));

  QFont font("Noto Sans CJK SC");
  // Pixels, unlike points, do not change with the screen's logical resolution, which suits the
  // pixel sizes in the style sheet.
  font.setPixelSize(13);
  QApplication::setStyle(new Style);
  QApplication::setFont(font);
  QApplication::setPalette(LightPalette());
  application.setStyleSheet(kStyleSheet);
}

// The drawings come from the program's resources, so unlike the theme's icons they do not depend
// on what is installed on the computer.
QIcon Picture(const QString& name) { return QIcon(QString(":/assets/pictures/%1.svg").arg(name)); }

}  // namespace quorvane
