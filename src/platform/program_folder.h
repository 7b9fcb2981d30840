// The folder that holds one workstation's settings, data files and report templates.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

namespace quorvane {

// For each file that the program keeps up to date, by its path in the folder ("report/shouju.grf"): the
// SHA-256 digests of every form in which some version laid it out.
using ShippedDigests = QHash<QString, QSet<QByteArray>>;

// From lines of "hex digest, two blanks, path"; lines that open with "#" are comments.
ShippedDigests ReadShippedDigests(const QString& path);

class ProgramFolder {
 public:
  explicit ProgramFolder(const QString& root);

  // The absolute path of, say, "ini/sysdata.ini".
  QString Path(const QString& relative = {}) const;

  // Throws a Failure unless the folder can be written, and at the first start unless it is empty or holds
  // only what is the program's own: what `assets` lays out, its folders, and the files named in `written`,
  // which the program writes beside them. At the first start it also fills the folder from `assets` and runs
  // `finish`; what the user later changes or removes is not put back.
  //
  // The files named in `shipped` are the exception, at every start: one that is still in a form some
  // version laid out, or is missing, gets the form in `assets`; one that the user changed is left as it is.
  void Prepare(const QString& assets, const std::function<void()>& finish = {},
               const QStringList& written = {}, const ShippedDigests& shipped = {}) const;

 private:
  void RequireOwnOrEmpty(const QString& assets, const QStringList& written) const;
  void CopyAssets(const QString& assets) const;
  void BringUpToDate(const QString& assets, const ShippedDigests& shipped) const;

  QString root_;
};

}  // namespace quorvane
