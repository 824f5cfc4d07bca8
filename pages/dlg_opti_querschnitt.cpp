/*
 * Lets the user pick the start cross-section from a list built for one system and shape. The
 * constructor loads the entries and marks the recommended one, SaveAndEnd copies the chosen
 * entry's dimensions into the result members, and StartQuerschnittWahl wraps all this as a
 * callback. List rows and m_Eintraege share their indices, so neither may be sorted or cut alone.
 */
#include "pages/dlg_opti_querschnitt.h"

#include <wx/listbox.h>
#include <wx/stattext.h>

#include <utility>

#include "calc/cross_sections.h"
#include "foundation/database.h"
#include "pages/core/basic_texts.h"

using namespace xrc_steuerung;

namespace {
constexpr int kText = 1495;
constexpr int kListe = 1497;
constexpr std::size_t kMaxEintraege = 32000;

// Each tab becomes two blanks, so "10\t20" is shown as "10  20"; the entry itself keeps its tab.
wxString Zeile(const std::string& text) {
  std::string t;
  for (char c : text) t += c == '\t' ? std::string("  ") : std::string(1, c);
  return wxString::FromUTF8(t);
}
}  // namespace

CDlgOptiQuerschnitt::CDlgOptiQuerschnitt(wxWindow* parent, int form, long system, double flaeche, CTabQuerschn* tabelle,
                                         std::string innentab)
    : CQuarnXrcDialog(kVorlage, parent, 0, 0) {
  if (!Geladen()) return;
  if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(kText))) t->SetForegroundColour(wxColour(0, 0, 255));
  m_Eintraege = pages::StartEintraege(tabelle != nullptr ? tabelle : theDatenbank.m_pQuerschn, system, form,
                                      innentab.empty() ? InnentabPfad() : innentab);
  // Entries beyond 32000 are dropped after a message, before the list is filled.
  if (m_Eintraege.size() > kMaxEintraege) {
    Melde(pages::kTxtListeVoll.id);
    m_Eintraege.resize(kMaxEintraege);
  }
  if (auto* liste = Fenster<wxListBox>(this, kListe)) {
    for (const pages::CStartEintrag& e : m_Eintraege) liste->Append(Zeile(e.text));
    const int start = pages::EmpfohlenerStart(m_Eintraege, flaeche);
    // A negative start means no recommendation; OK without a selection then ends as cancel.
    if (start >= 0) liste->SetSelection(start);
    liste->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { SaveAndEnd(); });
  }
  Layout();
  Fit();
  CentreOnParent();
}

int CDlgOptiQuerschnitt::Auswahl() const {
  const auto* liste = Fenster<wxListBox>(this, kListe);
  return liste != nullptr ? liste->GetSelection() : wxNOT_FOUND;
}

void CDlgOptiQuerschnitt::Waehle(int index) {
  if (auto* liste = Fenster<wxListBox>(this, kListe)) liste->SetSelection(index);
}

void CDlgOptiQuerschnitt::SaveAndEnd() {
  const int wahl = Auswahl();
  if (wahl == wxNOT_FOUND || wahl >= static_cast<int>(m_Eintraege.size())) {
    Beende(wxID_CANCEL);
    return;
  }
  const pages::CStartEintrag& e = m_Eintraege[static_cast<std::size_t>(wahl)];
  m_dDh = e.dh;
  m_dA = e.a;
  m_dB = e.b;
  Beende(wxID_OK);
}

std::function<bool(double, int, int, double&, double&, double&)> StartQuerschnittWahl(
    std::function<wxWindow*()> eltern) {
  // The parent is asked for at each call, not once at creation. Unless the user confirms, d, a and
  // b keep their values.
  return [eltern = std::move(eltern)](double flaeche, int form, int system, double& d, double& a, double& b) {
    CDlgOptiQuerschnitt dlg(eltern ? eltern() : nullptr, form, system, flaeche);
    if (!dlg.Geladen() || dlg.ShowModal() != wxID_OK) return false;
    d = dlg.m_dDh;
    a = dlg.m_dA;
    b = dlg.m_dB;
    return true;
  };
}
