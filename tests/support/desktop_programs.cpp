/*
 * Gives a test its own set of desktop programs: while the object lives, the environment leads the
 * file opener to a temporary folder that holds shell scripts and their desktop entries. The script
 * that gets started leaves the path it was given in a file there, and Opened() waits for that
 * file. The destructor puts the old environment back.
 */
#include "support/desktop_programs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "platform/files.h"

namespace quorvane {
namespace {

constexpr int kLongWaitMilliseconds = 20000;

// Without a display the opener looks for no desktop program at all; with a desktop's name it asks that
// desktop's own services instead of the folders.
const std::pair<const char*, const char*> kEnvironment[] = {
    {"XDG_DATA_HOME", "share"},
    {"XDG_DATA_DIRS", "system"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_CONFIG_DIRS", "config"},
    {"DISPLAY", nullptr},
    {"XDG_CURRENT_DESKTOP", nullptr},
    {"DESKTOP_SESSION", nullptr},
    {"KDE_FULL_SESSION", nullptr},
    {"GNOME_DESKTOP_SESSION_ID", nullptr},
    {"MATE_DESKTOP_SESSION_ID", nullptr},
    {"BROWSER", nullptr},
};

}  // namespace

DesktopPrograms::DesktopPrograms() {
  for (const auto& [name, folder] : kEnvironment) {
    // An unset variable is kept as nullopt, apart from one set to nothing, so that the destructor
    // unsets it again rather than leaving it empty.
    saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    if (folder) {
      qputenv(name, folder_.filePath(folder).toUtf8());
    } else if (QByteArray(name) == "DISPLAY") {
      qputenv(name, ":96");
    } else {
      qunsetenv(name);
    }
  }
}

DesktopPrograms::~DesktopPrograms() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }
}

void DesktopPrograms::Add(const QString& name, const QString& mime_type) {
  const QString program = folder_.filePath(name + ".sh");
  const QByteArray noted = folder_.filePath("opened").toUtf8();
  // The script writes beside the final name and then renames, so that Opened(), which looks only
  // for the file's existence, cannot read half a path.
  ReplaceFile(program, "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + ".part' && mv '" + noted + ".part' '" +
                           noted + "'\n");
  QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
  QDir().mkpath(folder_.filePath("share/applications"));
  ReplaceFile(folder_.filePath("share/applications/" + name + ".desktop"),
              ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + program +
               " %f\nMimeType=" + mime_type + ";\n")
                  .toUtf8());
}

QString DesktopPrograms::Opened() const {
  const QString noted = folder_.filePath("opened");
  // Looks every 20 ms for up to 20 seconds. The note is not removed, so a later call returns at
  // once.
  for (QDeadlineTimer wait(kLongWaitMilliseconds); !QFile::exists(noted) && !wait.hasExpired();) {
    QThread::msleep(20);
  }
  return QFile::exists(noted) ? QString::fromUtf8(ReadFile(noted)) : QString();
}

}  // namespace quorvane
