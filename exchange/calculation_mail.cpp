/*
 * Turns a calculation into an e-mail by writing files and then a message that refers to them.
 * ErstelleBerechnungsMail stores the document, lets the caller's export function write the report
 * beside it, and attaches both by path. OnFileSendMail runs that step without the calculation
 * file, asks whether to add it, and passes the message to the given sender or the platform's. The
 * attachments are paths, so the files must outlive the hand-over.
 */
#include "exchange/calculation_mail.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "document/calc_document.h"
#include "exchange/exchange_modes.h"
#include "exchange/plain_id.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace {

constexpr unsigned kIdMailNichtGeladen = 61840;
constexpr unsigned kIdMailUngueltig = 61841;
constexpr unsigned kIdMailFehler = 61842;

void Melde(const std::string& text) {
  if (AustauschHooks().meldung) AustauschHooks().meldung(text);
}

// Used as the attachment's display name, so the temporary folder does not show up in the message.
std::string DateiName(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

}  // namespace

std::string MailFrageBerechnung() { return LoadStringOr(61843, "Soll die Projektdatei ebenfalls versendet werden ?"); }

std::string MailBerichtFormat() {
  const std::string f = plat::GetProfileString("eMail", "Format", "PDF");
  // The value is joined to the base name after a dot, so one holding a path separator could lead
  // the report out of its folder.
  return IstEinfacheId(f) ? f : std::string("PDF");
}

std::string MailBasisName(const std::string& titel) {
  std::string name = plat::StoredFileName(titel);
  const std::size_t punkt = name.rfind('.');
  // Cuts at the last dot only: "Haus.alt.JX1" gives "Haus.alt". A title such as ".JX1" leaves
  // nothing and ".." leaves ".", neither usable as a file name, hence the fixed name below.
  if (punkt != std::string::npos) name.resize(punkt);
  if (name.empty() || name == "." || name == "..") name = "Berechnung";
  return name;
}

bool ErstelleBerechnungsMail(CZenthorDoc& doc, const std::string& titel, bool berechnungAnhaengen,
                             const MailBerichtExport& bericht, CBerechnungsMail& mail, std::string* fehler) {
  const std::string ordner = plat::PrivateTempFolder();
  const std::string basis = ordner + "/" + MailBasisName(titel);
  const std::string format = MailBerichtFormat();
  // Drops attachments and recipients of an earlier use; both paths are set before anything can
  // fail because the cleanup below reads them.
  mail = {};
  mail.berichtDatei = basis + "." + format;
  mail.berechnungDatei = basis + (doc.IsMehrfach() ? ".JX3" : ".JX1");
  // Removes both files whichever step failed; removing one that was not made yet merely fails, and
  // that result is ignored.
  auto aufraeumen = [&] {
    std::remove(mail.berichtDatei.c_str());
    std::remove(mail.berechnungDatei.c_str());
  };
  std::string grund;
  // Serializing the document can throw as well as the write fail; both end in the same cleanup and
  // a false answer.
  try {
    if (!plat::WriteFileAtomic(mail.berechnungDatei, doc.SpeichereBytes(), &grund)) {
      if (fehler != nullptr) *fehler = grund;
      aufraeumen();
      return false;
    }
  } catch (const std::exception& e) {
    if (fehler != nullptr) *fehler = e.what();
    aufraeumen();
    return false;
  }
  // An empty export function counts as a failure with its own text, since calling it would throw.
  if (!bericht || !bericht(doc, format, mail.berichtDatei, &grund)) {
    if (fehler != nullptr) *fehler = bericht ? grund : std::string("Kein Berichtsexport verfügbar.");
    aufraeumen();
    return false;
  }
  mail.nachricht.attachments.push_back({mail.berichtDatei, DateiName(mail.berichtDatei)});
  // When this is false the calculation file still exists and mail.berechnungDatei names it;
  // keeping or deleting it is up to the caller.
  if (berechnungAnhaengen)
    mail.nachricht.attachments.push_back({mail.berechnungDatei, DateiName(mail.berechnungDatei)});
  const CProjekt& p = doc.m_Projekt;
  // Without a project address the message has no recipient and asks for no receipt.
  if (!p.m_EEmail.m_strWert.empty()) {
    mail.nachricht.to.push_back({p.m_EName1.m_strWert, "SMTP:" + p.m_EEmail.m_strWert});
    mail.nachricht.receiptRequested = true;
  }
  return true;
}

plat::MailStatus OnFileSendMail(CZenthorDoc& doc, const std::string& titel, const MailBerichtExport& bericht,
                                const std::function<bool()>& frageBerechnung,
                                const std::function<plat::MailResult(const plat::MailMessage&)>& senden) {
  // Checked before any file is written; a caller's own sender needs no desktop mail program, so
  // the check is skipped for it.
  if (!senden && !plat::IsMailAvailable()) {
    Melde(LoadStringOr(kIdMailNichtGeladen, "Die Unterstützung für das Mailsystem kann nicht geladen werden."));
    return plat::MailStatus::Unavailable;
  }
  CBerechnungsMail mail;
  std::string fehler;
  // The question comes after the files exist, as the user sees it; the calculation file is
  // attached afterwards when the answer is yes.
  if (!ErstelleBerechnungsMail(doc, titel, false, bericht, mail, &fehler)) return plat::MailStatus::Failed;
  // A missing question function counts as no, and the unattached calculation file is deleted at
  // once.
  if (frageBerechnung && frageBerechnung())
    mail.nachricht.attachments.push_back({mail.berechnungDatei, DateiName(mail.berechnungDatei)});
  else
    std::remove(mail.berechnungDatei.c_str());
  const plat::MailResult r = senden ? senden(mail.nachricht) : plat::SendMail(mail.nachricht);
  if (r.status == plat::MailStatus::Unavailable)
    Melde(LoadStringOr(kIdMailUngueltig, "Die Mailsystem-DLL ist ungültig."));
  else if (r.status == plat::MailStatus::Failed)
    Melde(LoadStringOr(kIdMailFehler, "Fehler bei \"Nachricht senden\"."));
  // The mail program reads the attachments after the hand-over returned; they stay in the
  // private temporary folder, which is ours alone, instead of being deleted at once.
  return r.status;
}
