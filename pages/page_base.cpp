#include "pages/page_base.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/ctrlsub.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <exception>

#include "foundation/quarn_base.h"
#include "foundation/strings.h"
#include "pages/page_messages.h"
#include "pages/page_tooltips.h"
#include "pages/pointer_warp.h"
#include "uilib/resources.h"
#include "uilib/window_message.h"

using namespace seiten;

CSteuerZiel BestimmeSteuerZiel(int felder, int index, bool rueckwaerts, bool gehostet) {
  if (felder <= 0) return CSteuerZiel::Bleiben;
  const bool amEnde = rueckwaerts ? index == 0 : index == felder - 1;
  if (index >= 0 && !amEnde) return CSteuerZiel::Feld;
  // At the page's end, or on a one-field page whichever way: the page hands the key on.
  if (index < 0) return CSteuerZiel::Bleiben;
  if (gehostet) return rueckwaerts ? CSteuerZiel::VorigeSeite : CSteuerZiel::NaechsteSeite;
  return rueckwaerts ? CSteuerZiel::HalterZurueck : CSteuerZiel::HalterWeiter;
}

CZntDialog::CZntDialog(int templateId, CQUARNBase* data, int helpId)
    : m_nTemplateId(templateId), m_nHelpId(helpId), m_Felder(*this, data, 0) {
  m_Felder.AddHighlightId(1606);
}

// The fields go before the field engine they report to (see CQUARNDialog's destructor).
CZntDialog::~CZntDialog() { DestroyChildren(); }

bool CZntDialog::Create(wxWindow* parent, const std::string& modulKey, const CZenthorDoc* doc, const CModul* modul) {
  m_pDoc = doc;
  LadeRessourcen();
  const bool geladen = m_bOhneVorlage
                           ? wxPanel::Create(parent, wxID_ANY)
                           : wxXmlResource::Get()->LoadPanel(this, parent, wxString::Format("%d", m_nTemplateId));
  if (!geladen) return false;
  m_Felder.SetRueckrufe({[this] { SaveAndEnd(); }, [](CWerte*) {}, [this](int store) { return UpdateData(store); }});
  m_Felder.BindeNachrichten();
  Bind(wxEVT_CHAR_HOOK, &CZntDialog::OnCharHook, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAndEnd(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  BindeNachricht(*this, WM_PARTNER, [this](std::uintptr_t code, std::intptr_t absender) -> std::intptr_t {
    OnPartnerMeldung(static_cast<int>(code), reinterpret_cast<wxWindow*>(absender));
    return 1;
  });
  // The page's own window answers for its steering (the Tab key is caught on the page itself).
  BindeNachricht(*this, WM_STEUERUNG, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
    return reinterpret_cast<std::intptr_t>(static_cast<wxWindow*>(this));
  });
  if (wxBookCtrlBase* reiter = Reiter())
    reiter->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
      if (e.GetEventObject() == Reiter()) OnReiterWechsel(e.GetSelection());
      e.Skip();
    });
  // The window exists: a heading that cannot be made leaves the defaults rather than a page
  // half made.
  try {
    std::string key = modulKey.empty() ? UeberschriftSchluessel() : modulKey;
    if (key.empty() && Daten() != nullptr) key = Daten()->fnGetTopic();
    if (Daten() != nullptr || !key.empty()) m_Ueberschrift = BestimmeUeberschrift(key, doc, modul);
  } catch (const std::exception&) {
    m_Ueberschrift = CSeitenUeberschrift{};
  }
  if (!m_bNichtSkalieren) SkaliereSchrift();
  m_Felder.ErstellePrompt();
  ErzeugeNavigatorBild();
  SetzeSeitenTipps(*this, m_pNavigatorBild);
  OnInitDialog();
  UpdateData(0);
  ZieheMausAufOK(*this);
  return true;
}

bool ZieheMausAufOK(wxWindow& fenster) {
#if defined(__WXGTK__) && defined(__UNIX__)
  if (wxGetDisplayInfo().type != wxDisplayX11) return false;
#else
  return false;
#endif
  wxWindow* ok = fenster.FindWindow(wxID_OK);
  if (ok == nullptr || !ok->IsShownOnScreen() || !fenster.GetScreenRect().Contains(wxGetMousePosition())) return false;
  const wxSize g = ok->GetSize();
  ok->WarpPointer(g.x / 2, g.y / 2);
  return true;
}

