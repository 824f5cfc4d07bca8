/*
 * Shows one heat generator's record and takes edited fields back into it. Aktualisieren ties the
 * page to a record, sets which fields are visible and fills them; Holen goes the other way and
 * reports the first faulty field. Geaendert in the record marks input by the user, which the
 * dialog reads to decide on copying the connector. m_bZeigt keeps the page's own writing from
 * setting that mark.
 */
#include "tender/ui/dlg_page_wrz.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>

#include "platform/text/text.h"
#include "tender/ui/core/chimney_creation.h"
#include "tender/ui/velk_resources.h"

namespace {

constexpr int kAbstandLabel = 1023, kAbstand = 1004, kAbstandEinheit = 1027;
constexpr int kHersteller = 1015, kAndere = 1016;
constexpr int kDurchmLabel = 1019, kDurchm = 1011, kDurchmEinheit = 1028;
// Shown while kHersteller is chosen; the three kDurchm controls take their place otherwise.
constexpr int kHerstellerFelder[] = {1020, 1021, 1022, 1012, 1013, 1014, 1024, 1025, 1026};
constexpr int kB45 = 1012, kPw = 1013, kPwm = 1014, kGestreckt = 1025;
constexpr double kLaengeMin = 0.1, kLaengeMax = 100.0;       // [m] distance and stretched length
constexpr double kDurchmMinMm = 8.0, kDurchmMaxMm = 1000.0;  // [mm] connection pipe
constexpr int kAnzahlMax = 999;                              // bends or elbows of one connector

std::optional<double> Zahl(const std::string& text) {
  std::string t = plat::Trim(text);
  for (char& c : t)
    if (c == ',') c = '.';
  char* ende = nullptr;
  const double wert = std::strtod(t.c_str(), &ende);
  if (t.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

std::string Dezimal(double x, int stellen) {
  std::string t = plat::FormatFixed(x, stellen);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace

CDlgPageWrz::CDlgPageWrz(wxWindow* parent, velkui::CLasWrzDaten& record, bool letzter) : m_pRecord(&record) {
  VelkRessourcen().LoadPanel(this, parent, "103");
  for (int id : {kAbstand, kDurchm, kB45, kPw, kPwm, kGestreckt})
    Bind(
        wxEVT_TEXT,
        [this](wxCommandEvent& e) {
          // Reads m_pRecord when the event comes, so the mark goes to the record shown now, not
          // the one given to the constructor.
          if (!m_bZeigt) m_pRecord->Geaendert = 1;
          e.Skip();
        },
        id);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnHerstellerSystem(); }, kHersteller);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnAndere(); }, kAndere);
  Aktualisieren(record, letzter);
}

void CDlgPageWrz::ZeigeSystem(bool hersteller) {
  for (int id : {kDurchmLabel, kDurchm, kDurchmEinheit})
    if (wxWindow* w = FindWindow(id)) w->Show(!hersteller);
  for (int id : kHerstellerFelder)
    if (wxWindow* w = FindWindow(id)) w->Show(hersteller);
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(hersteller ? kHersteller : kAndere))) r->SetValue(true);
  Layout();
}

void CDlgPageWrz::OnHerstellerSystem() {
  // Must run before ZeigeSystem: Holen skips hidden fields, so the inputs of the group being
  // hidden would be lost. A refused text is replaced by the record's value in ZeigeWerte.
  Holen();
  ZeigeSystem(true);
  m_pRecord->VerbSystem = velkui::kLasVerbSystemKonzentrisch;
  m_pRecord->Geaendert = 1;
  ZeigeWerte();
}

void CDlgPageWrz::OnAndere() {
  // Same order as in OnHerstellerSystem, here for the counts and the stretched length.
  Holen();
  ZeigeSystem(false);
  m_pRecord->VerbSystem = velkui::kLasVerbSystemAnderes;
  m_pRecord->Geaendert = 1;
  ZeigeWerte();
}

