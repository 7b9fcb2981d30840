// The encrypted file that holds the cash book, and its password.
#pragma once

#include "platform/database/encrypted_connection.h"
#include "platform/program_folder.h"

namespace quorvane::finance {

// For the first start alone: a cash book that is lost later must not come back as an empty one. A file that
// is there already stays. The book gets the password in ini/finance.ini, or a random one of its own that is
// written there.
void CreateFinanceFile(const ProgramFolder& folder);

// Throws a Failure, and leaves the connection closed, unless the file is there and is a whole cash book.
void OpenFinanceFile(EncryptedConnection& connection, const ProgramFolder& folder);

}  // namespace quorvane::finance