// Below a screen width of 1024 pixels the page font shrinks with the screen height; the sizers
// then lay the page out anew (there is no per-control move as with fixed layouts).
void CZntDialog::SkaliereSchrift() {
  const wxRect bildschirm = wxDisplay(wxDisplay::GetFromWindow(GetParent()) == wxNOT_FOUND
                                          ? 0u
                                          : static_cast<unsigned>(wxDisplay::GetFromWindow(GetParent())))
                                .GetGeometry();
  if (bildschirm.width >= 1024 || bildschirm.height <= 0) return;
  wxFont schrift = GetFont();
  const double punkte = schrift.GetFractionalPointSize() * bildschirm.height / 768.0;
  schrift.SetFractionalPointSize(punkte);
  SetFont(schrift);
  for (wxWindow* kind : GetChildren()) kind->SetFont(schrift);
  Layout();
}

int CZntDialog::UpdateData(int store) { return m_Felder.Austausch(store); }

int CZntDialog::CheckInputs() { return m_Felder.CheckInputs(); }

void CZntDialog::SaveAndEnd() {
  if (!UpdateData(1)) return;
  if (m_pOwner != nullptr)
    PosteNachricht(m_pOwner, RegistriereNachricht(QUARN_DLG_CLOSE_NACHRICHT),
                   static_cast<std::uintptr_t>(m_Felder.m_nResultCode), 0);
}

void CZntDialog::OnCancel() {
  if (m_pOwner != nullptr) PosteNachricht(m_pOwner, WM_SCHLIESSEN, 2, reinterpret_cast<std::intptr_t>(this));
}

int CZntDialog::SaveAndEndOhneView() {
  wxWindow* owner = m_pOwner;
  m_pOwner = nullptr;
  SaveAndEnd();
  m_pOwner = owner;
  return m_Felder.m_nResultCode;
}

wxWindow* CZntDialog::FocusPage() {
  wxWindow* vorher = FindFocus();
  if (CheckInputs() != 0) SetFocus();
  return vorher;
}

std::vector<wxWindow*> CZntDialog::EingabeFelder() const {
  std::vector<wxWindow*> felder;
  // Static boxes hold their fields as children: the walk goes into every container that does
  // not take the focus itself.
  std::function<void(const wxWindow&)> sammle = [&](const wxWindow& w) {
    for (wxWindow* kind : w.GetChildren()) {
      if (!kind->IsShown() || !kind->IsEnabled()) continue;
      if (dynamic_cast<wxBookCtrlBase*>(kind) != nullptr) {
        felder.push_back(kind);
        continue;
      }
      if (kind->CanAcceptFocusFromKeyboard() && dynamic_cast<wxStaticText*>(kind) == nullptr)
        felder.push_back(kind);
      else
        sammle(*kind);
    }
  };
  sammle(*this);
  return felder;
}

wxBookCtrlBase* CZntDialog::Reiter() const { return dynamic_cast<wxBookCtrlBase*>(FindWindow(IDC_REITER)); }

namespace {

// The letter that `&` marks in a label (0 for none; "&&" is a plain ampersand).
wxChar Mnemonik(const wxString& text) {
  for (std::size_t i = 0; i + 1 < text.length(); ++i)
    if (text[i] == '&') {
      if (text[i + 1] == '&') {
        ++i;
        continue;
      }
      return static_cast<wxChar>(wxToupper(text[i + 1]));
    }
  return 0;
}

// Whether a control of `fenster` (outside `ausser`) is marked with `buchstabe`; with `knopf` it
// must be an enabled, shown button, which is answered.
wxWindow* SucheMnemonik(wxWindow& fenster, wxChar buchstabe, const wxWindow* ausser, bool knopf) {
  for (wxWindow* kind : fenster.GetChildren()) {
    if (kind == ausser || !kind->IsShown()) continue;
    if (Mnemonik(kind->GetLabel()) == buchstabe && (!knopf || (dynamic_cast<wxButton*>(kind) && kind->IsEnabled())))
      return kind;
    if (wxWindow* w = SucheMnemonik(*kind, buchstabe, ausser, knopf)) return w;
  }
  return nullptr;
}

}  // namespace

