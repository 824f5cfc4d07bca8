// Sending a document by e-mail: the message with its recipients and attachments is handed to the
// desktop's mail program, which shows it for editing and sending (as the Simple MAPI dialog did).
//
// The hand-over goes through xdg-email with an argument vector. Where no xdg-email is installed
// the programs remove their e-mail commands (IsMailAvailable), as they did when the MAPI library
// was missing. xdg-email builds a mailto address from what it is given, so a recipient address is
// only passed on when it is a plain address: one with "?", "&", "," or blanks could smuggle
// further header fields or attachments into that address.
//
// The mail program may read the attachments only after xdg-email has returned: callers keep the
// attached files (in the private temporary folder) until the program ends instead of deleting
// them at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct MailRecipient {
  std::string name;     // shown name (UTF-8); the mail program is given the address only
  std::string address;  // "name@host", also accepted with the prefix "SMTP:"
};

struct MailAttachment {
  std::string path;         // the file to attach (made absolute when relative)
  std::string displayName;  // the name shown; xdg-email always shows the file's own name
};

struct MailMessage {
  std::vector<MailRecipient> to;
  std::string subject;  // UTF-8, may be empty
  std::string body;     // UTF-8, may be empty
  std::vector<MailAttachment> attachments;
  // Read receipt asked for. xdg-email has no means to ask for one, so it is not passed on.
  bool receiptRequested = false;
};

enum class MailStatus {
  Handed,       // the mail program has the message (the user sends or discards it there)
  Unavailable,  // no xdg-email on this system
  Failed,       // refused message (missing attachment) or the hand-over failed
};

struct MailResult {
  MailStatus status = MailStatus::Failed;
  std::string error;    // German text for Failed and Unavailable
  std::string warning;  // German text when something was left out (e.g. an unusable address)
};

// true when the desktop's mail hand-over (xdg-email) can be found in PATH.
bool IsMailAvailable();

// The argument vector SendMail would start (without looking for xdg-email); for tests and
// logs. Attachments that do not exist and unusable addresses are reported in `result`.
std::vector<std::string> BuildMailCommand(const MailMessage& message, MailResult& result);

// Hands `message` to the mail program. Waits at most `waitMs` [ms] for xdg-email to finish:
// some mail programs keep it running while their window is open, which must not block the
// caller; after that time the message counts as handed over.
MailResult SendMail(const MailMessage& message, int waitMs = 15000);

}  // namespace plat
