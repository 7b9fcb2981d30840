// The reader behind ParseRtf.

#include <QHash>
#include <QSet>

#include <cctype>

#include "platform/failure.h"
#include "platform/report/rich_text.h"
#include "platform/text.h"

namespace quorvane {
namespace {

constexpr int kDeepestGroup = 200;

// A twip is a twentieth of a point, so 240 gives 12.
double Points(int twips) { return std::clamp(twips / 20.0, -500.0, 500.0); }

// Goes through the bytes once. `state_` holds the formats now in force, `bytes_` the text not yet
// decoded, and `paragraph_` and `text_` the result. Waiting bytes must be flushed before `state_`
// changes, because AddText gives text the formats of that moment.
class RtfReader {
 public:
  explicit RtfReader(const QByteArray& rtf) : rtf_(rtf) {}

  RichText Read() {
    // This also ensures that the first byte opens a group, so `outer_` is filled before the loop
    // first tests it.
    if (!rtf_.startsWith("{\\rtf")) throw Failure("文件不是 RTF 格式。");
    do {
      const char byte = Next();
      if (byte == '{' || byte == '}') {
        ChangeGroup(byte == '{');
      } else if (byte == '\\') {
        ReadControl();
      } else if (byte != '\r' && byte != '\n' && byte != '\0') {
        AddByte(byte);
      }
    } while (!outer_.isEmpty());
    // The last paragraph may lack a closing \par.
    if (!paragraph_.runs.isEmpty()) text_ << paragraph_;
    return text_;
  }

 private:
  // Saved as a whole at "{" and brought back at "}", so a format or a skip ends with its group.
  struct State {
    RunStyle run;
    ParagraphStyle paragraph;
    int fallback_bytes = 1;
    bool skipped = false;
    // Whether the formats that begin with "a" are now those of Chinese text, not of another script.
    bool double_byte = false;
  };

  // Unsigned, as isalpha and isdigit are undefined for negative values. The zero at the end of the
  // data stops the loops in ReadControl.
  unsigned char Peek() const { return at_ < rtf_.size() ? rtf_[at_] : '\0'; }

  char Next() {
    if (at_ >= rtf_.size()) throw Failure("文件不完整。");
    return rtf_[at_++];
  }

  void ChangeGroup(bool opens) {
    FlushBytes();
    bytes_to_skip_ = 0;
    if (outer_.size() > kDeepestGroup) throw Failure("文件的层次过深。");
    if (opens) {
      outer_ << state_;
    } else {
      // There is an entry to take, since Read stops as soon as the list is empty.
      state_ = outer_.takeLast();
    }
  }

  void ReadControl() {
    if (!std::isalpha(Peek())) return ReadSymbol(Next());
    QByteArray word;
    while (std::isalpha(Peek())) word += Next();
    QByteArray digits;
    if (Peek() == '-') digits += Next();
    while (std::isdigit(Peek())) digits += Next();
    // One space belongs to the control word as its end; a second one is text.
    if (Peek() == ' ') ++at_;

    FlushBytes();
    // A word without a number counts as 1: \b turns bold on and \b0 turns it off.
    const int number = digits.isEmpty() ? 1 : digits.toInt();
    // The first method that knows the word ends the search; a word that none knows changes
    // nothing.
    if (!ApplyStructure(word, number) && !ApplyRunFormat(word, number)) ApplyParagraphFormat(word, number);
  }

  void ReadSymbol(char symbol) {
    // No flush here: \'d6\'d0 are the two halves of one GBK character and must be decoded
    // together.
    if (symbol == '\'') {
      QByteArray hex(1, Next());
      hex += Next();
      return AddByte(static_cast<char>(hex.toInt(nullptr, 16)));
    }
    if (symbol == '\\' || symbol == '{' || symbol == '}') return AddByte(symbol);
    FlushBytes();
    // \* marks a group that a reader may ignore if it does not know it; here such groups are all
    // skipped.
    if (symbol == '*') state_.skipped = true;
    if (symbol == '~') AddText(" ");
    if (symbol == '_') AddText("-");
    if (symbol == '\n' || symbol == '\r') EndParagraph();
  }

