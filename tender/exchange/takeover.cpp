// Take-over of calculations: the two commands, the text handlers of the calculation and the
// air-flue topic, and the conversion through the extension.
#include <cerrno>
#include <filesystem>
#include <string>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"
#include "tender/exchange/tender_program.h"
#include "tender/model/tender_document.h"

using velk::Uebernahme;

namespace {

// The state a take-over command changes for its duration: the keep-project flag. Restored on
// every way out.
class UebernahmeRahmen {
 public:
  explicit UebernahmeRahmen(CVelkProgramm& app) : m_App(app) { m_App.m_bUebernahmeLaeuft = true; }
  ~UebernahmeRahmen() {
    m_App.m_bProjektBehalten = 0;
    m_App.m_bUebernahmeLaeuft = false;
  }
  UebernahmeRahmen(const UebernahmeRahmen&) = delete;
  UebernahmeRahmen& operator=(const UebernahmeRahmen&) = delete;

 private:
  CVelkProgramm& m_App;
};

// The extension of the file name of `pfad` in lower case; empty when it has none.
std::string DateiEndung(const std::string& pfad) {
  const std::string name = std::filesystem::path(pfad).filename().string();
  const auto punkt = name.find_last_of('.');
  return punkt == std::string::npos ? std::string() : plat::ToLower(name.substr(punkt + 1));
}

// The first tag of a text, when it is a start tag named ABGASANLAGE; its producer then.
bool IstAbgasanlage(const std::string& text, std::string& erzeuger) {
  CTagParser tag;
  int pos = 0;
  if (!tag.ReadTag(text, pos) || tag.IsEndTag() || tag.GetName() != "ABGASANLAGE") return false;
  erzeuger.clear();
  tag.GetOption("ERZEUGER", erzeuger);
  return true;
}

}  // namespace

