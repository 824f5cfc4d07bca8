/*
 * Implements three dialogs, for the presets, an element's internal values and the report forms,
 * and a hook that lets the report layer open the form designer. Each dialog builds itself from a
 * template and stops its constructor early when that template did not load. The presets dialog
 * edits a copy that moves between m_Werte and the bound control values, and its caller takes it
 * back only after wxID_OK. The designer dialog owns its FormDesigner, changes the form in memory
 * and writes it only through Save. All page geometry passes through MmProPixel, so drawing, hit
 * tests and dragging share one scale.
 */
#include "shell/ui/shell_dialogs.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "foundation/ui_hooks.h"
#include "platform/text/text.h"
#include "uilib/folder_browse.h"
#include "uilib/rich_text_bridge.h"

namespace rep = plat::report;

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

}  // namespace

// --- presets -------------------------------------------------------------------------------------------

namespace {
// Ties a check box id to the preset it edits; the member pointer lets Hole and Zeige handle the
// flags in one loop.
struct Haken {
  int id;
  int CVoreinstellungsWerte::*wert;
};
// Row i belongs to m_Haken[i], so the number of rows must not exceed the size of that array
// (nine).
constexpr Haken kHaken[] = {{1459, &CVoreinstellungsWerte::gaskonstante},
                            {1721, &CVoreinstellungsWerte::schichten},
                            {1482, &CVoreinstellungsWerte::hose},
                            {1455, &CVoreinstellungsWerte::kondensat},
                            {1715, &CVoreinstellungsWerte::stroemSicherung},
                            {1554, &CVoreinstellungsWerte::din18160},
                            {1556, &CVoreinstellungsWerte::pwuModus},
                            {1557, &CVoreinstellungsWerte::rsVariante},
                            {1558, &CVoreinstellungsWerte::en13384a3}};
}  // namespace

namespace {
void InitFlag(CWShort& wert, int id) {
  wert.Init(static_cast<std::uint16_t>(id), 0, 0, 0, CWerte::EING_INT, 0, 0, 0, 0, 0, 0, 0);
}
}  // namespace

CDlgVoreinstellung::CDlgVoreinstellung(wxWindow* parent, const CVoreinstellungsWerte& werte)
    : CQuarnXrcDialog(295, parent, 0, 88), m_Werte(werte) {
  if (!Geladen()) return;
  // 1456 names a group the template does not have; registering it does nothing.
  for (int id : {1310, 1311, 1312, 1454, 1480, 1456, 1458, 1313}) AddHighlightId(id);
  // These two hold a choice number rather than a yes/no flag: Zeige limits the first to 0 or 1 and
  // the second to 0 to 2.
  InitFlag(m_Berechnungsart, 1330);
  InitFlag(m_Grenzen, 1332);
  AddWert(&m_Berechnungsart);
  AddWert(&m_Grenzen);
  for (std::size_t i = 0; i < std::size(kHaken); ++i) {
    InitFlag(m_Haken[i], kHaken[i].id);
    AddWert(&m_Haken[i]);
  }
  // Must come before Zeige, which reads m_Sperren to enable or disable the controls.
  m_Sperren = StarteVoreinstellungen(m_Werte);
  // Both buttons of the calculation type run the same handler, because a switch in either
  // direction can change which controls are usable.
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnGrenzen(); }, 1330);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnGrenzen(); }, 1331);
  Knopf(1436, &CDlgVoreinstellung::OnDatenpfad);
  m_Ordnerwahl = [this](std::string& pfad) { return CFolderBrowse::Browse(this, DatenpfadAufforderung(), pfad); };
  Zeige();
  Fit();
}

// UpdateData(1) has to come first: it brings the controls' state into the bound values, which
// would otherwise still hold what the last Zeige put there.
void CDlgVoreinstellung::Hole() {
  UpdateData(1);
  m_Werte.berechnungsart = m_Berechnungsart.m_nWert;
  m_Werte.grenzen = m_Grenzen.m_nWert;
  for (std::size_t i = 0; i < std::size(kHaken); ++i) m_Werte.*kHaken[i].wert = m_Haken[i].m_nWert;
}

