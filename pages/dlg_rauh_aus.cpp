/*
 * Reads the matching table records once in the constructor, turns them into aligned text entries
 * and lets the user pick one. The entries in m_Eintraege and the lines of the list box share one
 * index, and SaveAndEnd uses it to get from the selected line back to the text it parses for the
 * number.
 */
#include "pages/dlg_rauh_aus.h"

#include <wx/listbox.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <utility>

#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "pages/core/basic_texts.h"
#include "pages/core/inner_dimensions.h"
#include "platform/text/text.h"

using namespace xrc_steuerung;

namespace {
constexpr int kListe = 1160;
constexpr std::size_t kMaxEintraege = 32000;

// The list shows a tab as blanks; the entries keep their tabs.
wxString Zeile(const std::string& text) {
  std::string t;
  for (char c : text) t += c == '\t' ? std::string(" ") : std::string(1, c);
  return W(t);
}
}  // namespace

CDlgRauhAus::CDlgRauhAus(wxWindow* parent, CTabSonst* tab) : CQuarnXrcDialog(kVorlage, parent, 0, 251) {
  if (!Geladen()) return;
  CTabSonst* s = tab != nullptr ? tab : theDatenbank.m_pSonst;
  auto* liste = Fenster<wxListBox>(this, kListe);
  if (liste != nullptr) {
    // The columns are aligned by counting characters, which needs a fixed-pitch font.
    liste->SetFont(wxFont(wxFontInfo(liste->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    liste->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { SaveAndEnd(); });
  }
  std::vector<std::pair<std::string, std::string>> saetze;
  if (s != nullptr && s->IsOpen()) {
    // The walk relies on the index order: Seek finds the first RAUH record, Skip moves on to its
    // neighbours, and the first other key ends the loop.
    s->SelectTag("PRIMARY");
    for (int rc = s->Seek("RAUH"); rc == 0 && !s->Eof(); rc = s->Skip()) {
      if (plat::TrimRight(s->m_KEY.Text()) != "RAUH") break;
      if (saetze.size() >= kMaxEintraege) {
        Melde(pages::kTxtListeVoll.id);
        break;
      }
      saetze.emplace_back(plat::TrimRight(s->m_BEZ.Text()), s->m_WERTE.MemoText());
    }
  }
  // The designations fill one column as wide as the longest of them, so that the values line up.
  std::size_t breite = std::string("Bezeichnung").size();
  // Counts characters, not UTF-8 bytes, so an umlaut counts once. A longest designation of 20
  // characters gives a column of 22; an empty table gives 11 + 2 = 13 from the heading.
  for (const auto& [bez, werte] : saetze) breite = std::max(breite, wxString::FromUTF8(bez).length());
  breite += 2;
  for (const auto& [bez, werte] : saetze) m_Eintraege.push_back(pages::RauhigkeitEintrag(bez, breite, werte));
  if (wxWindow* kopf = FindWindow(XRCID("1160_label"))) {
    if (liste != nullptr) kopf->SetFont(liste->GetFont());
    kopf->SetLabel(W(pages::RauhigkeitEintrag("Bezeichnung", breite, "Rauhigkeit [m]")));
  }
  if (liste != nullptr) {
    for (const std::string& e : m_Eintraege) liste->Append(Zeile(e));
    if (!m_Eintraege.empty()) liste->SetSelection(0);
  }
  Fit();
}

void CDlgRauhAus::Waehle(int index) {
  if (auto* liste = Fenster<wxListBox>(this, kListe)) liste->SetSelection(index);
}

void CDlgRauhAus::SaveAndEnd() {
  auto* liste = Fenster<wxListBox>(this, kListe);
  const int wahl = liste != nullptr ? liste->GetSelection() : wxNOT_FOUND;
  // No selection is -1, so it must be ruled out before the cast to an unsigned index.
  if (wahl == wxNOT_FOUND || wahl >= static_cast<int>(m_Eintraege.size())) {
    Beende(wxID_CANCEL);
    return;
  }
  const pages::CRauhigkeitWahl r = pages::RauhigkeitAusEintrag(m_Eintraege[static_cast<std::size_t>(wahl)]);
  m_dRauhigkeit = r.wert;
  // An entry without a usable number ends the dialog as a cancel, so wxID_OK implies a parsed
  // value.
  Beende(r.ok ? wxID_OK : wxID_CANCEL);
}