void CDlgPageWrz::ZeigeWerte() {
  m_bZeigt = true;
  const velkui::CLasWrzDaten& r = *m_pRecord;
  // The record holds the diameter in metres, the field shows whole millimetres: 0.08 becomes "80".
  const std::pair<int, std::string> felder[] = {
      {kAbstand, Dezimal(r.Abstand, 2)},       {kDurchm, Dezimal(r.DurchmAnschluss * 1000.0, 0)},
      {kB45, plat::Format("%d", r.AnzahlB45)}, {kPw, plat::Format("%d", r.AnzahlPW)},
      {kPwm, plat::Format("%d", r.AnzahlPWM)}, {kGestreckt, Dezimal(r.GestrLaenge, 2)}};
  for (const auto& [id, text] : felder)
    if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(wxString::FromUTF8(text));
  m_bZeigt = false;
}

void CDlgPageWrz::Aktualisieren(velkui::CLasWrzDaten& record, bool letzter) {
  m_pRecord = &record;
  for (int id : {kAbstandLabel, kAbstand, kAbstandEinheit})
    if (wxWindow* w = FindWindow(id)) w->Show(!letzter);
  // A value other than kLasVerbSystemAnderes shows the kHerstellerFelder.
  ZeigeSystem(record.VerbSystem != velkui::kLasVerbSystemAnderes);
  ZeigeWerte();
  // Comes last, so a freshly shown record counts as unchanged.
  m_pRecord->Geaendert = 0;
}

std::optional<CDlgPageWrz::Fehler> CDlgPageWrz::Holen() {
  velkui::CLasWrzDaten& r = *m_pRecord;
  std::optional<Fehler> erster;
  // Later errors are dropped, but the remaining fields are still checked and stored.
  const auto melde = [&erster](int id, std::string text) {
    if (!erster) erster = Fehler{id, std::move(text)};
  };
  const auto feld = [this](int id) -> wxTextCtrl* {
    auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
    // An untouched field keeps the record's full value: 1.234 is shown as "1,23" and would
    // otherwise come back as 1.23. Hidden fields, such as the distance of the last generator, are
    // left out too.
    return t != nullptr && t->IsShown() && t->IsModified() ? t : nullptr;
  };
  for (auto [id, wert] : {std::pair{kAbstand, &r.Abstand}, std::pair{kGestreckt, &r.GestrLaenge}}) {
    if (wxTextCtrl* t = feld(id)) {
      const auto z = Zahl(t->GetValue().utf8_string());
      if (z && *z >= kLaengeMin && *z <= kLaengeMax) {
        *wert = *z;
        // Marks the field as taken; a refused one stays modified and is checked again by the next
        // Holen.
        t->DiscardEdits();
      } else {
        melde(id, velkui::LaengenGrenzen(kLaengeMin, kLaengeMax));
      }
    }
  }
  if (wxTextCtrl* t = feld(kDurchm)) {
    const auto z = Zahl(t->GetValue().utf8_string());
    if (z && *z >= kDurchmMinMm && *z <= kDurchmMaxMm) {
      r.DurchmAnschluss = *z / 1000.0;
      t->DiscardEdits();
    } else {
      melde(kDurchm, velkui::LaengenGrenzen(kDurchmMinMm, kDurchmMaxMm));
    }
  }
  for (auto [id, wert] : {std::pair{kB45, &r.AnzahlB45}, std::pair{kPw, &r.AnzahlPW}, std::pair{kPwm, &r.AnzahlPWM}}) {
    if (wxTextCtrl* t = feld(id)) {
      const auto z = Zahl(t->GetValue().utf8_string());
      // Whole numbers pass, also written as "3,0"; "2,5" differs from its floor and is refused.
      if (z && *z >= 0 && *z <= kAnzahlMax && *z == std::floor(*z)) {
        *wert = static_cast<int>(*z);
        t->DiscardEdits();
      } else {
        melde(id, velkui::AnzahlGrenzen(0, kAnzahlMax));
      }
    }
  }
  return erster;
}
