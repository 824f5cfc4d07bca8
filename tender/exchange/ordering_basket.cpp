// The ordering basket, the ordering-program run of the command line and the portal file.
#include "tender/exchange/ordering_basket.h"

#include <cmath>
#include <cstdio>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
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

}  // namespace

bool CVelkProgramm::vWriteUlmoXML() {
  std::string fehler;
  if (!plat::WriteFileAtomic(m_strUlmoDatei, velk::UlmoWarenkorb(Dokument()), &fehler)) {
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
  if (!velk::LiesBegleitdatei(k.m_strEnDatei, text)) {
    Melde(FormatText(LoadString(30875), {k.m_strEnDatei}), MB_OK | MB_ICONEXCLAMATION);
    return 1;
  }
  const velk::Uebernahme ergebnis = Konvertiere(text, 0);
  Dokument().BerechneSummen();
  const bool geschrieben = vWriteUlmoXML();
  Dokument().SetModifiedFlag(false);
  if (!geschrieben) return 1;
  // Without the extension the basket stays empty: written as the ordering program expects, but
  // the run failed.
  if (ergebnis == velk::Uebernahme::Verweigert) return 3;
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
