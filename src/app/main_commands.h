// The main window's menus and picture buttons, as a table.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "db/rights.h"

namespace quorvane::app {

class MainWindow;

struct MainCommand {
  QString caption;
  std::function<void(MainWindow&)> run;
  // Any one of these admits a user; with none listed, everyone is admitted.
  QList<Right> rights;
  QString refusal;
  // An item that does nothing yet is shown, but disabled.
  bool enabled = true;
};

struct MainMenu {
  QString caption;
  QList<MainCommand> commands;
};

struct PictureCommand {
  QString picture;
  MainCommand command;
};

QList<MainMenu> MainMenus();
QList<PictureCommand> PictureCommands();

}  // namespace quorvane::app
