/*
 * Offers a list of inner dimensions and returns the chosen pair. The caller sets shape and system
 * and then calls Zeige, which fills the list from the cross-section table or, if that yields
 * nothing, from a text file. Only the file's list can be edited; additions and deletions stay in
 * memory until SaveAndEnd writes the whole list. Since m_Eintraege and the list box share one
 * order, a position in one is valid in the other.
 */
#include "pages/dlg_innen_aus.h"

#include <wx/listbox.h>

#include <algorithm>

#include "calc/cross_sections.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"
#include "foundation/ui_hooks.h"
#include "pages/core/basic_texts.h"
#include "pages/core/inner_dimensions.h"
#include "pages/dlg_inn_t_hin.h"
#include "platform/text/text.h"

using namespace xrc_steuerung;

namespace {
constexpr int kListe = 1167;
constexpr int kLabel = 1168;
constexpr int kHinzufuegen = 1166;
constexpr int kLoeschen = 1169;
constexpr std::size_t kMaxEintraege = 32000;

// Tabs are replaced for display only. The entries keep theirs, and a choice is read back by
// position, not from the shown text.
wxString Zeile(const std::string& text) {
  std::string t;
  for (char c : text) t += c == '\t' ? std::string("  ") : std::string(1, c);
  return W(t);
}
}  // namespace

CDlgInnenAus::CDlgInnenAus(wxWindow* parent) : CQuarnXrcDialog(kVorlage, parent, 0, 204) {
  m_strDatei = InnentabPfad();
  if (!Geladen()) return;
  Knopf(kHinzufuegen, &CDlgInnenAus::OnHinzufuegen);
  Knopf(kLoeschen, &CDlgInnenAus::OnLoeschen);
  if (auto* liste = Fenster<wxListBox>(this, kListe))
    liste->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { SaveAndEnd(); });
  // An empty answer means the dialog was cancelled, and OnHinzufuegen then adds nothing.
  m_NeuerQuerschnitt = [this](const std::string& modus) {
    CDlgInnTHin neu(this);
    neu.m_strModus = modus;
    neu.Zeige();
    return neu.ShowModal() == wxID_OK ? neu.m_strErgebnis : std::string();
  };
}

void CDlgInnenAus::Zeige() {
  m_strPraefix = pages::InnentabPraefix(m_nForm);
  const pages::Text label = m_nForm == pages::kFormRund      ? pages::kTxtDurchmesserM
                            : m_nForm == pages::kFormQuadrat ? pages::kTxtKantenlaenge
                                                             : pages::kTxtLaengeBreite;
  if (wxWindow* l = FindWindow(kLabel)) l->SetLabel(W(label.Lade()));
  m_Eintraege.clear();
  CTabQuerschn* q = m_pQuerschn != nullptr ? m_pQuerschn : theDatenbank.m_pQuerschn;
  if (q != nullptr && q->IsOpen() && m_nSystem != 0) {
    q->SelectTag("PRIMARY");
    // The numbers are padded to fixed widths, as the key is compared as text: system 123 with
    // shape 1 gives two spaces, "123", a space and "1".
    const std::string key = plat::Format("%5ld%2d", m_nSystem, m_nForm);
    for (int rc = q->Seek(key); rc == 0 && !q->Eof(); rc = q->Skip()) {
      // The index keeps equal keys together, so the first record of another system or shape ends
      // the walk.
      if (q->m_SYSNR.Long() != m_nSystem || q->m_QFORM.Int() != m_nForm) break;
      const std::string text = pages::QuerschnittListenText(
          m_nForm, m_bSchacht, q->m_WEITE1.Double(), q->m_WEITE2.Double(), q->m_W1_S.Double(), q->m_W2_S.Double());
      // Records that differ only in details the text does not show would look the same in the
      // list, so a text is entered once.
      if (std::find(m_Eintraege.begin(), m_Eintraege.end(), text) != m_Eintraege.end()) continue;
      if (m_Eintraege.size() >= kMaxEintraege) {
        Melde(pages::kTxtListeVoll.id);
        break;
      }
      m_Eintraege.push_back(text);
    }
  }
  // Covers a closed table, system 0 and a system without records of this shape alike. The flag
  // also decides whether the list may be edited and written.
  m_bInnentab = m_Eintraege.empty();
  if (m_bInnentab) m_Eintraege = pages::LiesInnentabListe(m_strDatei, m_strPraefix, &m_nGelesen);
  for (int id : {kHinzufuegen, kLoeschen})
    if (wxWindow* k = FindWindow(id)) {
      k->Show(m_bInnentab);
      k->Enable(m_bInnentab);
    }
  // Sorted as text, not by size: "10" would come before "9".
  std::sort(m_Eintraege.begin(), m_Eintraege.end());
  ZeigeListe(0);
  Layout();
  Fit();
}

