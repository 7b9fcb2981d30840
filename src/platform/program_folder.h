// The folder that holds one workstation's settings, data files and report templates.
#pragma once

#include <QString>

#include <functional>

namespace quorvane {

class ProgramFolder {
 public:
  explicit ProgramFolder(const QString& root);

  // The absolute path of, say, "ini/sysdata.ini".
  QString Path(const QString& relative = {}) const;

  // Throws a Failure unless the folder can be written, and at the first start unless it is empty or holds
  // only what is the program's own: what `assets` lays out, its folders, and the files named in `written`,
  // which the program writes beside them. At the first start it also fills the folder from `assets` and runs
  // `finish`; what the user later changes or removes is not put back.
  void Prepare(const QString& assets, const std::function<void()>& finish = {},
               const QStringList& written = {}) const;

 private:
  void RequireOwnOrEmpty(const QString& assets, const QStringList& written) const;
  void CopyAssets(const QString& assets) const;

  QString root_;
};

}  // namespace quorvane