// Brings stored values into the range the controls can show: a limit level of 5 becomes 2, one of
// -1 becomes 0, and a flag of 7 becomes 1. m_Werte keeps the old numbers until the next Hole
// writes the adjusted ones back.
void CDlgVoreinstellung::Zeige() {
  m_Berechnungsart.m_nWert = m_Werte.berechnungsart == 1 ? 1 : 0;
  m_Grenzen.m_nWert = std::clamp(m_Werte.grenzen, 0, 2);
  for (std::size_t i = 0; i < std::size(kHaken); ++i) m_Haken[i].m_nWert = m_Werte.*kHaken[i].wert != 0 ? 1 : 0;
  UpdateData(0);
  auto aktiv = [this](int id, bool an) {
    if (wxWindow* w = FindWindow(id)) w->Enable(an);
  };
  // The m_Sperren members go straight to Enable, so true means the control is usable.
  aktiv(1330, m_Sperren.berechnungsartKeine);
  aktiv(1558, m_Sperren.en13384a3);
  for (int id : {1311, 1332, 1333, 1334}) aktiv(id, m_Sperren.grenzen);
  aktiv(1455, m_Sperren.kondensat);
  aktiv(1459, m_Sperren.gaskonstante);
}

// Hole runs first so that Zeige, which rewrites every bound control, does not discard what the
// user has changed since the last display.
void CDlgVoreinstellung::OnGrenzen() {
  Hole();
  ReagiereAufBerechnungsart(m_Werte, m_Sperren);
  Zeige();
}

// The chosen path is handed over at once; it is not part of m_Werte and does not wait for
// SaveAndEnd. A cancelled selection changes nothing.
void CDlgVoreinstellung::OnDatenpfad() {
  std::string pfad;
  if (m_Ordnerwahl && m_Ordnerwahl(pfad)) UebernimmDatenpfad(pfad);
}

// The values must be collected before the dialog ends, since the caller reads Werte() as soon as
// ShowModal returns.
void CDlgVoreinstellung::SaveAndEnd() {
  Hole();
  Beende(wxID_OK);
}

// The callback answers false on any result but wxID_OK and then leaves w untouched; otherwise the
// dialog's copy replaces it.
bool VoreinstellungenDialog(CZenthorApp& app, wxWindow* parent) {
  return VoreinstellungenBefehl(app, [parent](CVoreinstellungsWerte& w) {
    CDlgVoreinstellung dlg(parent, w);
    if (dlg.ShowModal() != wxID_OK) return false;
    w = dlg.Werte();
    return true;
  });
}

// --- internal values -----------------------------------------------------------------------------------

CDlgInternaRTF::CDlgInternaRTF(wxWindow* parent, CInternaInhalt inhalt)
    : CXrcDialog(parent, "519"), m_Inhalt(std::move(inhalt)) {
  if (!Geladen()) return;
  ZeigeRtf(*Editor(), m_Inhalt.rtf);
  // The table's cells are separated by tabs: fixed stops (tenths of a millimetre) keep its columns
  // under each other, a wide first one for the value names.
  wxRichTextAttr spalten;
  wxArrayInt stopps;
  // Gives seven stops, 650, 880 and so on up to 2030, which is 65 mm for the first column and 23
  // mm for each further one.
  for (int stopp = 650; stopp <= 650 + 6 * 230; stopp += 230) stopps.Add(stopp);
  spalten.SetTabs(stopps);
  // Needs the text already loaded, because the range ends at its last position. Only paragraph
  // attributes are set, so the character formatting of the RTF stays.
  Editor()->SetStyleEx(wxRichTextRange(0, Editor()->GetLastPosition()), spalten, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
  Editor()->SetSelection(0, 0);
  Editor()->ShowPosition(0);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnKopieren(); }, 1720);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_OK); }, wxID_OK);
  Fit();
}

wxRichTextCtrl* CDlgInternaRTF::Editor() const { return dynamic_cast<wxRichTextCtrl*>(FindWindow(1429)); }

bool CDlgInternaRTF::OnKopieren() {
  // Closes the clipboard again on every way out of the method.
  wxClipboardLocker sperre;
  if (!sperre) return false;
  // The composite owns the two objects added to it and the clipboard takes over the composite, so
  // nothing is deleted here. RTF is marked as the preferred format.
  auto* beide = new wxDataObjectComposite();
  auto* rtf = new wxCustomDataObject(wxDataFormat("text/rtf"));
  rtf->SetData(m_Inhalt.rtf.size(), m_Inhalt.rtf.data());
  beide->Add(rtf, true);
  beide->Add(new wxTextDataObject(W(m_Inhalt.text)));
  const bool ok = wxTheClipboard->SetData(beide);
  // Keeps the content available to other programs after this one has ended.
  wxTheClipboard->Flush();
  Editor()->SelectNone();
  return ok;
}

