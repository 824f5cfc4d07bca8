/*
 * Keeps one table of command handlers and drives menu items, tool buttons and extra keys from it.
 * The constructor first gathers the command numbers of the menu, the keys and the tool bar in
 * m_Befehle, then binds them; a number without an entry in m_Handler stays disabled until
 * Registriere supplies one. A menu event and a direct call both end in Befehl, which asks Aktiv
 * before it runs the handler. The frame also holds the window of one view in its sizer, restores
 * its placement from the profile at the first Platzieren and stores it on closing.
 */
#include "tender/ui/main_frame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

#include "foundation/framework_commands.h"
#include "platform/profile/profile.h"
#include "tender/exchange/dde_topics.h"
#include "tender/ui/core/help_topics.h"
#include "tender/ui/core/tool_bar_table.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/core/window_placement.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"
#include "uilib/command_ids.h"

namespace {

constexpr const char* kPlatz = "Window size";

// The desktop's icon where one fits the command, a plain one for the rest.
wxBitmap Bild(int befehl) {
  wxArtID art = wxART_EXECUTABLE_FILE;
  switch (befehl) {
    case qkid::ID_FILE_NEW: art = wxART_NEW; break;
    case qkid::ID_FILE_OPEN: art = wxART_FILE_OPEN; break;
    case qkid::ID_FILE_SAVE: art = wxART_FILE_SAVE; break;
    case velk::ID_PROJEKTDATEN: art = wxART_REPORT_VIEW; break;
    case velkcmd::ID_BEMERKUNGEN: art = wxART_EDIT; break;
    case velkcmd::ID_FUSSTEXT: art = wxART_LIST_VIEW; break;
    case velkcmd::ID_SONSTIGE_KOSTEN: art = wxART_PLUS; break;
    case velk::ID_DDE_ZENTHOR: art = wxART_GO_DOWN; break;
    case velkcmd::ID_SCHORNSTEIN: art = wxART_GO_UP; break;
    case velkcmd::ID_DRUCKEN: art = wxART_PRINT; break;
    case qkid::ID_APP_ABOUT: art = wxART_INFORMATION; break;
    case qkid::ID_CONTEXT_HELP: art = wxART_HELP; break;
    default: break;
  }
  return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(22, 22));
}

// Keys of table 128 that no menu item carries.
struct CTaste {
  int flags;
  int taste;
  int befehl;
};
constexpr CTaste kNurTasten[] = {{wxACCEL_ALT, 'S', velkcmd::ID_ALT_S}, {wxACCEL_ALT, '2', velkcmd::ID_IGNORIERT1}};

}  // namespace

CVelkMainFrame::CVelkMainFrame(CVelkGuiProgramm& app)
    : wxFrame(nullptr, wxID_ANY, "VELK", wxDefaultPosition, wxSize(1000, 720)), m_App(app) {
  wxMenuBar* menue = VelkRessourcen().LoadMenuBar(this, "128");
  if (menue != nullptr) {
    SetMenuBar(menue);
    for (std::size_t i = 0; i < menue->GetMenuCount(); ++i) SammleBefehle(*menue->GetMenu(i));
  }
  std::vector<wxAcceleratorEntry> tasten;
  for (const CTaste& t : kNurTasten) {
    // The accelerator fires the toolkit's id, while m_Befehle keeps the program number;
    // WxCommandId and ProgramCommandId convert between the two.
    tasten.emplace_back(t.flags, t.taste, WxCommandId(t.befehl));
    m_Befehle.insert(t.befehl);
  }
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(tasten.size()), tasten.data()));
  BaueWerkzeugleiste();
  wxStatusBar* status = CreateStatusBar(4, wxSTB_DEFAULT_STYLE);
  const int breiten[] = {-1, 40, 40, 40};
  status->SetStatusWidths(4, breiten);
  status->SetStatusText("Bereit", 0);
  status->SetStatusText("UF", 1);
  status->SetStatusText("NUM", 2);
  status->SetStatusText("RF", 3);
  // The view fills the client area; the component bar docks at its left or right.
  SetSizer(new wxBoxSizer(wxHORIZONTAL));
  // Runs after menu, keys and tool bar have filled the set. BindeBefehl changes only m_Gebunden,
  // so the iteration over m_Befehle stays valid; commands registered later bind themselves in
  // Registriere.
  for (const int b : m_Befehle) BindeBefehl(b);
  Bind(wxEVT_CLOSE_WINDOW, &CVelkMainFrame::OnClose, this);
  // The bars show and hide with their commands.
  Registriere(
      qkid::ID_VIEW_TOOLBAR,
      [this] {
        if (wxToolBar* t = GetToolBar()) t->Show(!t->IsShown());
        // Showing or hiding a bar does not lay out the frame by itself; the size event gives the
        // freed room to the view or takes it back.
        SendSizeEvent();
      },
      {}, [this] { return GetToolBar() != nullptr && GetToolBar()->IsShown(); });
  Registriere(
      velkcmd::ID_STATUSLEISTE,
      [this] {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
      },
      {}, [this] { return GetStatusBar()->IsShown(); });
  Registriere(
      velkcmd::ID_LISTE, [this] { WechsleAnsicht(velkcmd::ID_LISTE); }, {},
      [this] { return m_nAnsicht == velkcmd::ID_LISTE; });
  // Commands that are accepted and do nothing.
  for (const int b : {velkcmd::ID_IGNORIERT1, velkcmd::ID_IGNORIERT2, velkcmd::ID_IGNORIERT3}) Registriere(b, [] {});
}

