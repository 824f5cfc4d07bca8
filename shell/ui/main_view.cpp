/*
 * Mouse, key, timer and menu events enter here, are resolved against the document or the control
 * object m_steuerung, and mostly come out again as queued commands. TreffeHauptansicht turns a
 * pointer position into an element, whose area, prompt and module then feed the hover state and
 * the value balloon. OnUpdate is the hub after a document change: it renews the measures text, the
 * sketch bar and the result windows, in that order. The result windows answer through posted
 * messages that lead back to OnMessage1042 and OnMessage1043. Views of one document find each
 * other through a shared list, which the constructor and destructor maintain.
 */
#include "shell/ui/main_view.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "calc/document_query.h"
#include "calc/module.h"
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "foundation/quarn_base.h"
#include "foundation/strings.h"
#include "shell/core/cross_section_table.h"
#include "shell/core/help_book.h"
#include "shell/core/internal_values_view.h"
#include "shell/core/navigator_drawing.h"
#include "shell/ui/main_view_drawing.h"
#include "shell/ui/result_windows.h"
#include "shell/ui/shell_dialogs.h"
#include "shell/ui/sketch_bar.h"
#include "shell/ui/splitter_frame.h"
#include "uilib/command_ids.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

using namespace hauptansicht;

namespace {

constexpr int kTimer = 1;

// Built on first use. The constructor appends and the destructor removes, so the list stays in
// creation order and holds no destroyed view.
std::vector<CZenthorView*>& Ansichten() {
  static std::vector<CZenthorView*> ansichten;
  return ansichten;
}

// The commands this view handles itself (the rest goes on to the frame).
const int kBefehle[] = {ID_AUFBAU,
                        ID_GRUNDDATEN,
                        ID_AUFSTELLRAUM,
                        ID_WAERMEERZEUGER,
                        ID_VERBINDUNGSSTUECK,
                        ID_SCHORNSTEIN,
                        ID_SCHORNSTEINKOPF,
                        ID_NEBENLUFT,
                        ID_WAERMETAUSCHER,
                        ID_PROJEKT,
                        ID_SAUGER,
                        ID_OBERFLAECHENTEMPERATUR,
                        ID_INFO,
                        ID_INFO_AUTOMATIK,
                        ID_MASSNAHMEN,
                        ID_DRUCKEN_EXPORT,
                        ID_SEITENANSICHT,
                        ID_DRUCKEN,
                        ID_DRUCKER1,
                        ID_DRUCKER2,
                        qkid::ID_FILE_PRINT_DIRECT};

wxFrame* Rahmen(wxWindow* w) { return wxDynamicCast(wxGetTopLevelParent(w), wxFrame); }

}  // namespace