// --- designer ------------------------------------------------------------------------------------------

CDesignerDialog::CDesignerDialog(wxWindow* parent, std::unique_ptr<rep::FormDesigner> designer)
    : CXrcDialog(parent, "5520"), m_pDesigner(std::move(designer)) {
  if (!Geladen()) return;
  m_pSeite = FindWindow(5522);
  // wxAutoBufferedPaintDC requires this style; the paint handler clears the whole background
  // itself.
  m_pSeite->SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The position in the list serves as the object index in Waehle, so the labels must stay in the
  // designer's order.
  for (const auto& l : m_pDesigner->ObjectLabels()) Objekte()->Append(W(l));
  // "Default" stands for an object without a font name; a form font of that name is skipped so
  // that the entry appears once.
  if (auto* schrift = dynamic_cast<wxComboBox*>(FindWindow(5525))) {
    schrift->Append("Default");
    for (const auto& f : m_pDesigner->GetForm().fonts)
      if (f.name != "Default") schrift->Append(W(f.name));
  }
  if (auto* namen = dynamic_cast<wxListBox*>(FindWindow(5526))) {
    for (const auto& zeile : m_pDesigner->DefinitionLabels()) namen->Append(W(zeile));
  }
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent& ev) { Waehle(ev.GetSelection()); }, 5521);
  Knopf(5527, &CDesignerDialog::OnUebernehmen);
  Knopf(wxID_OK, &CDesignerDialog::OnOK);
  m_pSeite->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_pSeite);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Pixels per millimetre: at 0.5 mm per pixel s is 2, and an object at 10 mm is drawn at pixel
    // 20.
    const double s = 1.0 / MmProPixel();
    const auto& form = m_pDesigner->GetForm();
    for (int i = 0; i < m_pDesigner->ObjectCount(); ++i) {
      const auto& o = form.objects[static_cast<std::size_t>(i)];
      dc.SetPen(wxPen(i == m_nObjekt ? *wxRED : *wxBLUE, i == m_nObjekt ? 2 : 1));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      const int x = static_cast<int>(o.rect.x * s), y = static_cast<int>(o.rect.y * s);
      const int w = static_cast<int>(o.rect.width * s), h = static_cast<int>(o.rect.height * s);
      if (o.kind == rep::ObjectKind::Line) {
        dc.DrawLine(x, y, x + w, y + h);
      } else {
        // At least one pixel each way, so that an object without extent stays visible.
        dc.DrawRectangle(x, y, std::max(w, 1), std::max(h, 1));
        dc.SetFont(wxFontInfo(7));
        dc.DrawText(W(o.name), x + 2, y + 1);
      }
    }
  });
  // Dragging an object moves it; dragging its edge or corner resizes it.
  auto start = std::make_shared<wxPoint>(-1, -1);
  // The handlers outlive the constructor and therefore share the start point through a shared_ptr;
  // (-1, -1) means no press is pending. The hit tolerance is two pixels, converted to millimetres.
  m_pSeite->Bind(wxEVT_LEFT_DOWN, [this, start](wxMouseEvent& ev) {
    const double mm = MmProPixel();
    const int hit = m_pDesigner->HitTest(ev.GetX() * mm, ev.GetY() * mm, 2 * mm);
    if (hit >= 0) Waehle(hit);
    *start = ev.GetPosition();
  });
  m_pSeite->Bind(wxEVT_LEFT_UP, [this, start](wxMouseEvent& ev) {
    // A release where the button went down is a plain click and moves nothing.
    if (start->x >= 0 && ev.GetPosition() != *start) Ziehe(*start, ev.GetPosition());
    *start = wxPoint(-1, -1);
  });
  Fit();
}

wxListBox* CDesignerDialog::Objekte() const { return dynamic_cast<wxListBox*>(FindWindow(5521)); }

double CDesignerDialog::MmProPixel() const {
  const wxSize groesse = m_pSeite ? m_pSeite->GetClientSize() : wxSize(1, 1);
  const auto& page = m_pDesigner->GetForm().page;
  const double mm = std::max(page.widthMm / std::max(groesse.x, 1), page.heightMm / std::max(groesse.y, 1));
  return mm > 0 ? mm : 1.0;
}

// SetSelection sends no list event, so this does not call itself again.
void CDesignerDialog::Waehle(int index) {
  m_nObjekt = index;
  Objekte()->SetSelection(index);
  ZeigeObjekt();
  m_pSeite->Refresh();
}