void CDlgInnenAus::ZeigeListe(int auswahl) {
  auto* liste = Fenster<wxListBox>(this, kListe);
  if (liste == nullptr) return;
  liste->Clear();
  for (const std::string& e : m_Eintraege) liste->Append(Zeile(e));
  // The clamp matters after a deletion: with the last of five entries gone, position 4 becomes 3.
  // After any other deletion, the entry that moved up is selected.
  if (!m_Eintraege.empty()) liste->SetSelection(std::clamp(auswahl, 0, static_cast<int>(m_Eintraege.size()) - 1));
}

void CDlgInnenAus::Waehle(int index) {
  if (auto* liste = Fenster<wxListBox>(this, kListe)) liste->SetSelection(index);
}

int CDlgInnenAus::Auswahl() const {
  const auto* liste = Fenster<wxListBox>(this, kListe);
  return liste != nullptr ? liste->GetSelection() : wxNOT_FOUND;
}

void CDlgInnenAus::OnLoeschen() {
  const int wahl = Auswahl();
  if (!m_bInnentab || wahl == wxNOT_FOUND || wahl >= static_cast<int>(m_Eintraege.size())) return;
  m_Eintraege.erase(m_Eintraege.begin() + wahl);
  m_bGeaendert = true;
  ZeigeListe(wahl);
}

void CDlgInnenAus::OnHinzufuegen() {
  if (!m_bInnentab || !m_NeuerQuerschnitt) return;
  const std::string text = m_NeuerQuerschnitt(m_strPraefix);
  if (text.empty()) return;
  if (m_Eintraege.size() >= kMaxEintraege) {
    Melde(pages::kTxtListeVoll.id);
    return;
  }
  m_Eintraege.push_back(text);
  std::sort(m_Eintraege.begin(), m_Eintraege.end());
  m_bGeaendert = true;
  // Sorting may have moved the new entry, so its position is looked up again for the selection.
  ZeigeListe(static_cast<int>(std::find(m_Eintraege.begin(), m_Eintraege.end(), text) - m_Eintraege.begin()));
}

// The list is written before the selection is looked at, so additions and deletions are kept even
// if the dialog then ends as cancelled because nothing is selected.
void CDlgInnenAus::SaveAndEnd() {
  UpdateData(1);
  if (m_bGeaendert && m_bInnentab) {
    // One write of the whole list: a failed write leaves the old list in the file as it was.
    if (!pages::SchreibeInnentabListe(m_strDatei, m_strPraefix, m_Eintraege, m_nGelesen)) {
      QMessageBox(pages::kTxtTabelleSchreibfehler.Lade(), {}, MB_OK | MB_ICONEXCLAMATION);
      m_bGeaendert = false;
    } else {
      // The file now holds this many entries, and a later write has to start from that count.
      m_nGelesen = static_cast<int>(m_Eintraege.size());
    }
  }
  const int wahl = Auswahl();
  if (wahl == wxNOT_FOUND || wahl >= static_cast<int>(m_Eintraege.size())) {
    Beende(wxID_CANCEL);
    return;
  }
  const std::optional<pages::CInnenmass> m = pages::LiesInnenmass(m_Eintraege[static_cast<std::size_t>(wahl)]);
  // An entry that cannot be read as dimensions ends the dialog as cancelled and leaves the two
  // result values alone.
  if (!m) {
    Beende(wxID_CANCEL);
    return;
  }
  m_dMass1 = m->a;
  m_dMass2 = m->b;
  Beende(wxID_OK);
}