CVelkMainFrame::~CVelkMainFrame() {
  // m_App may refer to a program that is already gone; after ProgrammEndet the flag keeps the
  // destructor from touching it.
  if (m_bProgrammDa) m_App.HauptfensterWeg(*this);
}

// Descends into submenus and records their leaves; the item that opens a submenu carries no
// command and is left out. Menu items hold toolkit ids, so each is turned back into its program
// number.
void CVelkMainFrame::SammleBefehle(wxMenu& menue) {
  for (wxMenuItem* item : menue.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    if (item->IsSubMenu()) {
      SammleBefehle(*item->GetSubMenu());
      continue;
    }
    m_Befehle.insert(ProgramCommandId(item->GetId()));
  }
}

void CVelkMainFrame::BaueWerkzeugleiste() {
  wxToolBar* leiste = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TEXT);
  leiste->SetToolBitmapSize(wxSize(22, 22));
  // Captions in a smaller type, so that the twelve buttons fit a window 800 pixels wide.
  wxFont klein = leiste->GetFont();
  klein.SetPointSize(std::max(7, klein.GetPointSize() - 2));
  leiste->SetFont(klein);
  // The table gives the order of the bar; the inner loop looks up the button's caption and
  // drop-down flag. A number without a matching button adds nothing.
  for (const int befehl : velkui::kWerkzeugTabelle) {
    if (befehl == velkui::kTrenner) {
      leiste->AddSeparator();
      continue;
    }
    for (const velkui::CWerkzeugKnopf& k : velkui::WerkzeugKnoepfe()) {
      if (k.befehl != befehl) continue;
      leiste->AddTool(WxCommandId(befehl), wxString::FromUTF8(k.text), Bild(befehl), wxString::FromUTF8(k.text),
                      k.ausklappbar ? wxITEM_DROPDOWN : wxITEM_NORMAL);
      m_Befehle.insert(befehl);
    }
  }
  if (wxMenu* drucker = VelkRessourcen().LoadMenu("436")) {
    BeschrifteDrucker(*drucker);
    leiste->SetDropdownMenu(WxCommandId(velkui::kDruckBefehl), drucker);  // owned by the bar
    // These two live in the drop-down menu, which SammleBefehle does not walk, so they are entered
    // by hand to be bound with the rest.
    m_Befehle.insert(velkcmd::ID_DRUCKER1);
    m_Befehle.insert(velkcmd::ID_DRUCKER2);
  }
  leiste->Bind(wxEVT_TOOL_DROPDOWN, [](wxCommandEvent& e) {
    // The printers may have been defined meanwhile.
    if (auto* t = dynamic_cast<wxToolBar*>(e.GetEventObject()))
      if (wxToolBarToolBase* tool = t->FindById(e.GetId()))
        if (wxMenu* m = tool->GetDropdownMenu()) BeschrifteDrucker(*m);
    // Skipping leaves the event unhandled, and the toolkit then opens the menu that was just
    // relabelled.
    e.Skip();
  });
  leiste->Realize();
}

void CVelkMainFrame::BeschrifteDrucker(wxMenu& menue) {
  const struct {
    int befehl;
    const char* schluessel;
  } drucker[] = {{velkcmd::ID_DRUCKER1, "Drucker1"}, {velkcmd::ID_DRUCKER2, "Drucker2"}};
  for (const auto& d : drucker) {
    const std::string name = plat::GetProfileString("LuL", d.schluessel, "");
    if (wxMenuItem* item = menue.FindItem(WxCommandId(d.befehl)))
      item->SetItemLabel(wxString::FromUTF8(name.empty() ? "undefiniert" : name));
  }
}

void CVelkMainFrame::BindeBefehl(int befehl) {
  // A number is bound once, however often it is registered. The bound functions look the entry up
  // in m_Handler when they run, so a later registration takes effect without a new binding.
  if (!m_Gebunden.insert(befehl).second) return;
  const int id = WxCommandId(befehl);
  Bind(
      wxEVT_MENU, [this, befehl](wxCommandEvent&) { Befehl(befehl); }, id);
  Bind(
      wxEVT_UPDATE_UI,
      [this, befehl](wxUpdateUIEvent& e) {
        e.Enable(Aktiv(befehl));
        const auto it = m_Handler.find(befehl);
        // Only entries with a check callback touch the check mark; a plain menu item cannot be
        // checked.
        if (it != m_Handler.end() && it->second.haken) e.Check(it->second.haken());
      },
      id);
}

