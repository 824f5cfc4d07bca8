/*
 * Builds the program's main window and keeps its menus in step with the settings, the recent-file
 * list and the active document. The constructor loads the menu bar, creates the bars and binds the
 * handlers, most of which pass the command on to the application object. Enabled states are worked
 * out on demand in update-UI handlers. PasseMenueAn is the one place that rewrites a menu and runs
 * again whenever the recent files change, so it must give the same result on a menu it has already
 * adapted. The application object must outlive the frame, whose destructor still calls it.
 */
#include "shell/ui/main_frame.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>
#include <algorithm>
#include <memory>
#include <utility>

#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "shell/core/help_book.h"
#include "shell/core/recent_file_list.h"
#include "shell/ui/gui_app.h"
#include "shell/ui/sketch_bar.h"
#include "shell/ui/splitter_frame.h"
#include "shell/ui/tool_bar.h"
#include "uilib/command_ids.h"

namespace {

// The file menu of a menu bar: the menu that holds the exit command.
wxMenu* DateiMenue(wxMenuBar& leiste) {
  // The exit command marks the menu, so neither its title nor its place in the bar matters. The
  // first match wins.
  for (size_t i = 0; i < leiste.GetMenuCount(); ++i) {
    wxMenu* m = leiste.GetMenu(i);
    if (m->FindItem(wxID_EXIT) != nullptr) return m;
  }
  return nullptr;
}

// A position past the end counts as no separator, so callers may ask about the slot just behind
// the last item.
bool IstTrenner(wxMenu& m, size_t pos) {
  return pos < m.GetMenuItemCount() && m.FindItemByPosition(pos)->IsSeparator();
}

}  // namespace

// FindChildItem looks only at a menu's direct children, so an item inside a submenu stays.
bool EntferneMenuePunkt(wxMenuBar& menue, int id) {
  bool entfernt = false;
  for (size_t i = 0; i < menue.GetMenuCount(); ++i) {
    wxMenu* m = menue.GetMenu(i);
    wxMenuItem* punkt = m->FindChildItem(id);
    while (punkt != nullptr) {
      size_t pos = 0;
      // The position is taken before Destroy because afterwards it names the gap, that is, the
      // item that moved up into it.
      m->FindChildItem(id, &pos);
      m->Destroy(punkt);
      entfernt = true;
      const size_t n = m->GetMenuItemCount();
      // The ends of the menu count as separators here. Removing X from [A, sep, X, sep, B] gives
      // pos 2 and n 4 with separators at 1 and 2, so the one at 1 goes and [A, sep, B] remains. In
      // [X, sep, B] pos is 0, and the separator now at 0 goes. A menu left empty has nothing to
      // tidy.
      const bool davor = pos == 0 || IstTrenner(*m, pos - 1);
      const bool danach = pos >= n || IstTrenner(*m, pos);
      // Separators that no longer separate anything: the one before the gap when there is one.
      if (davor && danach && n > 0) {
        if (pos > 0 && IstTrenner(*m, pos - 1))
          m->Destroy(m->FindItemByPosition(pos - 1));
        else if (IstTrenner(*m, pos))
          m->Destroy(m->FindItemByPosition(pos));
      }
      // The search starts afresh because the id may occur more than once in a menu and the old
      // pointer is gone.
      punkt = m->FindChildItem(id);
    }
  }
  return entfernt;
}

