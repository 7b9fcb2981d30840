// Where a PostgreSQL server is, as a user types it.
#pragma once

#include <QString>

namespace quorvane {

struct ServerAddress {
  // Reads "host", "host:port" or "host\service", where the service is one of libpq's connection service
  // file. Throws a Failure for any other text.
  static ServerAddress Parse(const QString& text);

  QString host;
  int port = -1;
  QString service;
};

}  // namespace quorvane