void CZntDialog::OnCharHook(wxKeyEvent& e) {
  const int taste = e.GetKeyCode();
  if (taste == WXK_F6) return;  // the input switch of the fields is not a page key
  // Alt and a letter press the hosting dialog's button of that letter ("&Weiter"), also while a
  // field that searches its list by letters has the focus; a letter of the page's own labels
  // stays the page's.
  if (e.AltDown() && !e.ControlDown() && taste < 128 && wxIsalpha(taste)) {
    const wxChar buchstabe = static_cast<wxChar>(wxToupper(taste));
    wxWindow* oben = wxGetTopLevelParent(this);
    if (oben != nullptr && oben != this && SucheMnemonik(*this, buchstabe, nullptr, false) == nullptr)
      if (auto* knopf = dynamic_cast<wxButton*>(SucheMnemonik(*oben, buchstabe, this, true))) {
        wxCommandEvent klick(wxEVT_BUTTON, knopf->GetId());
        klick.SetEventObject(knopf);
        knopf->GetEventHandler()->ProcessEvent(klick);
        return;
      }
  }
  if (taste == WXK_TAB && e.ControlDown()) {
    OnReiter(e.ShiftDown() ? ID_VORIGER_REITER : ID_NAECHSTER_REITER);
    return;
  }
  if ((taste == WXK_RETURN || taste == WXK_NUMPAD_ENTER) && e.ControlDown()) {
    // Next module: the master hosts the page in its frame, so it is the parent of the parent.
    if (wxWindow* eltern = GetParent(); eltern != nullptr && eltern->GetParent() != nullptr)
      PosteNachricht(m_pOwner != nullptr ? m_pOwner : eltern->GetParent(), WM_NAECHSTES_MODUL, 0, 0);
    return;
  }
  if (taste == WXK_UP && !e.HasAnyModifiers() && UpVerlaesstSeite()) {
    Steuere(true);
    return;
  }
  if (taste == WXK_TAB && !e.AltDown()) {
    wxWindow* fokus = FindFocus();
    // Only a key typed in this page's own fields steers it; a sub-page steers itself.
    for (wxWindow* w = fokus; w != nullptr && w != this; w = w->GetParent())
      if (dynamic_cast<CZntDialog*>(w) != nullptr) {
        e.Skip();
        return;
      }
    Steuere(e.ShiftDown());
    return;
  }
  e.Skip();
}

// On a page with one field the Up key leaves it backwards, as Shift+Tab does; in a field of its
// own that uses the key (a list, a multi-line text) it stays the field's.
bool CZntDialog::UpVerlaesstSeite() const {
  const std::vector<wxWindow*> felder = EingabeFelder();
  wxWindow* fokus = FindFocus();
  if (felder.size() != 1 || fokus != felder.front()) return false;
  auto* text = dynamic_cast<wxTextCtrl*>(fokus);
  return text != nullptr && !text->IsMultiLine();
}

