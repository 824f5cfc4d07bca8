/*
 * Turns a MailMessage into an argument vector for xdg-email and runs it as a child process.
 * SendMail finds the program first, lets BuildMailCommand check and assemble the arguments, then
 * starts a Process and waits for a limited time. One MailResult travels through these steps, so a
 * warning about a dropped address survives even when the message is handed over. A bad attachment
 * stops the whole mail, while a bad address costs only that recipient.
 */
#include "platform/mail/mail.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/process/process.h"
#include "platform/text/text.h"

namespace plat {
namespace {

constexpr const char* kMailProgram = "xdg-email";

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A plain address: local part and host of letters, digits and the few signs addresses really
// use; nothing that means something in a mailto address.
bool IsPlainAddress(std::string_view a) {
  // Exactly one "@" is required, neither first nor last: "a@b" passes, "a@" fails because at + 1
  // equals the size 2. The loop below can therefore let "@" through unchecked.
  const std::size_t at = a.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string_view::npos)
    return false;
  if (a.front() == '-' || a.front() == '.') return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = a[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum || c == '.' || c == '-' || c == '@') continue;
    if (i < at && (c == '_' || c == '+' || c == '\'')) continue;
    return false;
  }
  return true;
}

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  return std::string(::getcwd(cwd, sizeof cwd) ? cwd : ".") + "/" + path;
}

// What the exit codes of xdg-email mean.
std::string MailProgramFailure(int code) {
  switch (code) {
    case 1: return "falscher Aufruf";
    case 2: return "ein Anhang fehlt";
    case 3: return "kein E-Mail-Programm eingerichtet";
    case 4: return "das E-Mail-Programm konnte nicht gestartet werden";
    case 5: return "ein Anhang kann nicht gelesen werden";
    default: return "Code " + std::to_string(code);
  }
}

void AddWarning(MailResult& result, const std::string& text) {
  if (!result.warning.empty()) result.warning += "\n";
  result.warning += text;
}

}  // namespace

bool IsMailAvailable() { return !FindProgramOnPath(kMailProgram).empty(); }

// An empty vector means refusal, with status and error already set in `result`. Attachments are
// checked before recipients, so a refused message carries no address warnings.
std::vector<std::string> BuildMailCommand(const MailMessage& message, MailResult& result) {
  std::vector<std::string> argv{kMailProgram, "--utf8"};
  if (!message.subject.empty()) {
    argv.push_back("--subject");
    argv.push_back(message.subject);
  }
  if (!message.body.empty()) {
    argv.push_back("--body");
    argv.push_back(message.body);
  }
  for (const MailAttachment& attachment : message.attachments) {
    const std::string path = AbsolutePath(attachment.path);
    struct stat st;
    // The empty path needs its own test, because AbsolutePath would turn it into the current
    // folder plus "/". S_ISREG also refuses folders and devices.
    if (attachment.path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      result.status = MailStatus::Failed;
      result.error = "Der Anhang " + Quoted(attachment.path) + " existiert nicht.";
      return {};
    }
    argv.push_back("--attach");
    argv.push_back(path);
  }
  for (const MailRecipient& recipient : message.to) {
    std::string address = Trim(recipient.address);
    if (address.size() >= 5 && EqualNoCase(std::string_view(address).substr(0, 5), "SMTP:"))
      address = Trim(address.substr(5));
    if (address.empty()) continue;
    if (!IsPlainAddress(address)) {
      AddWarning(result, "Die E-Mail-Adresse " + Quoted(address) + " ist ungültig und wurde nicht übernommen.");
      continue;
    }
    argv.push_back("--to");
    argv.push_back(address);
  }
  return argv;
}

MailResult SendMail(const MailMessage& message, int waitMs) {
  MailResult result;
  const std::string program = FindProgramOnPath(kMailProgram);
  if (program.empty()) {
    result.status = MailStatus::Unavailable;
    result.error = "Die Unterstützung für das Mailsystem kann nicht geladen werden.";
    return result;
  }
  std::vector<std::string> argv = BuildMailCommand(message, result);
  if (argv.empty()) return result;
  // Putting the found path in place of the bare name spares Start a second PATH search.
  argv[0] = program;

  Process p;
  if (!p.Start(argv)) {
    result.status = MailStatus::Failed;
    result.error = p.Error();
    return result;
  }
  // A negative wait would mean "without limit" to Process::Wait, so it is cut to 0, a single
  // check.
  if (!p.Wait(waitMs < 0 ? 0 : waitMs)) {
    p.Detach();
    result.status = MailStatus::Handed;
    return result;
  }
  if (p.Exited() && p.ExitCode() == 0) {
    result.status = MailStatus::Handed;
    return result;
  }
  result.status = MailStatus::Failed;
  result.error = "Fehler bei \"Nachricht senden\": " +
                 (p.Exited() ? MailProgramFailure(p.ExitCode()) : "Signal " + std::to_string(p.Signal())) + ".";
  return result;
}

}  // namespace plat