void CDesignerDialog::ZeigeObjekt() {
  if (m_nObjekt < 0) return;
  const auto& o = m_pDesigner->Object(m_nObjekt);
  std::string text;
  for (const auto& l : o.lines) text += (text.empty() ? "" : "\n") + l;
  SetText(5523, text);
  SetText(5524, o.condition);
  SetText(5525, o.font.empty() ? "Default" : o.font);
}

// Works once per gesture, on release: the grip comes from the start point, the change from the
// whole distance, so 10 pixels at 0.5 mm give 5 mm.
void CDesignerDialog::Ziehe(wxPoint von, wxPoint nach) {
  if (m_nObjekt < 0) return;
  const double mm = MmProPixel();
  const auto griff = m_pDesigner->GripAt(m_nObjekt, von.x * mm, von.y * mm, 2 * mm);
  m_pDesigner->Resize(m_nObjekt, griff, (nach.x - von.x) * mm, (nach.y - von.y) * mm);
  m_pSeite->Refresh();
}

// Text and font apply to text objects only, the condition to every kind. A refused text or font
// ends the method before the condition is set; steps accepted earlier remain in the designer.
void CDesignerDialog::OnUebernehmen() {
  if (m_nObjekt < 0) return;
  std::string fehler;
  const auto& o = m_pDesigner->Object(m_nObjekt);
  if (o.kind == rep::ObjectKind::Text) {
    std::vector<std::string> zeilen;
    std::string text = Text(5523);
    // Reverses the joining in ZeigeObjekt and keeps empty lines: "a\n\nb" gives "a", "" and "b".
    // An empty field gives one empty line.
    for (std::size_t a = 0;;) {
      const std::size_t e = text.find('\n', a);
      zeilen.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
      if (e == std::string::npos) break;
      a = e + 1;
    }
    if (!m_pDesigner->SetText(m_nObjekt, zeilen, &fehler)) {
      QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    const std::string schrift = Text(5525);
    if (!m_pDesigner->SetObjectFont(m_nObjekt, schrift == "Default" ? std::string() : schrift)) {
      QMessageBox("Die Schrift \"" + schrift + "\" ist im Formular nicht festgelegt.", {}, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  if (!m_pDesigner->SetCondition(m_nObjekt, Text(5524), &fehler)) QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
  m_pSeite->Refresh();
}

// A failed save leaves the dialog open, so the edits are kept and can be saved again.
void CDesignerDialog::OnOK() {
  std::string fehler;
  if (!m_pDesigner->Save(&fehler)) {
    QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  Beende(wxID_OK);
}

// The previous hooks are read before this object replaces them. Hooks that are nested must be
// destroyed in reverse order, or the destructor restores the wrong ones.
CDesignerHook::CDesignerHook(rep::UiHooks* weiter) : m_pWeiter(weiter), m_pVorher(rep::GetUiHooks()) {
  rep::SetUiHooks(this);
}

CDesignerHook::~CDesignerHook() { rep::SetUiHooks(m_pVorher); }

// Without a next hook the request stays unchanged and counts as confirmed, whereas ShowPreview
// then reports that there is no user interface.
int CDesignerHook::PrintOptionsDialog(rep::PrintOptionsRequest& request) {
  return m_pWeiter ? m_pWeiter->PrintOptionsDialog(request) : rep::kOk;
}

int CDesignerHook::ShowPreview(const rep::PreviewRequest& request) {
  return m_pWeiter ? m_pWeiter->ShowPreview(request) : rep::kErrNoUserInterface;
}

int CDesignerHook::Designer(const rep::DesignerRequest& request) {
  std::unique_ptr<rep::FormDesigner> designer;
  try {
    designer = std::make_unique<rep::FormDesigner>(request.formPath);
  } catch (const rep::FormError& e) {
    QMessageBox(e.what(), {}, MB_OK | MB_ICONEXCLAMATION);
    return rep::kErrForm;
  }
  // Must precede the dialog, whose constructor fills its list from these definitions.
  designer->SetDefinitions(request.variables, request.fields);
  CDesignerDialog dlg(static_cast<wxWindow*>(request.owner), std::move(designer));
  if (!request.title.empty()) dlg.SetTitle(W(request.title));
  // Leaving the designer without saving is no failure: the form stays as it was.
  dlg.ShowModal();
  return rep::kOk;
}
