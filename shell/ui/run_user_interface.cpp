#include "shell/ui/run_user_interface.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/checkbox.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/richmsgdlg.h>
#include <wx/utils.h>

#include <memory>
#include <utility>

#include "app/application.h"
#include "calc/module.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/dlg_opti_querschnitt.h"
#include "platform/profile/profile.h"
#include "shell/ui/main_view.h"
#include "shell/ui/status_window.h"
#include "uilib/command_ids.h"

namespace {

int g_nWarteCursor = 0;  // busy cursors this registration has begun and not yet ended

}  // namespace

class CBerechnungsOberflaecheGui::CLaufSperre : public wxEventFilter {
 public:
  explicit CLaufSperre(const CZenthorApp& app) : m_app(app) { wxEvtHandler::AddFilter(this); }
  ~CLaufSperre() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& e) override {
    if (e.GetEventType() != wxEVT_MENU || !m_app.LaeuftEineRechnung()) return Event_Skip;
    const int befehl = ProgramCommandId(e.GetId());
    return befehl == qkcmd::ID_BERECHNEN || befehl == qkcmd::ID_OPTIMIEREN ? Event_Ignore : Event_Skip;
  }

 private:
  const CZenthorApp& m_app;
};

void CBerechnungsOberflaecheGui::PumpeEreignisse() {
  wxEventLoopBase* schleife = wxEventLoopBase::GetActive();
  std::unique_ptr<wxEventLoopBase> eigene;
  std::unique_ptr<wxEventLoopActivator> aktiv;
  if (schleife == nullptr) {
    // Without a running loop (a run started before the main loop, or a test) a loop of our own
    // dispatches what is waiting.
    eigene.reset(wxTheApp != nullptr ? wxTheApp->GetTraits()->CreateEventLoop() : nullptr);
    if (!eigene) return;
    aktiv = std::make_unique<wxEventLoopActivator>(eigene.get());
    schleife = eigene.get();
  }
  const CDlgBStatusMF* fenster = GetAktivesStatusFenster();
  if (fenster != nullptr && fenster->IstWartend() && !schleife->Pending()) schleife->DispatchTimeout(50);
  while (schleife->Pending()) schleife->Dispatch();
  if (wxTheApp != nullptr) wxTheApp->ProcessPendingEvents();
}

CBerechnungsOberflaecheGui::CBerechnungsOberflaecheGui(std::function<wxWindow*()> hauptfenster,
                                                       const CZenthorApp& app) {
  // The main window is asked for at each use: it is made after the calculation windows register.
  auto haupt = [hauptfenster = std::move(hauptfenster)]() -> wxWindow* {
    return hauptfenster ? hauptfenster() : nullptr;
  };
  CBerechnungsOberflaeche o;
  o.erzeugeStatusFenster = [haupt](int dialog, CZenthorDoc& doc) -> std::unique_ptr<CBerechnungsStatus> {
    CZenthorView* ansicht = CZenthorView::AnsichtVon(&doc);
    wxWindow* rahmen = haupt();
    wxWindow* eltern = rahmen != nullptr ? rahmen : ansicht;
    return std::make_unique<CStatusFensterAnbindung>(dialog, doc, ansicht, eltern);
  };
  o.postBefehl = [](CZenthorDoc& doc, int befehl) {
    if (CZenthorView* ansicht = CZenthorView::AnsichtVon(&doc)) ansicht->PosteBefehl(befehl);
  };
  o.aktualisiereAnsichten = [](CZenthorDoc& doc, int hint) {
    // Drawn at once: the run goes on only after its windows show the state.
    for (CZenthorView* ansicht : CZenthorView::AlleAnsichten())
      if (&ansicht->GetDocument() == &doc) {
        ansicht->AktualisiereFenster(hint);
        ansicht->ZeichneSofort();
      }
  };
  o.schliesseEingabeSeite = [](CZenthorDoc& doc) {
    // The page open in the document's master dialog takes its data over and closes.
    if (CZenthorView* ansicht = CZenthorView::AnsichtVon(&doc)) ansicht->Steuerung().DialogSchliesst(1, -1);
  };
  o.zeigeInfo = [haupt](const std::string& titel, const std::string& text, const std::string& abschnitt,
                        const std::string& schluessel) {
    wxRichMessageDialog dlg(haupt(), wxString::FromUTF8(text), wxString::FromUTF8(titel), wxOK | wxICON_INFORMATION);
    dlg.ShowCheckBox("Diese Meldung nicht mehr anzeigen");
    dlg.ShowModal();
    if (dlg.IsCheckBoxChecked()) plat::WriteProfileInt(abschnitt, schluessel, 1);
  };
  // The start of a cross-section series is chosen in its dialog; cancelled, the series stops.
  o.waehleQuerschnitt = StartQuerschnittWahl(haupt);
  o.warteCursor = [](bool an) {
    if (an) {
      ++g_nWarteCursor;
      wxBeginBusyCursor();
    } else if (g_nWarteCursor > 0) {
      --g_nWarteCursor;
      wxEndBusyCursor();
    }
  };
  m_vorher = SetBerechnungsOberflaeche(std::move(o));
  m_pumpeVorher = CModul::SetNachrichtenPumpe(&CBerechnungsOberflaecheGui::PumpeEreignisse);
  m_pSperre = std::make_unique<CLaufSperre>(app);
}

CBerechnungsOberflaecheGui::~CBerechnungsOberflaecheGui() {
  m_pSperre.reset();
  CModul::SetNachrichtenPumpe(std::move(m_pumpeVorher));
  SetBerechnungsOberflaeche(std::move(m_vorher));
  while (g_nWarteCursor > 0) {
    --g_nWarteCursor;
    wxEndBusyCursor();
  }
}