// A second call for the same number replaces the whole entry, including its enable and check
// callbacks. An empty handler disables the command again.
void CVelkMainFrame::Registriere(int befehl, std::function<void()> handler, std::function<bool()> aktiv,
                                 std::function<bool()> haken) {
  m_Handler[befehl] = {std::move(handler), std::move(aktiv), std::move(haken)};
  m_Befehle.insert(befehl);
  BindeBefehl(befehl);
}

bool CVelkMainFrame::Aktiv(int befehl) const {
  const auto it = m_Handler.find(befehl);
  if (it == m_Handler.end() || !it->second.handler) return false;
  // Without an enable callback, having a handler is enough.
  return !it->second.aktiv || it->second.aktiv();
}

bool CVelkMainFrame::Befehl(int befehl) {
  // Asked again here because a direct call does not pass through the menu, whose last update may
  // also be out of date.
  if (!Aktiv(befehl)) return false;
  const auto handler = m_Handler.at(befehl).handler;  // a copy: the handler may register anew
  handler();
  return true;
}

void CVelkMainFrame::SetzeAnsichtFenster(wxWindow* fenster) {
  wxSizer* sizer = GetSizer();
  // Detach takes the old window out of the layout but does not destroy it; that remains with its
  // owner.
  if (m_pAnsicht != nullptr) sizer->Detach(m_pAnsicht);
  m_pAnsicht = fenster;
  if (fenster != nullptr) sizer->Add(fenster, 1, wxEXPAND);
  Layout();
}

void CVelkMainFrame::WechsleAnsicht(int id) {
  // With no window in place the same number still goes on and builds a view.
  if (id == m_nAnsicht && m_pAnsicht != nullptr) return;  // the shown view: nothing changes
  // Set before the call, so that code run by NeueAnsicht already finds the new number in
  // AngezeigteAnsicht.
  m_nAnsicht = id;
  m_App.NeueAnsicht();
}

void CVelkMainFrame::Platzieren(bool versteckt) {
  // Only the first call places the window. A hidden first call counts too: a later visible one
  // just shows the frame, with no maximizing or iconizing.
  if (m_bPlatziert) {
    if (!versteckt) Show();
    return;
  }
  m_bPlatziert = true;
  std::vector<velkui::CRechteck> schirme;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxRect r = wxDisplay(i).GetGeometry();
    // GetRight and GetBottom name the last pixel inside, so 1 is added to get the edge just past
    // it: a screen at 0 with width 1920 has GetRight 1919 and is entered as 0 to 1920.
    schirme.push_back({r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1});
  }
  const auto rect = velkui::Platzierung(plat::GetProfileString(kPlatz, "Rect", ""), schirme);
  if (rect)
    SetSize(rect->links, rect->oben, rect->Breite(), rect->Hoehe());
  else
    Centre();
  // Both bars are shown unless the profile holds 0 for them.
  if (wxToolBar* t = GetToolBar()) t->Show(plat::GetProfileInt(kPlatz, "tool", 1) != 0);
  GetStatusBar()->Show(plat::GetProfileInt(kPlatz, "status", 1) != 0);
  SendSizeEvent();
  if (versteckt) return;
  // The normal rectangle stays the restore position; "max" is stored but not honoured.
  if (plat::GetProfileInt(kPlatz, "icon", 0) != 0) {
    Show();
    Iconize(true);
  } else {
    Maximize(true);
    Show();
  }
}

void CVelkMainFrame::SpeicherePlatz() {
  const wxRect r = IsMaximized() || IsIconized() ? wxRect(GetPosition(), GetSize()) : GetRect();
  // Stored with the same edges as the screens in Platzieren: left 100 and width 800 give 100 and
  // 900.
  const velkui::CRechteck normal{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
  plat::WriteProfileString(kPlatz, "Rect", velkui::SchreibeRect(normal).c_str());
  plat::WriteProfileString(kPlatz, "max", IsMaximized() ? "1" : "0");
  plat::WriteProfileString(kPlatz, "tool", GetToolBar() != nullptr && GetToolBar()->IsShown() ? "1" : "0");
  plat::WriteProfileString(kPlatz, "status", GetStatusBar()->IsShown() ? "1" : "0");
}

void CVelkMainFrame::OnClose(wxCloseEvent& e) {
  // A close that cannot be vetoed skips the question and goes straight on. The placement is stored
  // while the bars still exist, the view is closed before its frame, and Destroy deletes the frame
  // later, once pending events are done.
  if (e.CanVeto() && !m_App.DarfBeenden()) {
    e.Veto();
    return;
  }
  SpeicherePlatz();
  m_App.SchliesseAnsicht();
  Destroy();
}