// The application must have read the recent-file list before this runs, since PasseMenueAn fills
// the file menu from it; CreateMainFrame does so.
CMainFrame::CMainFrame(CZenthorGuiApp& app, wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, wxString::FromUTF8(LoadString(57344)), wxDefaultPosition,
                          wxSize(1024, 768)),
      m_App(app) {
  if (wxMenuBar* menue = wxXmlResource::Get()->LoadMenuBar("128")) {
    SetMenuBar(menue);
    PasseMenueAn(*menue);
  }
  m_pToolBar = new CStandardToolBar(this);
  SetToolBar(m_pToolBar);
  m_pSkizzenleiste = new CdlgSkizzeBar(this);
  // The message pane, then caps lock, num lock and scroll lock.
  CreateStatusBar(4);
  // In wx a width of -1 takes the space the fixed panes leave over.
  const int breiten[] = {-1, 40, 40, 40};
  GetStatusBar()->SetStatusWidths(4, breiten);
  SetStatusText(wxString::FromUTF8(hilfe::LeerlaufPrompt()));
  // F6 and Shift+F6 move the focus to the next or previous pane of the active calculation window.
  wxAcceleratorEntry bereichsTasten[2];
  bereichsTasten[0].Set(wxACCEL_NORMAL, WXK_F6, WxCommandId(qkid::ID_NEXT_PANE));
  bereichsTasten[1].Set(wxACCEL_SHIFT, WXK_F6, WxCommandId(qkid::ID_PREV_PANE));
  SetAcceleratorTable(wxAcceleratorTable(2, bereichsTasten));
  for (int id : {qkid::ID_NEXT_PANE, qkid::ID_PREV_PANE}) {
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& e) {
          // Without an active child, or with one of another kind, the cast gives null and the key
          // does nothing.
          if (auto* kind = dynamic_cast<CSplitterFrame*>(GetActiveChild()))
            kind->WechsleBereich(ProgramCommandId(e.GetId()) == qkid::ID_NEXT_PANE);
        },
        WxCommandId(id));
  }

  // wx asks handlers bound later first, so OnCloseWindow decides before the base class begins to
  // close the documents.
  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
  Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
  Bind(wxEVT_MENU, &CMainFrame::OnZuletztGeoeffnet, this, WxCommandId(qkid::ID_FILE_MRU_FILE1),
       WxCommandId(qkid::ID_FILE_MRU_LAST));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateAngebotErstellen, this, WxCommandId(qkcmd::ID_ANGEBOT_ERSTELLEN));
  // The named printers belong to a calculated document's report.
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& e) {
        const CZenthorDoc* doc = m_App.ActiveFrameDocument();
        e.Enable(doc != nullptr && doc->IstBerechnet());
      },
      WxCommandId(qkcmd::ID_DRUCKER_DEFINIEREN));
  // The tool bar's document commands: while no calculation window is active (its document and
  // view answer them otherwise) they have nothing to work on.
  for (int befehl : CStandardToolBar::Tabelle()) {
    // New, open and help need no document, and the tender command has its own update handler
    // above.
    if (befehl == CStandardToolBar::kTrenner || befehl == qkid::ID_FILE_NEW || befehl == qkid::ID_FILE_OPEN ||
        befehl == qkid::ID_CONTEXT_HELP || befehl == qkcmd::ID_ANGEBOT_ERSTELLEN)
      continue;
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) {
          if (m_App.ActiveFrameDocument() == nullptr)
            e.Enable(false);
          else
            e.Skip();
        },
        WxCommandId(befehl));
  }
  // Bound after the loop and without Skip, so this answer stands even while a document is active.
  Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, WxCommandId(qkcmd::ID_SCHORNSTEINDATENBANK));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { m_App.OnAngebotErstellen(); }, WxCommandId(qkcmd::ID_ANGEBOT_ERSTELLEN));
  Bind(wxEVT_MENU, &CMainFrame::OnLeisteZeigen, this, WxCommandId(qkid::ID_VIEW_TOOLBAR));
  Bind(wxEVT_MENU, &CMainFrame::OnLeisteZeigen, this, WxCommandId(qkid::ID_VIEW_STATUS_BAR));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLeisteZeigen, this, WxCommandId(qkid::ID_VIEW_TOOLBAR));
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLeisteZeigen, this, WxCommandId(qkid::ID_VIEW_STATUS_BAR));
  // The casts give the braced list a single element type; wx's ids are enumerators, and a mix with
  // int would not deduce.
  for (int id : {static_cast<int>(wxID_HELP_INDEX), static_cast<int>(wxID_HELP_CONTENTS),
                 WxCommandId(qkid::ID_HELP_USING), static_cast<int>(wxID_HELP), static_cast<int>(wxID_HELP_CONTEXT)}) {
    Bind(wxEVT_MENU, &CMainFrame::OnHilfe, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateHilfe, this, id);
  }
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { m_App.OnAppAbout(); }, wxID_ABOUT);
  // Exit goes through Close, so it meets the same running-calculation check as the window's close
  // button.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
  // The tool bar's printer drop-down: the printers' names are read each time it opens.
  Bind(wxEVT_TOOL_DROPDOWN, [this](wxCommandEvent& e) {
    if (e.GetId() != WxCommandId(CStandardToolBar::kDruckenId)) {
      e.Skip();
      return;
    }
    if (wxMenu* menue = m_pToolBar->DruckerMenue()) BeschrifteDrucker(*menue);
    e.Skip();  // the bar opens its drop-down
  });
}

