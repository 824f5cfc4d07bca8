// The ordering basket, the ordering-program run of the command line and the portal file.
#include "tender/exchange/ordering_basket.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/output_target.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/database_folder.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"

namespace velk {

long long PreisInCent(double preis) { return Geld::AbgeschnittenAus(preis).Cent(); }

std::string Kuerze(const std::string& text, std::size_t zeichen) {
  std::size_t i = 0, n = 0;
  while (i < text.size() && n < zeichen) {
    char32_t c;
    i += plat::DecodeUtf8(text, i, c);
    ++n;
  }
  return text.substr(0, i);
}

std::string XmlText(const std::string& text) { return plat::XmlText(text); }

std::string UlmoWarenkorb(const CVELKDoc& doc) {
  std::string x = "<Warenkorb>";
  for (const auto& abschnitt : doc.Abschnitte) {
    if (!abschnitt->MitMenge || abschnitt->Alternativ) continue;
    for (const auto& a : abschnitt->Artikel) {
      if (!(a->Menge.m_dWert > 0.0) || a->Alternativ) continue;
      const std::string kurz1 = Kuerze(a->Bezeichnung1.m_strWert, 40);
      const std::string kurz2 = a->Bezeichnung1.m_strWert.substr(kurz1.size());
      const std::string& nummer = a->Match.m_strWert.empty() ? a->ArtNr.m_strWert : a->Match.m_strWert;
      x += "<Warenkorbzeile><Anzahl>" + plat::Format("%.0f", a->Menge.m_dWert) + "</Anzahl>";
      x += "<Mengenheit>Stk</Mengenheit><Titelzugehoerigkeit>3</Titelzugehoerigkeit><Artikeldaten>";
      x += "<Herstellerkennung>QTM</Herstellerkennung>";
      x += "<Artikelnummer>" + XmlText(nummer) + "</Artikelnummer>";
      x += "<Kurztext>" + XmlText(kurz1) + "</Kurztext>";
      if (!kurz2.empty()) x += "<Kurztext>" + XmlText(kurz2) + "</Kurztext>";
      x += "<Langtext></Langtext>";
      x += "<Einheitspreis>" + std::to_string(PreisInCent(a->EP.m_dWert)) + "</Einheitspreis>";
      x += "<Handelsware>1</Handelsware></Artikeldaten></Warenkorbzeile>";
    }
  }
  return x + "</Warenkorb>";
}

std::string PortalDatei() { return plat::UserConfigFolder() + "/pi_qkw4705.ini"; }

void WritePortInfo(const std::string& projektNr, const std::string& pfad) {
  const std::string datei = PortalDatei();
  plat::WritePrivateProfileString("VELK2PI", "PROJNR", projektNr.c_str(), datei);
  plat::WritePrivateProfileString("VELK2PI", "FILENAME", pfad.c_str(), datei);
}

}  // namespace velk

namespace {

std::string PortalWert(const char* key, std::size_t zeichen) {
  return velk::Kuerze(plat::GetPrivateProfileString("PI2QKW", key, "", velk::PortalDatei()), zeichen);
}

// A companion file the conversion can use: it opens with the installation's root tag and closes it
// (an empty, cut, random or UTF-16 file and one of another kind have no such frame).
bool IstVollstaendigeAnlage(const std::string& text) {
  CTagParser tag;
  int pos = 0;
  if (!tag.ReadTag(text, pos) || tag.IsEndTag() || tag.GetName() != "ABGASANLAGE") return false;
  while (tag.ReadTag(text, pos))
    if (tag.IsEndTag() && tag.GetName() == "ABGASANLAGE") return true;
  return false;
}

// What the ordering basket must never replace: the program's own files, its folder, the article
// tables' folder and the settings.
plat::OwnFiles VelkEigeneDateien() {
  plat::OwnFiles eigene = plat::StandardOwnFiles();
  eigene.folders.push_back(GetDatenbankPfad());
  eigene.files.push_back(plat::GetProfileFile());
  return eigene;
}

}  // namespace

