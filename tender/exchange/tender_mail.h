// Sending the tender by e-mail: the tender is written as an attachment in the chosen format (RTF or
// PDF report, GAEB 90 file, or a copy of the tender file) and handed with the project's recipient
// to the desktop's mail program.
//
// Attachments lie in the private temporary folder. The mail program reads an attachment only after
// the hand-over has returned, so the last one is kept until the next mail or until this object
// (owned by the application) is destroyed; an old attachment is removed before the next export, and
// a failed export sends no mail.
#pragma once

#include <functional>
#include <string>

#include "platform/mail/mail.h"
#include "tender/exchange/gaeb/gaeb_options.h"

class CVELKDoc;

namespace velk {

enum class MailFormat { Rtf = 0, Pdf = 1, Gaeb = 2, Velk = 3, Alle = 4 };

class CTenderMail {
 public:
  using Versand = std::function<plat::MailResult(const plat::MailMessage&)>;
  // Writes a copy of the tender file to a path without touching the document (no modified flag,
  // no follow-up steps of a save); the default is the document's own copy.
  using KopieSchreiber = std::function<bool(CVELKDoc& doc, const std::string& pfad)>;

  explicit CTenderMail(Versand versand = {}, KopieSchreiber kopie = {});
  ~CTenderMail();
  CTenderMail(const CTenderMail&) = delete;
  CTenderMail& operator=(const CTenderMail&) = delete;

  // The e-mail command with the format chosen. With the sketch view active the sketch goes as PDF
  // whatever the format. `gaeb` gives phase and character set of the GAEB format. true when the mail
  // was handed to the mail program; failures are shown through the message box.
  bool Senden(CVELKDoc& doc, MailFormat format, const GaebWahl& gaeb = {});

  // "VELK-" and the document's title without ".velk", as a plain file-name component, then "." and
  // the extension.
  static std::string AnhangName(const CVELKDoc& doc, const std::string& endung);

  const std::string& LetzterAnhang() const { return m_strAnhang; }

 private:
  void AnhangEntfernen();

  Versand m_Versand;
  KopieSchreiber m_Kopie;
  std::string m_strAnhang;  // the attachment of the last mail, kept for the mail program
};

}  // namespace velk