CZenthorView::CZenthorView(wxWindow* parent, CZenthorDoc& doc, CdlgSkizzeBar* skizzenleiste, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_doc(doc),
      m_pSkizzenleiste(skizzenleiste),
      m_steuerung(doc, [this](const Gepostet& g) { PosteBefehl(g.befehl, g.anRahmen); }),
      m_Timer(this, kTimer) {
  // wxAutoBufferedPaintDC in OnPaint requires this style: the paint handler fills the whole
  // background itself and wx must not erase it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(wxColour(255, 255, 210));
  Ansichten().push_back(this);
  Bind(wxEVT_PAINT, &CZenthorView::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CZenthorView::OnLeftDown, this);
  Bind(wxEVT_RIGHT_UP, &CZenthorView::OnRightUp, this);
  Bind(wxEVT_MOTION, &CZenthorView::OnMotion, this);
  Bind(wxEVT_KEY_DOWN, &CZenthorView::OnKeyDown, this);
  Bind(wxEVT_TIMER, &CZenthorView::OnTimer, this, kTimer);
  Bind(wxEVT_LEAVE_WINDOW, &CZenthorView::OnLeave, this);
  Bind(wxEVT_KILL_FOCUS, &CZenthorView::OnKillFocus, this);
  // wx demands a handler for a lost capture from a window that captures the mouse. The capture is
  // already gone at this point, so ReleaseMouse must not be called here.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { HideWerteInfo(); });
  // Each command is bound twice, once to run it and once to enable it. The ids are translated by
  // WxCommandId here and back by ProgramCommandId in both handlers, so a new command needs its
  // entry in kBefehle to reach either of them.
  for (int befehl : kBefehle) {
    Bind(wxEVT_MENU, &CZenthorView::OnBefehl, this, WxCommandId(befehl));
    Bind(wxEVT_UPDATE_UI, &CZenthorView::OnUpdateBefehl, this, WxCommandId(befehl));
  }
  Bind(wxEVT_CHOICE, &CZenthorView::OnSkizzeAuswahl, this, CdlgSkizzeBar::IDC_LISTE);
  BindeNachricht(*this, WM_ERGEBNISFENSTER_ZU,
                 [this](std::uintptr_t fenster, std::intptr_t behalten) { return OnMessage1042(fenster, behalten); });
  BindeNachricht(*this, WM_QTAB_ZEILE,
                 [this](std::uintptr_t zeile, std::intptr_t ohne) { return OnMessage1043(zeile, ohne); });
  BindeNachricht(*this, WM_MASSNAHMEN, [this](std::uintptr_t, std::intptr_t) {
    OnShowMassnahmen();
    return std::intptr_t(0);
  });
  // An input page or module dialog closes: its result and close code decide what follows.
  BindeNachricht(*this, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                 [this](std::uintptr_t ergebnis, std::intptr_t code) {
                   m_steuerung.DialogSchliesst(static_cast<int>(ergebnis), static_cast<int>(code));
                   return std::intptr_t{0};
                 });
}

CZenthorView::~CZenthorView() {
  m_Timer.Stop();
  // The deleter calls Destroy() on the result windows; they are released here because their
  // callbacks hold this view's pointer.
  m_pQTab.reset();
  m_pInfo.reset();
  // wx does not allow a window to be destroyed while it still holds the mouse capture.
  if (HasCapture()) ReleaseMouse();
  auto& a = Ansichten();
  a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

const std::vector<CZenthorView*>& CZenthorView::AlleAnsichten() { return Ansichten(); }

// With several views on one document this answers the one created first.
CZenthorView* CZenthorView::AnsichtVon(const CZenthorDoc* doc) {
  for (CZenthorView* v : Ansichten())
    if (&v->m_doc == doc) return v;
  return nullptr;
}

void CZenthorView::OnInitialUpdate() {
  // Half-second ticks drive the balloon. OnTimer wants a third tick since the last mouse move, so
  // the balloon comes after about 1.0 to 1.5 seconds of rest.
  m_Timer.Start(500);
  m_steuerung.ErzeugeMaster();
  OnUpdate(kHintNeuZeichnen);
}

// Falls back to this view when the command is meant for the frame but no wxFrame is above it. A
// command missing from kBefehle still climbs to the parents, since command events propagate.
void CZenthorView::PosteBefehl(int befehl, bool anRahmen) {
  wxEvtHandler* ziel = this;
  if (anRahmen) {
    if (wxFrame* f = Rahmen(this)) ziel = f;
  }
  auto* ereignis = new wxCommandEvent(wxEVT_MENU, WxCommandId(befehl));
  ereignis->SetEventObject(this);
  // The queue takes ownership of the event and deletes it after handling, so it must be on the
  // heap and must not be touched after this call.
  wxQueueEvent(ziel, ereignis);
}

void CZenthorView::FuelleSkizzenleiste() {
  if (m_pSkizzenleiste == nullptr) return;
  m_pSkizzenleiste->Leeren();
  if (m_doc.GetBerechnet() != 0) {
    const SkizzenListe liste = m_steuerung.SkizzenEintraege();
    for (unsigned text : liste.texte) m_pSkizzenleiste->AddEintrag(text);
    // -1 means that nothing has been chosen yet. The remembered entry is then taken, or the first
    // one: gemerkt 3 gives 3, gemerkt -1 gives 0. An existing choice is kept, so refilling the bar
    // does not move the selection.
    if (m_doc.m_nAuswahlAnsicht == -1) m_doc.m_nAuswahlAnsicht = liste.gemerkt >= 0 ? liste.gemerkt : 0;
    m_pSkizzenleiste->AktiviereAlle(true);
    m_pSkizzenleiste->SetAuswahl(m_doc.m_nAuswahlAnsicht);
  } else {
    m_pSkizzenleiste->AktiviereAlle(false);
    Refresh();
  }
  m_pSkizzenleiste->SetStatusText(m_doc.GetAnlagenText(3));
}

void CZenthorView::AktualisiereFenster(int hint) {
  // The window updates its panes together, so the result pane shows what the view shows (a
  // chosen candidate's proof too).
  if (CSplitterFrame* rahmen = CSplitterFrame::Von(this))
    rahmen->Aktualisiere(hint);
  else
    OnUpdate(hint);
}

void CZenthorView::OnUpdate(int hint) {
  Refresh();
  // Has to run before the hint is rewritten below: a structure change must still count as a reason
  // to renew the text.
  ErneuereMassnahmen(hint);
  if (hint == kHintStruktur) {
    if (CMasterSteuerung* m = m_steuerung.Master()) m->BaueBaumNeu();
    // From here on a structure change counts as a redraw, so an open cross-section table is not
    // filled again and no candidate is taken over.
    hint = kHintNeuZeichnen;
  }
  FuelleSkizzenleiste();
  // A series of cross-sections reports every candidate as it goes; the result windows wait for
  // its end, since taking a candidate over would change the sections under the running series.
  const bool reihe = m_doc.m_bQuerschnittReihe != 0;
  if (m_doc.GetBerechnet() != 0 && !reihe) {
    if (m_doc.IsMehrfach())
      FillQTabMulti(hint);
    else
      FillQTab(hint);
  }
  if (m_steuerung.InfoAutomatik() && m_doc.GetBerechnet() != 0) {
    if (!reihe) OnInfo();
  } else if (!m_pQTab && IsShownOnScreen()) {
    // Reached when the automatic information is off or there are no results. An open table keeps
    // the focus, so that the user can go on choosing rows.
    SetFocus();
  }
  m_doc.CheckDruckverhaeltnisse();
  // The values may have changed: a new balloon is made on the next rest of the mouse.
  if (m_pWerteInfo && m_pWerteInfo->m_bSichtbar) Refresh();
  m_pWerteInfo.reset();
}

void CZenthorView::OnActivateView(bool aktiv) {
  if (!aktiv) {
    // The sole view empties the bar when it loses activity. With more views open the bar is left
    // alone, because a view that becomes active refills it in this same method.
    if (Ansichten().size() == 1 && m_pSkizzenleiste != nullptr) {
      m_pSkizzenleiste->Leeren();
      m_pSkizzenleiste->AktiviereAlle(false);
    }
    if (HasCapture()) ReleaseMouse();
    return;
  }
  FuelleSkizzenleiste();
  m_doc.LadeBrennstoffe();
  // Only the active window's floating windows are shown.
  for (CZenthorView* andere : Ansichten()) {
    if (andere == this) continue;
    andere->ZeigeSchwebende(false);
    if (CMasterSteuerung* m = andere->m_steuerung.Master()) m->Zeige(false);
    andere->HideWerteInfo();
  }
  ZeigeSchwebende(true);
  // The master dialog comes back when it has a module open; otherwise it stays hidden.
  if (CMasterSteuerung* m = m_steuerung.Master()) m->Zeige(m->IstModulOffen());
}

void CZenthorView::ZeigeSchwebende(bool zeigen) {
  // Remembered because ZeigeQTab and OnInfo can run while the view is covered. They then fill
  // their windows without showing them, and the next call with true brings them up.
  m_bVerdeckt = !zeigen;
  for (wxWindow* fenster : {static_cast<wxWindow*>(m_pInfo.get()), static_cast<wxWindow*>(m_pQTab.get())}) {
    if (fenster == nullptr) continue;
    fenster->Show(zeigen);
    if (zeigen) fenster->Refresh();
  }
  if (CModulDialog* d = m_steuerung.ModulDialog()) d->Zeige(zeigen);
}

// --- result windows ----------------------------------------------------------------------------------

void CZenthorView::ErneuereMassnahmen(int hint) {
  if (m_doc.GetBerechnet() == 0) {
    m_strMassnahmen.clear();
    // Marks the text as stale, so the next update with results renews it even if it arrives as a
    // plain redraw.
    m_bMassnahmenAktuell = false;
    return;
  }
  // The text follows the results: renewed after a calculation or a replaced document, not at
  // every redraw (a redraw during a run must not renew the optimiser the run works with).
  if (m_doc.m_bQuerschnittReihe != 0) return;
  if (hint != kHintNeuZeichnen || !m_bMassnahmenAktuell) {
    m_strMassnahmen = m_doc.RunOptimization();
    m_bMassnahmenAktuell = true;
  }
}

void CZenthorView::ShowQTab() {
  // An existing table is kept together with its callbacks, so the start values are read from the
  // document just once per opened table.
  if (m_pQTab) return;
  m_pQTab.reset(
      new CDlgQTab(this, m_doc.m_nStartForm, m_doc.m_dStartDurchmesser, m_doc.m_dStartSeite1, m_doc.m_dStartSeite2));
  // Both callbacks post a message instead of calling the view directly. Handling the close
  // destroys the table, which must not happen while one of its own handlers is still running.
  m_pQTab->zeileGewaehlt = [this](int kandidat) {
    PosteNachricht(this, WM_QTAB_ZEILE, static_cast<std::uintptr_t>(kandidat), 0);
  };
  m_pQTab->geschlossen = [this](bool behalten) {
    PosteNachricht(this, WM_ERGEBNISFENSTER_ZU, IDD_QTAB, behalten ? 1 : 0);
  };
}

void CZenthorView::FillQTab(int hint) {
  if (!qtab::TabelleErlaubt()) return;
  if (m_doc.m_arrQuerschnittErgebnisse.empty()) {
    SchliesseQTab();
    return;
  }
  // A plain redraw leaves the table as it is. Choosing a row ends in such a redraw, and refilling
  // there would replace the user's choice by the automatic one. The empty case above is tested
  // first, so a redraw can still close the table.
  if (hint == kHintNeuZeichnen) return;
  ZeigeQTab(qtab::Zeilen(m_doc), false);
}

void CZenthorView::FillQTabMulti(int hint) {
  // The unattended modes have nobody to choose a row either.
  if (!qtab::TabelleErlaubt()) return;
  // Results of the single-occupancy kind rule this table out as well, even if candidates for the
  // multiple case are present.
  if (m_doc.m_arrQuerschnittErgebnisseMF.GetSize() == 0 || !m_doc.m_arrQuerschnittErgebnisse.empty()) {
    SchliesseQTab();
    return;
  }
  if (hint == kHintNeuZeichnen) return;
  ZeigeQTab(qtab::ZeilenMulti(m_doc), true);
}

void CZenthorView::ZeigeQTab(const std::vector<CQTabZeile>& zeilen, bool mehrfach) {
  std::vector<std::string> texte;
  for (const CQTabZeile& z : zeilen) texte.push_back(z.text);
  const int gewaehlt = qtab::GewaehlteZeile(zeilen);
  ShowQTab();
  if (mehrfach) m_pQTab->MehrfachLegende();
  m_pQTab->Fuelle(texte, gewaehlt);
  if (!m_bVerdeckt) m_pQTab->Show();
  // Runs inside OnUpdate, hence the 1: the candidate goes into the document and this view is
  // merely refreshed. With 0 every view of the document would start a nested update. A negative
  // row means that no candidate qualifies, and the document is left as it is.
  if (gewaehlt >= 0) OnMessage1043(static_cast<std::uintptr_t>(gewaehlt), 1);
}

bool CZenthorView::TakeOverRow(int zeile) { return qtab::TakeOverRow(m_doc, zeile); }

bool CZenthorView::TakeOverMultiRow(int zeile) { return qtab::TakeOverMultiRow(m_doc, zeile); }

std::intptr_t CZenthorView::OnMessage1043(std::uintptr_t zeile, std::intptr_t ohneAktualisierung) {
  // Guards the narrowing to int. A row of -1 sent through the unsigned parameter arrives as a huge
  // number, above 2147483647, and is refused here instead of turning into a row index.
  if (zeile > static_cast<std::uintptr_t>(std::numeric_limits<int>::max())) return 0;
  const int z = static_cast<int>(zeile);
  // A refused row ends the handling before any view is redrawn, and 0 is returned.
  if (!(m_doc.IsMehrfach() ? TakeOverMultiRow(z) : TakeOverRow(z))) return 0;
  if (ohneAktualisierung != 0) {
    Refresh();
  } else {
    for (CZenthorView* v : Ansichten())
      if (&v->m_doc == &m_doc) v->AktualisiereFenster(kHintNeuZeichnen);
  }
  return 1;
}

void CZenthorView::SchliesseQTab() { m_pQTab.reset(); }

void CZenthorView::SchliesseInfo() { m_pInfo.reset(); }

std::intptr_t CZenthorView::OnMessage1042(std::uintptr_t fenster, std::intptr_t behalten) {
  if (fenster == static_cast<std::uintptr_t>(IDD_QTAB)) {
    // A second close message of a table that has gone changes nothing.
    if (!m_pQTab) return 0;
    SchliesseQTab();
    qtab::Schliessen(m_doc, behalten != 0);
    // Closing the table leads to a new calculation whether or not the row was kept. It is posted,
    // so it starts after this handler has finished with the windows and the focus.
    PosteBefehl(ID_BERECHNEN);
  } else if (fenster == static_cast<std::uintptr_t>(IDD_INFO)) {
    SchliesseInfo();
  } else {
    return 0;
  }
  Refresh();
  if (IsShownOnScreen()) SetFocus();
  return 1;
}

void CZenthorView::OnInfo() {
  const std::string text = qtab::InfoErlaubt(m_doc) ? m_strMassnahmen : std::string();
  // The information window and the cross-section table exclude each other: while the table exists
  // the information is closed, even if there is text for it.
  if (text.empty() || m_pQTab) {
    SchliesseInfo();
    return;
  }
  if (!m_pInfo) {
    m_pInfo.reset(new CDlgInfo(this));
    m_pInfo->geschlossen = [this] { PosteNachricht(this, WM_ERGEBNISFENSTER_ZU, IDD_INFO, 0); };
    // Decided once, when the window is made: the measures callback is set if the service is
    // registered at that moment.
    if (GetAnsichtsDienste().zeigeMassnahmen) m_pInfo->massnahmen = [this] { PosteNachricht(this, WM_MASSNAHMEN); };
  }
  m_pInfo->SetzeText(text);
  if (!m_bVerdeckt) {
    m_pInfo->Show();
    m_pInfo->Refresh();
  }
}

void CZenthorView::OnShowMassnahmen() {
  if (IsShownOnScreen()) SetFocus();
  const auto& dienst = GetAnsichtsDienste().zeigeMassnahmen;
  if (!dienst || m_doc.GetBerechnet() == 0) return;
  const int befehl = dienst(m_doc);
  // The service answers the command to run next, or 0 when there is nothing to follow. Otherwise
  // the master's tree is rebuilt before the posted command can open a page.
  if (befehl == 0) return;
  if (CMasterSteuerung* m = m_steuerung.Master()) m->BaueBaumNeu();
  PosteBefehl(befehl);
}

void CZenthorView::ZeichneSofort() {
  Refresh();
  // Refresh merely marks the area as invalid; Update makes wx handle the pending paint before it
  // returns.
  Update();
}

void CZenthorView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxColour(255, 255, 210)));
  dc.Clear();
  ZeichneHauptansicht(dc, m_doc, GetClientSize(), m_steuerung.AnzeigeModus(), this);
  // Drawn last so that it lies over the schematic. The balloon is part of this picture and not a
  // window of its own, so showing or hiding it needs a Refresh.
  if (m_pWerteInfo && m_pWerteInfo->m_bSichtbar) ZeichneWerteInfo(dc, *m_pWerteInfo, GetClientSize());
  m_bGezeichnet = true;
}