// Clears the application's pointer to this frame and its template pointers, so that later calls
// there find null instead of deleted objects.
CMainFrame::~CMainFrame() { m_App.HauptfensterWeg(*this); }

void CMainFrame::BeschrifteDrucker(wxMenu& menue) {
  const std::pair<int, const char*> drucker[] = {{qkcmd::ID_DRUCKER1, "Drucker1"}, {qkcmd::ID_DRUCKER2, "Drucker2"}};
  for (const auto& [id, schluessel] : drucker) {
    const std::string name = plat::GetProfileString("LuL", schluessel, "");
    // A menu that lacks one of the two items is simply left without that label.
    if (wxMenuItem* punkt = menue.FindItem(WxCommandId(id)); punkt != nullptr)
      punkt->SetItemLabel(name.empty() ? wxString::FromUTF8("undefiniert") : wxString::FromUTF8(name));
  }
}

// Items removed here are not put back by a later call on the same menu; only a freshly loaded menu
// bar has them again.
void CMainFrame::PasseMenueAn(wxMenuBar& menue) {
  // The product-database command has no window of its own in this program.
  EntferneMenuePunkt(menue, WxCommandId(qkcmd::ID_SCHORNSTEINDATENBANK));
  // The default of 0 means that a missing setting removes the tender item as well.
  if (plat::GetProfileInt("VELK", "VELK", 0) == 0) EntferneMenuePunkt(menue, WxCommandId(qkcmd::ID_ANGEBOT_ERSTELLEN));
  // Without a mail program the mail command has no place in the menus.
  if (!m_App.MailProgrammVorhanden()) EntferneMenuePunkt(menue, WxCommandId(qkid::ID_FILE_SEND_MAIL));

  wxMenu* datei = DateiMenue(menue);
  if (datei == nullptr) return;
  // The old entries go with the separator that stands before them.
  size_t erster = datei->GetMenuItemCount();
  // Each deletion moves the later entries up, so the smallest position seen is where the block
  // began. Entries at 8, 9 and 10 are each found at 8 in turn. With no entry found, erster keeps
  // the item count and the separator test below fails.
  for (int c = qkid::ID_FILE_MRU_FILE1; c <= qkid::ID_FILE_MRU_LAST; ++c) {
    size_t pos = 0;
    if (wxMenuItem* alt = datei->FindChildItem(WxCommandId(c), &pos)) {
      erster = std::min(erster, pos);
      datei->Destroy(alt);
    }
  }
  if (erster < datei->GetMenuItemCount() && erster > 0 && IstTrenner(*datei, erster - 1))
    datei->Destroy(datei->FindItemByPosition(erster - 1));

  // The recent files stand, after a separator of their own, before the separator above the exit
  // command.
  const CRecentFileList& liste = m_App.ZuletztGeoeffnet();
  if (liste.Anzahl() == 0) return;
  size_t pos = 0;
  datei->FindChildItem(wxID_EXIT, &pos);
  // With the separator at 8 and exit at 9, pos becomes 8: the new separator goes in at 8, the
  // entries follow from 9, and the old separator still stands above exit. The next call finds the
  // entries at 9 and removes the separator at 8, which restores the starting layout.
  if (pos > 0 && IstTrenner(*datei, pos - 1)) --pos;
  datei->InsertSeparator(pos++);
  const std::string ordner = plat::StartFolder();
  for (size_t i = 0; i < liste.Anzahl(); ++i) {
    const wxString text =
        wxString::Format("&%d %s", static_cast<int>(i + 1), wxString::FromUTF8(liste.AnzeigeName(i, ordner)));
    // The id carries the list index, which OnZuletztGeoeffnet recovers by subtraction; both must
    // keep the same base.
    datei->Insert(pos + i, WxCommandId(qkid::ID_FILE_MRU_FILE1 + static_cast<int>(i)), text);
  }
}

void CMainFrame::AktualisiereZuletztGeoeffnet() {
  if (wxMenuBar* m = GetMenuBar()) PasseMenueAn(*m);
  // CreateDocumentWindow registers a window before it notes the file, so the new window's menu is
  // reached here too.
  m_App.FuerJedesDokumentMenue([this](wxMenuBar& m) { PasseMenueAn(m); });
}