namespace velk {

bool IstBerechnungsErzeuger(const std::string& erzeuger) {
  const std::string klein = plat::ToLower(erzeuger);
  for (const char* wort : {"4705", "zenthor", "morcalc", "13384"})
    if (klein.find(wort) != std::string::npos) return true;
  return false;
}

bool LiesBegleitdatei(const CVELKApp& app, const std::string& datei, std::string& text) {
  std::string bytes;
  if (!plat::ReadFile(datei, bytes)) {
    app.Melde(LoadString(73) + "\n" + datei, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  text = plat::Cp1252ToUtf8(bytes);
  return true;
}

}  // namespace velk

Uebernahme CVelkProgramm::Konvertiere(const std::string& text, int keinHinweis) {
  if (!m_pErweiterung) {
    Melde(LoadString(30871), MB_OK | MB_ICONSTOP);
    return Uebernahme::Verweigert;
  }
  auto konverter = m_pErweiterung->NeuerKonverter();
  konverter->SetKeinHinweis(keinHinweis);
  m_nOhneArtikel = 0;
  switch (velk::Konvertiere(m_pErweiterung.get(), konverter.get(), text, *m_pDokument)) {
    case velk::Konvertierung::Konvertiert:
      m_nOhneArtikel = konverter->OhneArtikel();
      ++m_nUebernahmen;
      m_pDokument->BerechneSummen();
      Ansicht().SummenAnzeigen();
      return Uebernahme::Konvertiert;
    case velk::Konvertierung::Abgebrochen: return Uebernahme::Abgebrochen;
    case velk::Konvertierung::KeinModul: break;
  }
  return Uebernahme::Verweigert;
}

Uebernahme CVelkProgramm::OnDdeZenthor(const std::string& datei) { return UebernahmeBefehl(datei, false); }

Uebernahme CVelkProgramm::OnDdeLas(const std::string& datei) { return UebernahmeBefehl(datei, true); }

Uebernahme CVelkProgramm::UebernahmeBefehl(const std::string& datei, bool las) {
  UebernahmeRahmen rahmen(*this);
  if (!NeuesAngebot()) return Uebernahme::Verweigert;
  m_nBeantwortet = 0;
  m_nLetzteUebernahme = Uebernahme::Nichts;
  if (las) {
    m_LasData.Request(velk::kThemaBerechnungenLas);
  } else {
    m_ZenthData.Request(velk::kThemaBerechnungen);
  }
  if (m_nBeantwortet) return m_nLetzteUebernahme;
  if (datei.empty()) return Uebernahme::Nichts;
  return UebernahmeAusDatei(datei, las);
}

Uebernahme CVelkProgramm::UebernahmeAusDatei(const std::string& datei, bool las) {
  if (!las) {
    const std::string ext = DateiEndung(datei);
    if (!ext.empty() && ext != "qk") {
      Melde(LoadString(57671), MB_OK | MB_ICONEXCLAMATION);
      return Uebernahme::Verweigert;
    }
  }
  Ansicht().ZurListe();
  std::string text;
  if (!velk::LiesBegleitdatei(*this, datei, text)) return Uebernahme::Verweigert;
  std::string erzeuger;
  const bool anlage = IstAbgasanlage(text, erzeuger);
  m_nLetzteUebernahme = Uebernahme::Verweigert;
  if (!las) {
    if (!anlage) {
      Melde(LoadString(57671), MB_OK | MB_ICONEXCLAMATION);
      return Uebernahme::Verweigert;
    }
    if (velk::IstBerechnungsErzeuger(erzeuger)) return Konvertiere(text, m_nKeinHinweis);
    m_LasData.LeseLasDaten(text);
    return m_nLetzteUebernahme;
  }
  // The air-flue command takes a text as a calculation only from the calculation program.
  if (anlage && erzeuger.find("4705") != std::string::npos) {
    m_ZenthData.CallExchange(text, 1);
  } else {
    m_LasData.LeseLasDaten(text);
  }
  return m_nLetzteUebernahme;
}

// --- the two topics of the take-over -------------------------------------------------------------

void CZenthData::Exchange(std::string& text, int direction) {
  if (direction == 0) {
    text.clear();  // a request to this program gets an empty text
    return;
  }
  std::string erzeuger;
  if (IstAbgasanlage(text, erzeuger) && erzeuger.empty()) {
    m_App.m_nBeantwortet = 1;
    m_App.m_nLetzteUebernahme = Uebernahme::Verweigert;
    m_App.Melde(LoadString(57672), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_App.m_nBeantwortet = 1;
  m_App.Ansicht().ZurListe();
  if (!m_App.m_bUebernahmeLaeuft) {
    // Pushed by the other program: the same new tender as the take-over command makes. A
    // question about the modified tender waits for the loop, outside the transaction.
    if (m_App.SpaeterBehandeln(velk::kThemaBerechnungen, text)) return;
    if (!m_App.NeuesAngebot()) {
      m_App.m_nLetzteUebernahme = Uebernahme::Verweigert;
      throw CDDEerrData();
    }
    m_App.m_nLetzteUebernahme = m_App.Konvertiere(text, 0);
    m_App.m_bProjektBehalten = 0;
    return;
  }
  m_App.m_nLetzteUebernahme = m_App.Konvertiere(text, 0);
}

namespace {

// The commands of both take-over topics, exact and case-sensitive: "AKTIVATE" brings the main
// window to the front, "HOLEDATEN" posts the topic's take-over command.
bool UebernahmeKommando(CVelkProgramm& app, const std::string& text, int uebernahme) {
  if (text == "AKTIVATE") {
    app.HauptfensterNachVorn();
    return true;
  }
  if (text == "HOLEDATEN") {
    app.PostCommand(uebernahme);
    return true;
  }
  return false;
}

}  // namespace

bool CZenthData::Command(const std::string& text) { return UebernahmeKommando(m_App, text, velk::ID_DDE_ZENTHOR); }

void CLasData::Exchange(std::string& text, int direction) {
  if (direction == 0) {
    text.clear();
    return;
  }
  m_App.m_nBeantwortet = 1;
  // Pushed by the other program: the occupancy dialog waits for the loop, so the transaction is
  // acknowledged at once and no further one is served inside the dialog.
  if (!m_App.m_bUebernahmeLaeuft && m_App.SpaeterBehandeln(velk::kThemaBerechnungenLas, text, true)) return;
  if (!LeseLasDaten(text)) throw CDDEerrData();
}

bool CLasData::LeseLasDaten(const std::string& text) {
  m_App.m_nLetzteUebernahme = m_App.LasUebernahme(text);
  return m_App.m_nLetzteUebernahme != Uebernahme::Verweigert;
}

Uebernahme CVelkProgramm::LasUebernahme(const std::string& /*text*/) {
  Melde(LoadString(30872), MB_OK | MB_ICONINFORMATION);
  return Uebernahme::Verweigert;
}

bool CLasData::Command(const std::string& text) { return UebernahmeKommando(m_App, text, velk::ID_DDE_LAS); }