void CZenthorView::OnLeftDown(wxMouseEvent& event) {
  m_bHover = false;
  HideWerteInfo();
  SetFocus();
  HauptansichtTreffer t;
  if (!TreffeHauptansicht(m_doc, GetClientSize(), event.GetPosition(), t)) return;
  m_steuerung.VorElementKlick();
  // The fan goes through OnBefehl, which checks that the command is enabled. Other elements go to
  // ElementGeklickt with their kind and packed parameter.
  if (t.sauger) {
    PosteBefehl(ID_SAUGER);
    return;
  }
  // The element's message is posted, so that the click handler returns before a page opens.
  const int art = t.typ;
  // Copied out because t is a local of this handler and no longer exists when the deferred call
  // runs.
  const std::intptr_t parameter = t.parameter;
  CallAfter([this, art, parameter] { m_steuerung.ElementGeklickt(art, parameter); });
}

void CZenthorView::OnRightUp(wxMouseEvent& event) {
  HauptansichtTreffer t;
  if (!TreffeHauptansicht(m_doc, GetClientSize(), event.GetPosition(), t)) {
    event.Skip();
    return;
  }
  // The internal values of the calculation, modal; nothing while the document has no results.
  std::optional<CInternaInhalt> inhalt = InternaFuerDokument(m_doc);
  if (!inhalt) return;
  m_bHover = false;
  HideWerteInfo();
  // A capture left over from the balloon would keep mouse input from the modal dialog.
  if (HasCapture()) ReleaseMouse();
  CDlgInternaRTF dlg(this, std::move(*inhalt));
  dlg.ShowModal();
}