  bool ApplyStructure(const QByteArray& word, int number) {
    static const QSet<QByteArray> kNotBody = {"fonttbl", "colortbl",  "stylesheet", "info",      "pict",
                                              "object",  "header",    "headerl",    "headerr",   "headerf",
                                              "footer",  "footerl",   "footerr",    "footerf",   "footnote",
                                              "fldinst", "listtable", "shp",        "nonshppict"};
    static const QHash<QByteArray, QString> kCharacters = {
        {"tab", "　　"}, {"cell", "　"},  {"line", "\n"},     {"emdash", "—"},    {"endash", "–"},
        {"lquote", "‘"}, {"rquote", "’"}, {"ldblquote", "“"}, {"rdblquote", "”"}, {"bullet", "•"}};
    if (kNotBody.contains(word)) {
      state_.skipped = true;
    } else if (kCharacters.contains(word)) {
      AddText(kCharacters[word]);
    } else if (word == "par" || word == "row") {
      EndParagraph();
    } else if (word == "u") {
      // RTF writes the code as a signed 16-bit number, so -10179 stands for 0xD83D. Characters
      // beyond 16 bits come as two such words, whose halves meet again in the text.
      AddText(QChar(static_cast<char16_t>(number)));
      bytes_to_skip_ = state_.fallback_bytes;
    } else if (word == "uc") {
      state_.fallback_bytes = number;
    } else if (word == "bin") {
      // Binary data is jumped over, as a brace or backslash in it would be taken for markup. A
      // jump past the end makes the following Next throw.
      at_ += std::max(number, 0);
    } else {
      return false;
    }
    return true;
  }

  // After \dbch, \afs24 is read as \fs24 and sets 12 points; after \loch it changes nothing.
  bool ApplyRunFormat(QByteArray word, int number) {
    // LibreOffice gives the size and weight of Chinese text in this form alone.
    if (state_.double_byte && (word == "afs" || word == "ab" || word == "ai")) word.remove(0, 1);
    RunStyle& run = state_.run;
    if (word == "dbch" || word == "loch" || word == "hich" || word == "rtlch" || word == "ltrch") {
      state_.double_byte = word == "dbch";
    } else if (word == "plain") {
      run = {};
    } else if (word == "b") {
      run.bold = number != 0;
    } else if (word == "i") {
      run.italic = number != 0;
    } else if (word == "ul" || word == "ulnone") {
      run.underline = word == "ul" && number != 0;
    } else if (word == "fs") {
      // The number is in half points: \fs28 is 14 points.
      run.size = std::clamp(number / 2.0, 4.0, 100.0);
    } else {
      return false;
    }
    return true;
  }

  void ApplyParagraphFormat(const QByteArray& word, int number) {
    static const QHash<QByteArray, Qt::Alignment> kAlignments = {
        {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};
    static const QHash<QByteArray, double ParagraphStyle::*> kLengths = {
        {"fi", &ParagraphStyle::first_indent}, {"li", &ParagraphStyle::left_indent},
        {"ri", &ParagraphStyle::right_indent}, {"sb", &ParagraphStyle::space_before},
        {"sa", &ParagraphStyle::space_after},  {"sl", &ParagraphStyle::least_line_height}};
    ParagraphStyle& style = state_.paragraph;
    if (word == "pard") style = {};
    if (kAlignments.contains(word)) style.align = kAlignments[word];
    if (kLengths.contains(word)) style.*kLengths[word] = Points(number);
    // RTF uses a negative \sl for an exact height; here it too becomes a least height.
    if (word == "sl") style.least_line_height = std::abs(style.least_line_height);
    // The height that came before it is then a multiple of a 12-point line.
    if (word == "slmult" && number == 1) {
      // \sl360\slmult1 first gives 18 points, then a factor of 1.5. The height goes back to 0, as
      // one above 0 would take precedence over the factor in typesetting.
      style.line_factor = std::clamp(std::exchange(style.least_line_height, 0) / 12, 1.0, 5.0);
    }
  }

  // Bytes wait until their run ends, as a GBK character is two of them.
  void AddByte(char byte) {
    if (bytes_to_skip_ > 0) {
      --bytes_to_skip_;
    } else {
      bytes_ += byte;
    }
  }

  void FlushBytes() {
    const QByteArray bytes = std::exchange(bytes_, {});
    // Bytes that are not valid GBK are taken as Latin-1, one character each, so no text is lost.
    if (!bytes.isEmpty()) AddText(DecodeGbk(bytes).value_or(QString::fromLatin1(bytes)));
  }

  void AddText(const QString& text) {
    // Skipped groups are still parsed, to find where they end; their text is dropped here.
    if (state_.skipped) return;
    if (paragraph_.runs.isEmpty() || paragraph_.runs.last().style != state_.run)
      paragraph_.runs << RichRun{{}, state_.run};
    paragraph_.runs.last().text += text;
    // Set anew with each text, so the formats in force at the end of the paragraph win.
    paragraph_.style = state_.paragraph;
  }

  void EndParagraph() {
    if (state_.skipped) return;
    // An empty paragraph too has the height of its type.
    AddText({});
    text_ << std::exchange(paragraph_, {});
  }

  // Only a reference: the data must outlive the reader, as it does in ParseRtf.
  const QByteArray& rtf_;
  qsizetype at_ = 0;
  State state_;
  QList<State> outer_;
  QByteArray bytes_;
  int bytes_to_skip_ = 0;
  RichParagraph paragraph_;
  RichText text_;
};

}  // namespace

RichText ParseRtf(const QByteArray& rtf) { return RtfReader(rtf).Read(); }

}  // namespace quorvane
