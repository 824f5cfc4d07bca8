/*
 * Writes the tender to a private temporary folder as RTF, PDF, GAEB or a document copy and hands
 * it to the mail program as an attachment. Senden settles the format, removes the previous
 * attachment, writes the new file through the matching exporter and sends only if that file
 * exists. The object owns the file on disk: it stays after sending until the next Senden that gets
 * as far as writing, or until the destructor.
 */
#include "tender/exchange/tender_mail.h"

#include <filesystem>
#include <system_error>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/gaeb/gaeb_export.h"
#include "tender/exchange/print_part.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace velk {

// An empty function is replaced by the real one, plat::SendMail or SchreibeKopie, so both members
// can be called without a check.
CTenderMail::CTenderMail(Versand versand, KopieSchreiber kopie)
    : m_Versand(versand ? std::move(versand) : Versand([](const plat::MailMessage& m) { return plat::SendMail(m); })),
      m_Kopie(kopie ? std::move(kopie)
                    : KopieSchreiber([](CVELKDoc& doc, const std::string& pfad) { return doc.SchreibeKopie(pfad); })) {}

CTenderMail::~CTenderMail() { AnhangEntfernen(); }

// Uses the error code form of remove, so a file that is gone or locked throws nothing, which the
// destructor relies on. The path is forgotten either way.
void CTenderMail::AnhangEntfernen() {
  if (m_strAnhang.empty()) return;
  std::error_code ec;
  std::filesystem::remove(m_strAnhang, ec);
  m_strAnhang.clear();
}

// A path ending in Haus.VELK with the ending PDF gives VELK-Haus.PDF. An unsaved tender takes its
// project number, and "Unbenannt" stands in when no usable name is left. The length test keeps
// size() - 5 from wrapping on short titles.
std::string CTenderMail::AnhangName(const CVELKDoc& doc, const std::string& endung) {
  std::string titel = std::filesystem::path(doc.GetPathName()).filename().string();
  if (titel.empty()) titel = doc.Projekt.ProjektNr.m_strWert;
  if (titel.size() >= 5 && plat::EqualNoCase(std::string_view(titel).substr(titel.size() - 5), ".velk")) {
    titel.resize(titel.size() - 5);
  }
  titel = PlainFileName(titel);
  if (titel.empty()) titel = "Unbenannt";
  return "VELK-" + titel + "." + endung;
}

bool CTenderMail::Senden(CVELKDoc& doc, MailFormat format, const GaebWahl& gaeb) {
  if (format == MailFormat::Alle || static_cast<int>(format) < 0 || static_cast<int>(format) > 3) return false;
  // With the list inactive the sketch is sent, as PDF whatever format was asked for.
  const bool skizze = doc.ListeAktiv == 0;
  if (skizze) format = MailFormat::Pdf;
  std::string endung;
  switch (format) {
    case MailFormat::Rtf: endung = "RTF"; break;
    case MailFormat::Pdf: endung = "PDF"; break;
    case MailFormat::Gaeb: endung = plat::Format("d%d", GaebPhase(gaeb.phasenIndex)); break;
    default: endung = "velk"; break;
  }
  if (endung == "d0") return false;

  // The old attachment goes first, so that a failed export can never send a stale one.
  AnhangEntfernen();
  std::string ordner;
  try {
    ordner = plat::PrivateTempFolder();
  } catch (const std::exception& e) {
    doc.Melde(e.what(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const std::string name = AnhangName(doc, endung);
  const std::string pfad = ordner + "/" + name;
  std::error_code ec;
  // Clears a leftover of the same name, so that the existence check after the export can only find
  // a file written by this call.
  std::filesystem::remove(pfad, ec);

  bool geschrieben = false;
  if (format == MailFormat::Rtf || format == MailFormat::Pdf) {
    const int altArt = doc.DruckArt, altArtikel = doc.Artikeldruck;
    // Kind 20 makes the print job choose the sketch form. Both values belong to the open document
    // and are put back after the export, whether it succeeded or not.
    if (skizze) doc.DruckArt = 20, doc.Artikeldruck = 0;
    std::string fehler;
    const int rc = DruckExport(doc, endung, name, ordner, fehler);
    geschrieben = rc == 0;
    // The text is filled only when the print part could not be loaded; errors of the print job
    // itself have already been shown by it.
    if (!fehler.empty())
      doc.Melde("Der Druckteil des Programms kann nicht geladen werden: " + fehler, MB_OK | MB_ICONEXCLAMATION);
    if (skizze) doc.DruckArt = altArt, doc.Artikeldruck = altArtikel;
  } else if (format == MailFormat::Gaeb) {
    CGaebExport exporter;
    exporter.m_bOEM = gaeb.zeichensatz != 0;
    geschrieben = exporter.Export(gaeb.phasenIndex, pfad, doc);
  } else {
    geschrieben = m_Kopie(doc, pfad);
  }
  if (!geschrieben || !std::filesystem::is_regular_file(pfad, ec)) {
    std::filesystem::remove(pfad, ec);
    return false;
  }
  m_strAnhang = pfad;

  plat::MailMessage nachricht;
  // Without an address the message goes out with no recipient.
  if (!doc.Projekt.EEmail.m_strWert.empty()) {
    nachricht.to.push_back({doc.Projekt.EName1.m_strWert, doc.Projekt.EEmail.m_strWert});
  }
  nachricht.attachments.push_back({pfad, name});
  const plat::MailResult ergebnis = m_Versand(nachricht);
  if (ergebnis.status == plat::MailStatus::Unavailable) {
    doc.Melde(LoadString(61840), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (ergebnis.status != plat::MailStatus::Handed) {
    doc.Melde(LoadString(61842) + (ergebnis.error.empty() ? "" : "\n" + ergebnis.error), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

}  // namespace velk