bool CVelkProgramm::vWriteUlmoXML() {
  std::string fehler;
  if (!plat::WriteOutputFile(m_strUlmoDatei, velk::UlmoWarenkorb(Dokument()), VelkEigeneDateien(), &fehler)) {
    Melde(LoadString(73) + "\n" + m_strUlmoDatei + (fehler.empty() ? "" : "\n" + fehler), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

int CVelkProgramm::ArtlistForUlmo() {
  const CVelkKommandoZeile& k = Kommando();
  if (!k.m_bUlmoVersion) {
    Melde(LoadString(30876), MB_OK | MB_ICONEXCLAMATION);
    return 2;
  }
  if (m_strUlmoDatei.empty()) {
    Melde(LoadString(30877), MB_OK | MB_ICONEXCLAMATION);
    return 2;
  }
  std::string text;
  if (!velk::LiesBegleitdatei(*this, k.m_strEnDatei, text)) {
    Melde(FormatText(LoadString(30875), {k.m_strEnDatei}), MB_OK | MB_ICONEXCLAMATION);
    return 1;
  }
  // The basket is written in every case, as the ordering program expects one; whenever the
  // conversion did not run or a table failed while it ran, the cause is named and the run fails.
  velk::Uebernahme ergebnis = velk::Uebernahme::Verweigert;
  if (!IstVollstaendigeAnlage(text)) {
    Melde("Die Begleitdatei " + k.m_strEnDatei +
              " enthält keine vollständige Abgasanlage (ABGASANLAGE fehlt oder ist nicht abgeschlossen); der "
              "Warenkorb bleibt leer.",
          MB_OK | MB_ICONEXCLAMATION);
  } else {
    Datenbank().errorCode = 0;
    Datenbank().errorText.clear();
    ergebnis = Konvertiere(text, 0);
  }
  const bool tabellenFehler = !m_bTabellenOffen || Datenbank().errorCode != 0;
  if (ergebnis == velk::Uebernahme::Konvertiert && Datenbank().errorCode != 0)
    Melde("Eine Artikeltabelle konnte nicht gelesen werden; der Warenkorb ist unvollständig.\n" + Datenbank().errorText,
          MB_OK | MB_ICONEXCLAMATION);
  else if (!m_bTabellenOffen)
    Melde("Nicht alle Artikeltabellen sind geöffnet; der Warenkorb ist unvollständig.", MB_OK | MB_ICONEXCLAMATION);
  Dokument().BerechneSummen();
  struct stat alt {};
  const bool ersetzt = ::lstat(m_strUlmoDatei.c_str(), &alt) == 0;
  const bool geschrieben = vWriteUlmoXML();
  Dokument().SetModifiedFlag(false);
  if (!geschrieben) return 1;
  if (ersetzt) Melde("Der Warenkorb " + m_strUlmoDatei + " ersetzt den vorhandenen.", MB_OK | MB_ICONINFORMATION);
  // Without the extension, without a usable companion file or with a failed table the basket is
  // written as the ordering program expects, but the run failed.
  if (ergebnis != velk::Uebernahme::Konvertiert || tabellenFehler) return 3;
  // Parts of the calculation without their articles (the extension named them): the basket does
  // not hold all the installation needs.
  if (m_nOhneArtikel > 0) {
    std::fprintf(stderr, "velk: %d Teil(e) der Berechnung ohne Artikel übernommen; der Warenkorb ist unvollständig.\n",
                 m_nOhneArtikel);
    return 4;
  }
  return 0;
}

std::string CVelkProgramm::GetPortInfoData() {
  m_nPortalTyp = static_cast<int>(plat::AtoI(PortalWert("TYPE", 49)));
  if (m_nPortalTyp == 1) GetPortAdressen();
  if (m_nPortalTyp != 2 && m_nPortalTyp != 3) return {};
  // The whole path: a cut one would name another file or none.
  return plat::GetPrivateProfileString("PI2QKW", "FILENAME", "", velk::PortalDatei());
}

void CVelkProgramm::GetPortAdressen() {
  velk::CProjekt& p = Dokument().Projekt;
  p.EName1.m_strWert = PortalWert("R_Name1", 49);
  p.EName2.m_strWert = PortalWert("R_Name2", 49);
  p.EStrasse.m_strWert = PortalWert("R_STR_PF", 49);
  p.EPlz.m_strWert = PortalWert("R_PLZ", 49);
  p.EOrt.m_strWert = PortalWert("R_ORT", 49);
  p.SName1.m_strWert = PortalWert("S_Name1", 49);
  p.SName2.m_strWert = PortalWert("S_Name2", 49);
  p.SStrasse.m_strWert = PortalWert("S_STR_PF", 49);
  p.SPlz.m_strWert = PortalWert("S_PLZ", 49);
  p.SOrt.m_strWert = PortalWert("S_ORT", 49);
}