void CZntDialog::Steuere(bool rueckwaerts) {
  const std::vector<wxWindow*> felder = EingabeFelder();
  wxWindow* fokus = FindFocus();
  int index = -1;
  for (int i = 0; i < static_cast<int>(felder.size()); ++i)
    for (wxWindow* w = fokus; w != nullptr && w != this; w = w->GetParent())
      if (w == felder[static_cast<std::size_t>(i)]) index = i;
  const bool gehostet = dynamic_cast<wxBookCtrlBase*>(GetParent()) == nullptr;
  switch (BestimmeSteuerZiel(static_cast<int>(felder.size()), index, rueckwaerts, gehostet)) {
    case CSteuerZiel::Feld: felder[static_cast<std::size_t>(index + (rueckwaerts ? -1 : 1))]->SetFocus(); break;
    case CSteuerZiel::NaechsteSeite:
      if (m_pOwner != nullptr) PosteNachricht(m_pOwner, WM_NAECHSTE_SEITE, 0, reinterpret_cast<std::intptr_t>(this));
      break;
    case CSteuerZiel::VorigeSeite:
      if (m_pOwner != nullptr) PosteNachricht(m_pOwner, WM_VORIGE_SEITE, 0, reinterpret_cast<std::intptr_t>(this));
      break;
    case CSteuerZiel::HalterWeiter:
    case CSteuerZiel::HalterZurueck:
      // A sub-page: the focus leaves it for the holder's next or previous control.
      if (wxWindow* halter = GetParent())
        halter->Navigate(rueckwaerts ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
      break;
    case CSteuerZiel::Bleiben:
      if (felder.empty()) SetFocus();
      break;
  }
}

void CZntDialog::OnReiter(int befehl) {
  // A sub-page hands the command to the page that holds its tab control.
  if (auto* buch = dynamic_cast<wxBookCtrlBase*>(GetParent())) {
    if (auto* halter = dynamic_cast<CZntDialog*>(buch->GetParent())) halter->OnReiter(befehl);
    return;
  }
  wxBookCtrlBase* reiter = Reiter();
  if (reiter == nullptr || reiter->GetPageCount() == 0 || reiter->GetSelection() == wxNOT_FOUND) return;
  const int anzahl = static_cast<int>(reiter->GetPageCount());
  const int aktuell = reiter->GetSelection();
  // With the focus on a field of the page itself (not inside a sub-page) the walk starts over.
  bool aufSeite = false;
  if (wxWindow* fokus = FindFocus(); fokus != nullptr && IsDescendant(fokus)) {
    aufSeite = true;
    for (wxWindow* w = fokus; w != nullptr && w != this; w = w->GetParent())
      if (w == reiter) aufSeite = false;
  }
  int ziel = 0;
  if (befehl == ID_NAECHSTER_REITER)
    ziel = aufSeite ? 0 : aktuell + 1;
  else
    ziel = (aufSeite ? anzahl : aktuell) - 1;
  if (ziel < 0 || ziel >= anzahl) {
    FocusPage();
    return;
  }
  reiter->SetSelection(static_cast<std::size_t>(ziel));
  OnReiterWechsel(ziel);
}

void CZntDialog::OnReiterWechsel(int neu) {
  if (neu < 0) return;
  for (int i = 0; i < static_cast<int>(m_Unterseiten.size()); ++i) {
    CZntDialog* seite = m_Unterseiten[static_cast<std::size_t>(i)];
    if (seite != nullptr && i != neu) seite->UpdateData(1);
  }
  if (CZntDialog* seite = TabItemParam(neu)) seite->FocusPage();
  m_nReiter = neu;
  OnSeitenWechsel(neu);
}

void CZntDialog::FillComboStrings(int id, unsigned erster, unsigned letzter) {
  auto* box = dynamic_cast<wxItemContainer*>(FindWindow(id));
  if (box == nullptr) return;
  box->Clear();
  if (erster <= letzter)
    for (unsigned t = erster; t <= letzter; ++t) box->Append(wxString::FromUTF8(LoadString(t)));
  else
    for (unsigned t = erster; t + 1 > letzter; --t) box->Append(wxString::FromUTF8(LoadString(t)));
}

void CZntDialog::ReplaceControl(int platzhalter, int id) {
  wxWindow* ort = FindWindow(platzhalter);
  wxWindow* control = FindWindow(id);
  if (ort == nullptr || control == nullptr) return;
  control->SetSize(ort->GetRect());
  if (wxSizer* sizer = ort->GetContainingSizer()) {
    if (control->GetContainingSizer() != nullptr) control->GetContainingSizer()->Detach(control);
    sizer->Replace(ort, control);
  }
  ort->Hide();
  control->Show();
  Layout();
}

void CZntDialog::SetTabItemParam(int index, CZntDialog* unterseite) {
  if (index < 0) return;
  if (static_cast<std::size_t>(index) >= m_Unterseiten.size())
    m_Unterseiten.resize(static_cast<std::size_t>(index) + 1);
  m_Unterseiten[static_cast<std::size_t>(index)] = unterseite;
}

CZntDialog* CZntDialog::TabItemParam(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_Unterseiten.size()) return nullptr;
  return m_Unterseiten[static_cast<std::size_t>(index)];
}
