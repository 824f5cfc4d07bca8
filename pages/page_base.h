// The base of every input page: a panel that the master dialog hosts in its page frame (or a tab
// control hosts as a sub-page), bound to one working copy of a module through the field engine
// that the dialog base and the property pages share (CQUARNFelder).
//
// What the page adds to the field engine: the heading text and colours by module key, the page
// keyboard (Ctrl+Tab and Ctrl+Shift+Tab through the tab pages, Ctrl+Enter to the next module, F6
// swallowed), the steering at the page's ends (Tab from the last field asks the master for the
// next page, Shift+Tab from the first for the previous one), the close protocol towards its owner
// and a few operations that many pages share.
//
// The steering is decided on the Tab key itself rather than by an invisible focus catcher: a
// page changes only on a keystroke in one of its own fields, never because a focus was handed
// on. A page without an enabled field keeps the focus on itself.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pages/page_heading.h"
#include "uilib/quarn_dialog.h"

class CQUARNBase;
class CZenthorDoc;
class CModul;
class CNavigate;
class wxBookCtrlBase;
class wxDC;
class wxTreeCtrl;
class wxTreeItemId;

// What Tab or Shift+Tab in a field of a page leads to.
enum class CSteuerZiel {
  Feld,           // the next or previous field of the page (the toolkit moves the focus)
  NaechsteSeite,  // the master shows the next page
  VorigeSeite,    // the master shows the previous page
  HalterWeiter,   // a sub-page: the focus moves to the holder's next control
  HalterZurueck,  // a sub-page: the focus moves to the holder's previous control
  Bleiben,        // no field: the focus stays on the page
};

// The rule of the steering: `felder` enabled fields, the focus on field `index` (-1 when on none),
// backwards with Shift; `gehostet` for a page in the master, else a sub-page in a tab control.
CSteuerZiel BestimmeSteuerZiel(int felder, int index, bool rueckwaerts, bool gehostet);

class CZntDialog : public wxPanel {
 public:
  CZntDialog(int templateId, CQUARNBase* data, int helpId = 0);
  ~CZntDialog() override;
  CZntDialog(const CZntDialog&) = delete;
  CZntDialog& operator=(const CZntDialog&) = delete;

  // Creates the page in `parent` from its template and sets the heading by `modulKey` (empty:
  // the data object's profile section). False when the template is missing; the page then has
  // no window. Nothing throws once the window exists.
  bool Create(wxWindow* parent, const std::string& modulKey, const CZenthorDoc* doc = nullptr,
              const CModul* modul = nullptr);

  // The store (1) or show (0) pass over the bound values.
  virtual int UpdateData(int store);
  // Accept: the fields are stored, then the owner gets the close message with the result code
  // (without an owner the page only stores).
  virtual void SaveAndEnd();
  // Cancel: the owner gets WM_USER+18 with 2 and the page; nothing is stored.
  virtual void OnCancel();
  // Accepts with the owner cleared for the call, so that no close message goes out.
  int SaveAndEndOhneView();
  // Runs the check over the values; the page itself gets the focus when they pass, else the first
  // faulty field has it. Answers the window that had the focus before.
  wxWindow* FocusPage();
  int CheckInputs();

  // Hooks of derived pages.
  virtual void Uebernehmen() {}
  virtual void ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) {}
  virtual void OnSeitenWechsel(int reiter) {}
  virtual void OnPartnerMeldung(int code, wxWindow* absender) {}

  // Empties combo box `id` and adds the string-table texts from `erster` to `letzter` (downwards
  // when `erster` is above `letzter`).
  void FillComboStrings(int id, unsigned erster, unsigned letzter);
  // Moves control `id` onto the place of `platzhalter` and hides the placeholder.
  void ReplaceControl(int platzhalter, int id);
  // The sub-page that tab `index` of the page's tab control (1603) shows; the page owns it.
  void SetTabItemParam(int index, CZntDialog* unterseite);
  CZntDialog* TabItemParam(int index) const;

  // Draws picture `bildNr` of the picture table into the client area of control `id`; `dc`
  // paints that control. Nothing when the control, the table or the picture is missing.
  void DrawBild(wxDC& dc, int id, long bildNr);
  // Control `id` shows the picture that `nummer` names (0: none) whenever it paints; a change of
  // the number shows after the control's Refresh.
  void BindeBild(int id, std::function<long()> nummer);
  // The picture that control `id` showed at its last paint (0: none, also when it was missing).
  long GezeigtesBild(int id) const;

  // The navigator node (of `doc`) whose schematic the page shows over control 1067 through
  // `macher` (the window library's schematic control), unless [Global] "Navigate" is 0; set
  // before Create.
  using NavigatorMacher = std::function<wxWindow*(CNavigate* knoten, CZenthorDoc& doc, wxWindow& fenster, int platz)>;
  void SetNavigator(CNavigate* knoten, CZenthorDoc* doc, NavigatorMacher macher) {
    m_pNavigatorKnoten = knoten;
    m_pNavigatorDoc = doc;
    m_NavigatorMacher = std::move(macher);
  }
  wxWindow* NavigatorBild() const { return m_pNavigatorBild; }

  // The enabled, visible fields that take the focus by Tab, in tab order.
  std::vector<wxWindow*> EingabeFelder() const;

  int TemplateId() const { return m_nTemplateId; }
  int HelpId() const { return m_nHelpId; }
  const CSeitenUeberschrift& Ueberschrift() const { return m_Ueberschrift; }
  CQUARNFelder& Felder() { return m_Felder; }
  CQUARNBase* Daten() const { return m_Felder.m_pData; }
  // The document the page was created for (null when Create was given none).
  const CZenthorDoc* Dokument() const { return m_pDoc; }
  // The window that receives the page's close message and its requests (the master dialog).
  void SetOwner(wxWindow* owner) { m_pOwner = owner; }
  wxWindow* Owner() const { return m_pOwner; }
  int ResultCode() const { return m_Felder.m_nResultCode; }
  void SetResultCode(int code) { m_Felder.m_nResultCode = code; }

 protected:
  // Runs once at the end of Create, when the window and the heading exist.
  virtual void OnInitDialog() {}
  // The module key of the heading when Create is given none; empty: the data object's section.
  virtual std::string UeberschriftSchluessel() const { return {}; }
  // A page made in code (a placeholder) has no template: it gets an empty window instead.
  bool m_bOhneVorlage = false;
  // Layout scaling on narrow screens is not wanted by this page.
  bool m_bNichtSkalieren = false;

 private:
  void OnCharHook(wxKeyEvent& e);
  void Steuere(bool rueckwaerts);
  bool UpVerlaesstSeite() const;
  void OnReiter(int befehl);
  void OnReiterWechsel(int neu);
  wxBookCtrlBase* Reiter() const;
  void SkaliereSchrift();

  int m_nTemplateId;
  int m_nHelpId;
  CQUARNFelder m_Felder;
  CSeitenUeberschrift m_Ueberschrift;
  wxWindow* m_pOwner = nullptr;
  const CZenthorDoc* m_pDoc = nullptr;
  void ErzeugeNavigatorBild();

  CNavigate* m_pNavigatorKnoten = nullptr;
  CZenthorDoc* m_pNavigatorDoc = nullptr;
  NavigatorMacher m_NavigatorMacher;
  wxWindow* m_pNavigatorBild = nullptr;    // a child window of the page
  std::map<int, long> m_GezeigteBilder;    // by control id
  std::vector<CZntDialog*> m_Unterseiten;  // by tab index; owned as child windows of the tab control
  int m_nReiter = -1;                      // the selected tab, -1 until the first change
};
