// The approval documents of appointments, kept as files in the program folder's data/rzfj/.
#pragma once

#include "platform/program_folder.h"

namespace quorvane::records {

// What a record stores for a copy of `source`: \data\rzfj\ZW20260003.pdf.
QString AttachmentPath(const QString& record_number, const QString& source);

// The file of that name stays as it was unless the copy is complete.
void CopyAttachment(const ProgramFolder& folder, const QString& source, const QString& attachment_path);

// The file that a record's path names. Refuses one that is missing or lies outside the attachments' folder.
QString AttachmentFile(const ProgramFolder& folder, const QString& attachment_path);

}  // namespace quorvane::records
