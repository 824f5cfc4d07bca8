/*
 * Builds the main frame's tool bar from one ordered table that fixes the order of the buttons and,
 * by counting, which string each one gets. The constructor decides how many entries apply, takes a
 * first caption width from the screen, and has Baue make the whole bar again with a smaller width
 * until it fits. Bild supplies the pictures, and DruckerMenue looks up the menu that Baue hung on
 * the print button.
 */
#include "shell/ui/tool_bar.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include "document/commands.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "shell/core/tool_bar_layout.h"
#include "uilib/command_ids.h"

namespace {

// A picture for each button: the desktop's icon where one fits the command.
wxBitmap Bild(int befehl) {
  // Commands without a case below keep this picture.
  wxArtID art = wxART_EXECUTABLE_FILE;
  switch (befehl) {
    case qkid::ID_FILE_NEW: art = wxART_NEW; break;
    case qkid::ID_FILE_OPEN: art = wxART_FILE_OPEN; break;
    case qkid::ID_FILE_SAVE: art = wxART_FILE_SAVE; break;
    case qkcmd::ID_BERECHNEN: art = wxART_TICK_MARK; break;
    case qkcmd::ID_OPTIMIEREN: art = wxART_FIND; break;
    case qkcmd::ID_AUFSTELLRAUM:
    case qkcmd::ID_GRUNDDATEN:
    case qkcmd::ID_AUFBAU: art = wxART_FOLDER; break;
    case qkcmd::ID_PROJEKT:
    case qkcmd::ID_BEARBEITEN: art = wxART_REPORT_VIEW; break;
    case qkcmd::ID_NEBENLUFT:
    case qkcmd::ID_SCHORNSTEINKOPF: art = wxART_GO_UP; break;
    case CStandardToolBar::kDruckenId: art = wxART_PRINT; break;
    case qkcmd::ID_UNDO: art = wxART_UNDO; break;
    case qkcmd::ID_REDO: art = wxART_REDO; break;
    case qkid::ID_FILE_SEND_MAIL: art = wxART_GO_FORWARD; break;
    case qkid::ID_CONTEXT_HELP: art = wxART_HELP; break;
    case qkcmd::ID_ANGEBOT_ERSTELLEN: art = wxART_COPY; break;
    default: break;
  }
  return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(22, 22));
}

}  // namespace

const std::vector<int>& CStandardToolBar::Tabelle() {
  // Built once, on the first call. A new entry changes the positions Index answers, the counts in
  // Eintraege and the string numbers Baue hands out.
  static const std::vector<int> tabelle = {qkid::ID_FILE_NEW,
                                           qkid::ID_FILE_OPEN,
                                           qkid::ID_FILE_SAVE,
                                           kTrenner,
                                           qkcmd::ID_BERECHNEN,
                                           qkcmd::ID_OPTIMIEREN,
                                           kTrenner,
                                           qkcmd::ID_AUFSTELLRAUM,
                                           qkcmd::ID_GRUNDDATEN,
                                           qkcmd::ID_AUFBAU,
                                           kTrenner,
                                           qkcmd::ID_PROJEKT,
                                           qkcmd::ID_BEARBEITEN,
                                           kTrenner,
                                           qkcmd::ID_NEBENLUFT,
                                           qkcmd::ID_SCHORNSTEINKOPF,
                                           kTrenner,
                                           kDruckenId,
                                           kTrenner,
                                           qkcmd::ID_UNDO,
                                           qkcmd::ID_REDO,
                                           kTrenner,
                                           qkid::ID_FILE_SEND_MAIL,
                                           qkid::ID_CONTEXT_HELP,
                                           qkcmd::ID_ANGEBOT_ERSTELLEN};
  return tabelle;
}

int CStandardToolBar::Index(int befehl) {
  const std::vector<int>& t = Tabelle();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == befehl) return static_cast<int>(i);
  return -1;
}

// Leaving out the tender button means stopping one entry early, so ID_ANGEBOT_ERSTELLEN has to
// stay last in the table.
int CStandardToolBar::Eintraege(bool mitAngebot) { return mitAngebot ? 25 : 24; }

CStandardToolBar::CStandardToolBar(wxWindow* eltern)
    : wxToolBar(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TEXT) {
  const int n = Eintraege(plat::GetProfileInt("VELK", "VELK", 0) != 0);
  SetToolBitmapSize(wxSize(22, 22));
  // The buttons share the screen's width: captions longer than a button are cut, the tool tip
  // keeps the whole text.
  int knoepfe = 0;
  // The comparison adds 1 for a button and 0 for a separator: 24 entries hold 17 buttons, 25 hold
  // 18.
  for (int i = 0; i < n; ++i) knoepfe += Tabelle()[static_cast<std::size_t>(i)] != kTrenner;
  m_nKnopfBreite = werkzeugleiste::KnopfGroesse(knoepfe, n, wxSystemSettings::GetMetric(wxSYS_SCREEN_X)).breite;
  const auto miss = [this](const std::string& t) { return GetTextExtent(wxString::FromUTF8(t)).x; };
  const int bildschirm = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
  // The toolkit makes its buttons as wide as the widest with some room: the captions get shorter
  // until the bar stands in one row on the screen (down to one character and the dots).
  for (int budget = m_nKnopfBreite;; budget -= 4) {
    // Baue loads the full texts anew, so a pass shortens from the whole caption and not from one
    // already cut.
    Baue(n, [&](const std::string& text) { return werkzeugleiste::KurzerText(text, budget, miss); });
    m_nKnopfBreite = budget;
    // The test follows the build because GetBestSize() measures the finished bar. A screen width
    // that is not positive accepts the first build. The budget can end below 12: from 30 it goes
    // 26, 22, 18, 14, 10 and stops there.
    if (bildschirm <= 0 || GetBestSize().x <= bildschirm || budget <= 12) break;
  }
}

void CStandardToolBar::Baue(int n, const std::function<std::string(const std::string&)>& beschrifte) {
  // The constructor may call this several times; without clearing, the buttons of the last pass
  // would stay in the bar.
  ClearTools();
  m_nKnoepfe = 0;
  // The string number advances for buttons but not for separators: the first three get 10399 to
  // 10401, and ID_BERECHNEN, behind a separator, gets 10402. A button put into the middle of the
  // table shifts the texts of those after it.
  unsigned text = 10399;
  for (int i = 0; i < n; ++i) {
    const int befehl = Tabelle()[static_cast<std::size_t>(i)];
    if (befehl == kTrenner) {
      AddSeparator();
      continue;
    }
    const std::string ganz = LoadString(text++);
    const wxString beschriftung = wxString::FromUTF8(beschrifte(ganz));
    const wxItemKind art = befehl == kDruckenId ? wxITEM_DROPDOWN : wxITEM_NORMAL;
    AddTool(WxCommandId(befehl), beschriftung, Bild(befehl), wxString::FromUTF8(ganz), art);
    // wx accepts a menu just for a tool of the drop-down kind, and the tool then owns it.
    // ClearTools() deletes it with the tool, so the menu is loaded again on a rebuild.
    if (befehl == kDruckenId) SetDropdownMenu(WxCommandId(befehl), wxXmlResource::Get()->LoadMenu("436"));
    ++m_nKnoepfe;
  }
  // wx lays out the added tools here, so this comes after the last AddTool.
  Realize();
}

wxMenu* CStandardToolBar::DruckerMenue() const {
  const wxToolBarToolBase* knopf = FindById(WxCommandId(kDruckenId));
  return knopf != nullptr ? knopf->GetDropdownMenu() : nullptr;
}