// When the close cannot be vetoed, DarfBeenden signals the run to stop and agrees. Otherwise it
// refuses during a run even if the user chooses to stop it, so the window has to be closed again
// afterwards.
void CMainFrame::OnCloseWindow(wxCloseEvent& e) {
  // A running calculation pumps events: the program cannot go from under it.
  if (!m_App.DarfBeenden(e.CanVeto())) {
    e.Veto();
    return;
  }
  e.Skip();  // the document manager closes the documents (asking to save) and the frame goes
}

void CMainFrame::OnIdle(wxIdleEvent& e) {
  if (wxStatusBar* s = GetStatusBar()) {
    const wxString caps = wxGetKeyState(WXK_CAPITAL) ? "UF" : "";
    const wxString num = wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "";
    // The idle event comes often, so the text is set only when it differs, which spares needless
    // repainting.
    if (s->GetStatusText(1) != caps) s->SetStatusText(caps, 1);
    if (s->GetStatusText(2) != num) s->SetStatusText(num, 2);
  }
  e.Skip();
}

void CMainFrame::OnZuletztGeoeffnet(wxCommandEvent& e) {
  // The third entry has the first id plus 2 and gives index 2. The application ignores an index
  // beyond the list and drops an entry that fails to open.
  const int index = ProgramCommandId(e.GetId()) - qkid::ID_FILE_MRU_FILE1;
  m_App.OeffneZuletztGeoeffnet(static_cast<std::size_t>(index));
}

void CMainFrame::OnUpdateAngebotErstellen(wxUpdateUIEvent& e) {
  const CZenthorDoc* doc = m_App.ActiveFrameDocument();
  e.Enable(doc != nullptr && doc->IstBerechnet() && m_App.AngebotsprogrammMitFenstern());
}

bool CMainFrame::Layout() {
  wxWindow* dokumente = GetClientWindow();
  // Until the constructor has made the sketch bar, layout is left to the base class.
  if (m_pSkizzenleiste == nullptr || dokumente == nullptr) return wxDocMDIParentFrame::Layout();
  const wxSize flaeche = GetClientSize();
  int oben = 0;
  if (m_pSkizzenleiste->IsShown()) {
    oben = m_pSkizzenleiste->GetBestSize().GetHeight();
    m_pSkizzenleiste->SetSize(0, 0, flaeche.GetWidth(), oben);
  }
  // In a client area 700 high, a bar of 60 leaves the documents 640 from y 60; with the bar hidden
  // they get all 700. The lower limit of 0 matters when the frame is shorter than the bar, as wx
  // gives -1 a meaning of its own in SetSize.
  dokumente->SetSize(0, oben, flaeche.GetWidth(), std::max(0, flaeche.GetHeight() - oben));
  return true;
}

void CMainFrame::OnLeisteZeigen(wxCommandEvent& e) {
  const bool werkzeuge = e.GetId() == WxCommandId(qkid::ID_VIEW_TOOLBAR);
  wxWindow* leiste = werkzeuge ? static_cast<wxWindow*>(GetToolBar()) : static_cast<wxWindow*>(GetStatusBar());
  if (leiste == nullptr) return;
  // The sketch bar below is given the tool bar's new state, not toggled by itself, so the two
  // cannot drift apart.
  const bool zeigen = !leiste->IsShown();
  leiste->Show(zeigen);
  // The sketch bar shares the top band with the tool bar.
  if (werkzeuge && m_pSkizzenleiste != nullptr) m_pSkizzenleiste->Show(zeigen);
  // Showing or hiding a bar does not by itself move the document windows; the size event has the
  // frame lay them out again.
  SendSizeEvent();
}

void CMainFrame::OnUpdateLeisteZeigen(wxUpdateUIEvent& e) {
  const wxWindow* leiste = e.GetId() == WxCommandId(qkid::ID_VIEW_TOOLBAR) ? static_cast<wxWindow*>(GetToolBar())
                                                                           : static_cast<wxWindow*>(GetStatusBar());
  // A bar that does not exist shows as unchecked.
  e.Check(leiste != nullptr && leiste->IsShown());
}

void CMainFrame::OnHilfe(wxCommandEvent& e) {
  const int befehl = ProgramCommandId(e.GetId());
  // ShowHelpTopic opens the contents page for either command.
  m_App.WinHelp(0, befehl == qkid::ID_HELP_USING ? CZenthorGuiApp::HILFE_ZUR_HILFE : CZenthorGuiApp::HILFE_INDEX);
}

// Asked at each update, so the help commands are greyed whenever HatHilfe reports no help.
void CMainFrame::OnUpdateHilfe(wxUpdateUIEvent& e) { e.Enable(m_App.HatHilfe()); }