void CZenthorView::ZeigePrompt(const std::string& text) {
  m_strPrompt = text;
  if (wxFrame* f = Rahmen(this)) {
    // wxFrame::SetStatusText expects a status bar to exist. The prompt is stored in m_strPrompt
    // either way.
    if (f->GetStatusBar() != nullptr) f->SetStatusText(wxString::FromUTF8(text));
  }
}

void CZenthorView::OnMotion(wxMouseEvent& event) {
  m_bHover = false;
  m_nTicks = 0;
  // Shortcut for moves within the element found last: no new search and no refilled balloon. The
  // tick count was already reset, so the rest time starts again with every move.
  if (ImBereich(m_doc, GetClientSize(), event.GetPosition(), m_rcHover)) {
    m_bHover = true;
    return;
  }
  HauptansichtTreffer t;
  if (TreffeHauptansicht(m_doc, GetClientSize(), event.GetPosition(), t)) {
    m_rcHover = t.bereich;
    // The element's prompt invites a click; while the click opens nothing the line stays idle.
    const bool klickbar = t.sauger ? m_steuerung.IstAktiv(ID_SAUGER).value_or(false) : m_steuerung.KlickWirkt(t.typ);
    ZeigePrompt(klickbar ? t.prompt : hilfe::LeerlaufPrompt());
    m_bHover = true;
    SetCursor(klickbar ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    ShowWerteInfo(t, t.sauger ? CNavigate::TYP_SAUGER : -1);
    return;
  }
  // An empty area makes ImBereich fail, so the next move searches the schematic afresh.
  m_rcHover = CNavRect();
  ZeigePrompt(hilfe::LeerlaufPrompt());
  if (HasCapture()) ReleaseMouse();
  HideWerteInfo();
  SetCursor(wxNullCursor);
}

void CZenthorView::OnLeave(wxMouseEvent& event) {
  // With the mouse captured the view still hears the moves outside it; without, it leaves here.
  if (!HasCapture()) {
    m_bHover = false;
    m_nTicks = 0;
    m_rcHover = CNavRect();
    HideWerteInfo();
  }
  event.Skip();
}

void CZenthorView::OnKillFocus(wxFocusEvent& event) {
  HideWerteInfo();
  event.Skip();
}

void CZenthorView::ShowWerteInfo(const HauptansichtTreffer& t, int art) {
  if (!m_pWerteInfo) m_pWerteInfo = std::make_unique<CWndWerteInfo>();
  HideWerteInfo();
  const int knotenArt = art != -1 ? art : t.typ;
  CQUARNBase* modul = knotenArt == CNavigate::TYP_SAUGER ? &m_doc.m_Sauger : t.modul;
  if (modul == nullptr) {
    // Without a module there are no values. The emptied rows are what stops OnTimer from showing
    // the balloon of the previous element.
    m_pWerteInfo->m_Zeilen.clear();
    return;
  }
  // The balloon places itself in a square layout with y growing upwards; the multiple schematic's
  // areas are given with y growing downwards in a layout that widens with the occupancies.
  CDiagRect rechteck{t.bereich.left, t.bereich.top, t.bereich.right, t.bereich.bottom};
  int e = nav::kAusdehnung;
  if (m_doc.IsMehrfach()) {
    const CNavigate* kopf = m_doc.m_pNavigator.get();
    e = nav::AusdehnungMehrfach(kopf != nullptr ? int(kopf->m_arrBelegungWrz.size()) : 0);
    // Mirrors the area vertically and swaps its edges, so that top stays the smaller value. If e
    // were 1000, a top of 200 and a bottom of 300 would become 700 and 800.
    rechteck = CDiagRect{t.bereich.left, e - t.bereich.bottom, t.bereich.right, e - t.bereich.top};
  }
  const wxSize g = GetClientSize();
  m_pWerteInfo->Zeige(*modul, 200, 222, m_steuerung.AnzeigeModus(), rechteck, knotenArt, e, e, g.GetWidth(),
                      g.GetHeight());
  // Filled and placed; the timer shows it once the mouse has rested.
  m_pWerteInfo->m_bSichtbar = false;
}

// Leaves the mouse capture alone; OnMotion and OnRightUp release it themselves.
bool CZenthorView::HideWerteInfo() {
  if (!m_pWerteInfo || !m_pWerteInfo->m_bSichtbar) return false;
  m_pWerteInfo->m_bSichtbar = false;
  Refresh();
  return true;
}

void CZenthorView::OnTimer(wxTimerEvent&) {
  ++m_nTicks;
  // An open module dialog holds the balloon back. Ticks keep counting without an element under the
  // mouse, but OnMotion resets them as soon as one is reached.
  if (!m_bHover || m_steuerung.ModulDialog() != nullptr || m_nTicks <= 2 || !m_pWerteInfo) return;
  m_nTicks = 0;
  if (m_pWerteInfo->m_Zeilen.empty() || m_pWerteInfo->m_bSichtbar) return;
  m_pWerteInfo->m_bSichtbar = true;
  Refresh();
  // While the balloon is up the view captures the mouse, so that a move out of the window still
  // reaches OnMotion, which hides the balloon and releases the capture once no element is hit.
  if (!HasCapture() && IsShownOnScreen()) CaptureMouse();
}

void CZenthorView::OnKeyDown(wxKeyEvent& event) {
  const int taste = event.GetKeyCode();
  // Ctrl+A or Alt+A is passed on for accelerators and menus, while Shift+A counts as the plain
  // letter.
  if (event.HasAnyModifiers() && !event.ShiftDown()) {
    event.Skip();
    return;
  }
  // Key-down events report letters as upper case whatever the Shift state, so this range covers
  // them. A letter the control object does not use goes on to wx.
  if (taste >= 'A' && taste <= 'Z' && m_steuerung.Taste(taste)) return;
  event.Skip();
}

bool CZenthorView::OnSchliessen(int code) {
  // Takes the same path as the close message of a page, with 1 as the result. The view does not
  // object to closing: the answer is true in every case.
  m_steuerung.DialogSchliesst(1, code);
  return true;
}

void CZenthorView::OnBefehl(wxCommandEvent& event) {
  const int befehl = ProgramCommandId(event.GetId());
  if (IstModulBefehl(befehl)) {
    // Checked again here because posted commands do not pass through the menu's enabling. A
    // command unknown to the control object counts as disabled.
    if (m_steuerung.IstAktiv(befehl).value_or(false)) m_steuerung.OeffneModul(befehl);
    return;
  }
  switch (befehl) {
    case ID_SAUGER:
    case ID_OBERFLAECHENTEMPERATUR:
      if (m_steuerung.IstAktiv(befehl).value_or(false)) m_steuerung.OeffneModulDialog(befehl);
      return;
    case ID_INFO_AUTOMATIK: m_steuerung.SchalteInfoAutomatik(); return;
    case ID_INFO:
      if (m_doc.GetBerechnet() != 0 && !m_strMassnahmen.empty()) OnInfo();
      return;
    case ID_MASSNAHMEN: OnShowMassnahmen(); return;
    default: Drucke(befehl); return;
  }
}

void CZenthorView::OnUpdateBefehl(wxUpdateUIEvent& event) {
  const int befehl = ProgramCommandId(event.GetId());
  if (befehl == ID_INFO || befehl == ID_MASSNAHMEN) {
    // The measures open pages that another part of the program registers; without it they stay off.
    const bool text = m_doc.GetBerechnet() != 0 && !m_strMassnahmen.empty();
    event.Enable(text && (befehl == ID_INFO || static_cast<bool>(GetAnsichtsDienste().zeigeMassnahmen)));
    return;
  }
  const auto aktiv = m_steuerung.IstAktiv(befehl);
  // No answer means that the control object has no rule for the command; skipping lets a handler
  // further up decide.
  if (!aktiv) {
    event.Skip();
    return;
  }
  event.Enable(*aktiv);
  if (befehl == ID_INFO_AUTOMATIK) event.Check(m_steuerung.InfoAutomatik());
}

void CZenthorView::OnSkizzeAuswahl(wxCommandEvent&) {
  if (m_pSkizzenleiste == nullptr) return;
  // The choice is stored in the document and so applies to all its views. Each of them reads it
  // back in FuelleSkizzenleiste during the update that follows.
  m_doc.m_nAuswahlAnsicht = m_pSkizzenleiste->GetAuswahl();
  for (CZenthorView* v : Ansichten())
    if (&v->m_doc == &m_doc) v->AktualisiereFenster(kHintNeuZeichnen);
}

// OnBefehl sends every command here that it does not handle itself; one without a case prints
// nothing and answers 0.
int CZenthorView::Drucke(int befehl) {
  CZntPrint druck(static_cast<wxWindow*>(this));
  switch (befehl) {
    case ID_DRUCKEN_EXPORT: return druck.Print(CZntPrint::MODUS_OPTIONEN, m_doc, "", "", "");
    case ID_SEITENANSICHT: return druck.Print(CZntPrint::MODUS_VORSCHAU, m_doc, "", "", "");
    case ID_DRUCKEN: return druck.Print(CZntPrint::MODUS_STANDARDDRUCKER, m_doc, "", "", "");
    case ID_DRUCKER1: return druck.Print(CZntPrint::MODUS_DRUCKER1, m_doc, "", "", "");
    case ID_DRUCKER2: return druck.Print(CZntPrint::MODUS_DRUCKER2, m_doc, "", "", "");
    case qkid::ID_FILE_PRINT_DIRECT:
      // A document the shell prints is calculated first, synchronously.
      if (m_doc.GetBerechnet() == 0) m_doc.OnBerechnung();
      return druck.Print(CZntPrint::MODUS_STANDARDDRUCKER, m_doc, "", "", "");
    default: return 0;
  }
}
