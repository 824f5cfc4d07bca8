// E-mail of a calculation: the report (exported in the format of [eMail] "Format") and, when the
// user wants it, the calculation file are attached to a message that the desktop's mail program
// opens; the project's recipient address is filled in when there is one.
//
// Composing and sending are separate, so that the message can be checked without a mail program,
// and the report export comes from the print layer through a function, so that this file needs
// no report code.
#pragma once

#include <functional>
#include <string>

#include "platform/mail/mail.h"

class CZenthorDoc;

// Exports the report of `doc` in `format` into `datei`; false with `fehler` on failure.
using MailBerichtExport =
    std::function<bool(CZenthorDoc& doc, const std::string& format, const std::string& datei, std::string* fehler)>;

struct CBerechnungsMail {
  plat::MailMessage nachricht;
  std::string berichtDatei;     // the exported report (attachment 1)
  std::string berechnungDatei;  // the stored calculation (attachment 2 when asked for)
};

// The report format of [eMail] "Format" (default "PDF"); a value that is not a plain name (it
// becomes a file extension) falls back to "PDF".
std::string MailBerichtFormat();
// Base name of the attachments from the document's title: up to its last "." (the whole title
// without one), without any folder part.
std::string MailBasisName(const std::string& titel);

// The question whether the calculation file goes along ("Soll die Projektdatei ebenfalls
// versendet werden ?"), for the caller's Yes/No prompt.
std::string MailFrageBerechnung();

// Stores the calculation and exports the report into the private temporary folder and composes
// the message. False with `fehler` when storing or exporting failed (the files made are removed).
bool ErstelleBerechnungsMail(CZenthorDoc& doc, const std::string& titel, bool berechnungAnhaengen,
                             const MailBerichtExport& bericht, CBerechnungsMail& mail, std::string* fehler = nullptr);

// The command "&Email senden...": compose (asking `frageBerechnung` whether to attach the
// calculation file), hand the message to `senden` (default plat::SendMail) and report failures
// through the exchange hooks' message. Answers the mail layer's status.
plat::MailStatus OnFileSendMail(CZenthorDoc& doc, const std::string& titel, const MailBerichtExport& bericht,
                                const std::function<bool()>& frageBerechnung,
                                const std::function<plat::MailResult(const plat::MailMessage&)>& senden = {});
