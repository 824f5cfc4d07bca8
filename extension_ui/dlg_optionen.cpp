/*
 * Builds the options sheet of a take-over from a table of page descriptions, shows it and hands
 * the chosen values back. The sheet works on its own copy of the values, and its pages share that
 * copy by reference. Button groups are tied directly to its fields, while edit fields and the
 * length list reach it only when a page's UpdateData stores. Waehlen creates the sheet, whose
 * constructor adds the pages that the option flags ask for, and RunModal then binds the controls
 * of each page before anything is shown. The sheet takes part only after RegistriereOptionenBlatt
 * has put it into the library object as the options chooser.
 */
#include "extension_ui/dlg_optionen.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

#include "extension/options_pages.h"
#include "extension/velkqk.h"
#include "extension_ui/extension_resources.h"
#include "extension_ui/option_pictures.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

namespace {

using Wert = int COptionenWerte::*;

// One choice of a page: the row of its buttons in the template, toggle or radio group, the value
// and the stems of its buttons.
struct Gruppe {
  // Serves three purposes: row in the template, index of the group in m_Gruppen and part of the
  // button ids from KnopfId.
  int zeile;
  bool schalter;
  // A pointer to member, so the static table can name a field without an object; each page applies
  // it to its own m_Werte.
  Wert wert;
  // The position in this list is the number a radio group stands for, so the first stem belongs to
  // 0.
  std::vector<const char*> staemme;
};

// Describes one kind of page. Where the groups are empty, the page has only edit fields, which
// OnInitDialog fills.
struct SeitenArt {
  int seite;
  int vorlage;
  const char* titel;
  std::vector<Gruppe> gruppen;
  std::vector<int> hervorgehoben;  // boxes whose captions are drawn in blue
};

const std::vector<SeitenArt>& Seitenarten() {
  using W = COptionenWerte;
  // The order of the stems carries meaning and differs between groups: "ROT_" is 1 in
  // terminalFarbe but 0 in ziroFarbe. Reordering a list would make stored numbers select other
  // buttons. The rows of a group must also match the button ids of its template.
  static const std::vector<SeitenArt> arten = {
      {optionen::kSeiteSchornstein,
       170,
       "Schornstein",
       {{0, false, &W::erwPaket, {"SCHORNFUA_", "ABGLA_"}},
        {1, true, &W::zweitePruefSchorn, {"PRUEFOEF_"}},
        {2, true, &W::schleifung, {"VERSCHLEIF_"}}},
       {}},
      {optionen::kSeiteKessel, 171, "Kessel", {{0, false, &W::kessel, {"WRZ_BRE_", "WRZ_GEB_", "WRZ_ATM_"}}}, {}},
      {optionen::kSeiteBrennstoff,
       135,
       "Brennstoffart",
       {{0, false, &W::brennstoff, {"OEL_GAS_", "BR_SONST_"}}, {1, false, &W::abgasTemp, {"NT_", "HT_"}}},
       {}},
      {optionen::kSeiteLasKessel, 136, "Kessel", {{0, false, &W::lasKessel, {"WRZ_BRE_", "WRZ_GEB_"}}}, {}},
      {optionen::kSeiteTerminal,
       137,
       "Terminal",
       {{0, false, &W::terminalFarbe, {"EDELSTAHL_", "ROT_", "SCHWARZ_"}}},
       {}},
      {optionen::kSeiteDach,
       138,
       "Dach",
       {{0, false, &W::dachForm, {"FLACH_DACH_", "SCHRAEG_DACH_"}},
        {1, false, &W::dachFarbe, {"ROT_", "SCHWARZ_"}},
        {2, false, &W::dachAuflage, {"DACHPFANNE_", "KRONAL_"}}},
       {1201, 1202}},
      {optionen::kSeiteUmlenkungen, 139, "Umlenkungen", {}, {}},
      {optionen::kSeitePruefoeffnung, 176, "zweite Prüföffnung", {{0, true, &W::zweitePruef, {"PRUEFOEF_"}}}, {}},
      {optionen::kSeiteDachdurchf,
       174,
       "Dachdurchführung",
       {{0, false, &W::ddArt, {"DACH_KEINE_", "DACH_0_5_", "DACH_5_30_", "DACH_30_45_"}},
        {1, false, &W::ddFarbe, {"ROT_", "SCHWARZ_", "BRAUN_"}}},
       {1201, 1202}},
      {optionen::kSeiteWandabstand, 175, "Wandabstand", {}, {}},
      {optionen::kSeiteZiroPlus,
       177,
       "ZIRO-Plus-Aufbau",
       {{0, false, &W::ziroFarbe, {"ROT_", "SCHWARZ_", "EDELSTAHL_"}},
        {1, false, &W::decke, {"BETON_", "HOLZ_"}},
        {2, false, &W::l30l90, {"L30_", "L90_"}}},
       {1201, 1202, 1203}},
      {optionen::kSeiteDorvikDach,
       178,
       "Dachdurchführung",
       {{0, false, &W::dorvikDdArt, {"DACH_KEINE_", "DACH_0_5_", "DACH_5_30_", "DACH_30_45_"}}},
       {1201}},
      {optionen::kSeiteDorvikEintritt, 179, "Eintritt", {{0, false, &W::dorvikEintritt, {"TWK_", "B_87_"}}}, {1201}},
      {optionen::kSeiteSlvAbdeckung,
       180,
       "Schachtabdeckung",
       {{0, false, &W::slvAbdeckung, {"SCHWARZ_", "EDELSTAHL_"}}},
       {1201}},
      {optionen::kSeiteSlvDachdurchf,
       181,
       "Dachdurchführung",
       {{0, false, &W::slvDdArt, {"DACH_KEINE_", "DACH_5_30_", "DACH_30_45_"}},
        {1, false, &W::slvFarbeMuendung, {"EDELSTAHL_", "ROT_", "SCHWARZ_"}},
        {2, false, &W::slvFarbeDurchf, {"ROT2_", "SCHWARZ3_"}}},
       {1201, 1202, 1203}},
      {optionen::kSeiteSlvOberflaeche,
       182,
       "Oberfläsche",
       {{0, false, &W::slvOberflaeche, {"EDELSTAHL_", "WEISS_"}}},
       {1201}},
  };
  return arten;
}

// A page number that the table lacks falls back to the first entry, so the reference is valid in
// any case, even in the constructor's initialiser list.
const SeitenArt& Art(int seite) {
  for (const auto& a : Seitenarten())
    if (a.seite == seite) return a;
  return Seitenarten().front();
}

// Controls of the templates beyond the button rows.
constexpr int kEditBogen45 = 1001;  // deflections page: the three counts, one per row
constexpr int kEditPw = 1011;
constexpr int kEditPwm = 1021;
// Shares its id with kEditBogen45. They do not clash, because the two fields sit on different
// pages and FindWindow searches only below the page it is called on.
constexpr int kEditWandabstand = 1001;    // wall-distance page
constexpr int kListeUeberSchacht = 1031;  // plastic roof-duct page: the length list in row 3
constexpr int kBoxDachauflage = 1202;     // roof page: the box around colour and covering
constexpr int kBoxL30L90 = 1203;          // ZIRO-Plus page: the box of the fire rating
constexpr int kLabelAbstand = 100;        // a button's label: its id + 100

// The wall distance [mm] and its limits; the text of the limit message.
constexpr int kWandabstandMin = 50;
constexpr int kWandabstandMax = 600;
constexpr unsigned kWandabstandMeldung = 30890;  // "Abstand von %.0f bis %.0f mm"

// The room of a page around its controls, and its least width: the tabs of four pages fit.
constexpr int kRand = 8;
constexpr int kMindestBreite = 640;

const char* const kKeineAnzahl = "Bitte geben Sie eine ganze Zahl ab 0 ein.";

}  // namespace

// --- page --------------------------------------------------------------------------------------

COptionenSeite::COptionenSeite(int seite, COptionenWerte& werte, int schornSys, int durchm)
    : CQUARNPropPage(Art(seite).vorlage, 0, nullptr),
      m_nSeite(seite),
      m_Werte(werte),
      m_nSchornSys(schornSys),
      m_nDurchm(durchm) {
  // Each page prepares this value, but only the wall-distance page binds it to a control. The
  // limits 50 and 600 given here are the ones CheckLimits tests in UpdateData.
  m_Wandabstand.Init(kEditWandabstand, 0, 0, 0, CWerte::EING_UINT, EH_MM, EH_MM, 0, CWerte::STATUS_BENUTZER,
                     kWandabstandMeldung, kWandabstandMin, kWandabstandMax);
  // The start value must stand before OnInitDialog ties the edit field to it.
  m_Wandabstand.m_nWert = werte.wandabstand;
}

// Without this call the members, and with them the button groups, would be destroyed first, and
// the buttons only later by the window base class.
COptionenSeite::~COptionenSeite() {
  // The buttons are children of the page: they go with it, before their groups.
  DestroyChildren();
}

// Gives null for a row outside the list and for a row that no table entry filled. OnInitDialog
// uses the result untested, relying on the rows its page has in the table.
CQUARNBitmapButtonGroup* COptionenSeite::Gruppe(int n) {
  return n >= 0 && n < static_cast<int>(m_Gruppen.size()) ? m_Gruppen[static_cast<std::size_t>(n)].get() : nullptr;
}

// Button and label are separate windows, so both are switched. One that the template lacks is
// passed over.
void COptionenSeite::ZeigeMitLabel(int id, bool zeigen) {
  if (wxWindow* w = FindWindow(id)) w->Show(zeigen);
  if (wxWindow* l = FindWindow(id + kLabelAbstand)) l->Show(zeigen);
}

// Turns the table entry of this page into live button groups. It must run only once per page,
// which m_bGebunden ensures, and after the template has created the buttons.
void COptionenSeite::BindeGruppen() {
  const SeitenArt& art = Art(m_nSeite);
  for (const auto& g : art.gruppen) {
    // Grows the list only as far as needed: row 2 in an empty list makes three places, of which 0
    // and 1 stay null until their groups arrive.
    if (static_cast<int>(m_Gruppen.size()) <= g.zeile) m_Gruppen.resize(static_cast<std::size_t>(g.zeile) + 1);
    auto gruppe = std::make_unique<CQUARNBitmapButtonGroup>();
    for (std::size_t k = 0; k < g.staemme.size(); ++k) {
      const int id = KnopfId(g.zeile, static_cast<int>(k));
      // The field is handed over with the first button only and then serves the whole group. The
      // group keeps working on the sheet's values, so these must outlive the page's use.
      gruppe->AddButton(this, id, g.schalter, k == 0 ? &(m_Werte.*g.wert) : nullptr);
      if (CQUARNBitmapButton* b = gruppe->Button(static_cast<int>(k))) b->SetBilder(OptionenKnopfBilder(g.staemme[k]));
    }
    // The value names its button only once the whole group stands.
    const int wert = m_Werte.*g.wert;
    // A toggle takes its state from the field, while a radio group needs the button whose index
    // equals it. A number outside the group selects nothing here.
    if (g.schalter)
      gruppe->UpdateFromValue();
    else if (wert >= 0 && wert < gruppe->Count())
      gruppe->Select(wert, false);
    m_Gruppen[static_cast<std::size_t>(g.zeile)] = std::move(gruppe);
  }
  for (int id : art.hervorgehoben) AddHighlightId(id);
}

// Can run more than once for the same page, since RunModal calls it ahead of the display. The flag
// keeps groups, sizer and message binding from being made twice, while the base call at the end is
// repeated.
void COptionenSeite::OnInitDialog() {
  if (!m_bGebunden) {
    m_bGebunden = true;
    BindeGruppen();
    // The template places its controls itself; a sizer reserves their room, so that the sheet is
    // laid out to the largest page and the page's prompt line goes below them.
    if (!GetSizer()) {
      // The union of all child rectangles gives the used area. With controls ending at 500 the
      // width becomes 640, since 508 is below the least width; with 700 it becomes 708.
      wxRect belegt;
      for (wxWindow* kind : GetChildren()) belegt.Union(kind->GetRect());
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(std::max(belegt.GetRight() + kRand, kMindestBreite), belegt.GetBottom() + kRand, 1);
      SetSizer(sizer);
    }
    switch (m_nSeite) {
      case optionen::kSeiteSchornstein:
        // The toggle of row 2 is only hidden for such a system; its field is left as it came.
        if (!optionen::MitSchleifung(m_nSchornSys)) {
          Gruppe(2)->ShowButton(0, false);
          ZeigeMitLabel(KnopfId(2, 0), false);
        }
        break;
      case optionen::kSeiteDach:
        // Colour and covering wait for a pitched roof.
        if (m_Werte.dachForm == 0) {
          for (int n : {1, 2})
            for (int k = 0; k < Gruppe(n)->Count(); ++k) Gruppe(n)->EnableButton(k, false);
          if (wxWindow* box = FindWindow(kBoxDachauflage)) box->Enable(false);
        }
        // The message carries the index of the button in w and the button itself in l. Only the
        // roof page listens, because only there does one group control the others.
        BindeNachricht(*this, QUARNM_KNOPF, [this](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
          OnGruppeGeaendert(static_cast<int>(w), reinterpret_cast<CQUARNBitmapButton*>(l));
          return 0;
        });
        break;
      case optionen::kSeiteUmlenkungen:
        // ChangeValue sets the text without sending a text event, so filling the fields does not
        // look like user input.
        for (auto [id, wert] : {std::pair{kEditBogen45, m_Werte.bogen45}, std::pair{kEditPw, m_Werte.pw},
                                std::pair{kEditPwm, m_Werte.pwm}})
          if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id))) t->ChangeValue(std::to_string(wert));
        break;
      case optionen::kSeiteWandabstand:
        // The field is tied to the value before the value joins the page's list, and both happen
        // before the base class call below.
        CParsedEdit::SubclassWert(&m_Wandabstand, this);
        AddWert(&m_Wandabstand);
        break;
      case optionen::kSeiteZiroPlus:
        // With a fixed fire rating the box, both buttons and their labels disappear, but l30l90
        // keeps its number and goes back to the caller with the rest.
        if (m_Werte.l30l90Fest) {
          if (wxWindow* box = FindWindow(kBoxL30L90)) box->Show(false);
          for (int k = 0; k < 2; ++k) {
            Gruppe(2)->ShowButton(k, false);
            ZeigeMitLabel(KnopfId(2, k), false);
          }
        }
        break;
      case optionen::kSeiteSlvAbdeckung:
        // Button 1 is "EDELSTAHL_", which stays visible but cannot be chosen for a diameter
        // without the full range.
        if (!optionen::SlvVollesAngebot(m_nDurchm)) Gruppe(0)->EnableButton(1, false);
        break;
      case optionen::kSeiteSlvDachdurchf:
        // Row 1 holds the colours of slvFarbeMuendung, where index 2 is "SCHWARZ_".
        if (!optionen::SlvVollesAngebot(m_nDurchm)) Gruppe(1)->EnableButton(2, false);
        if (auto* liste = dynamic_cast<wxChoice*>(FindWindow(kListeUeberSchacht)))
          liste->SetSelection(m_Werte.slvUeberSchacht);
        break;
      default: break;
    }
  }
  CQUARNPropPage::OnInitDialog();
}

// Keeps colour and covering in step with the roof shape. Messages from those two groups arrive
// here as well and are dropped by the membership test, so that choosing a colour does not reset
// anything.
void COptionenSeite::OnGruppeGeaendert(int index, CQUARNBitmapButton* knopf) {
  CQUARNBitmapButtonGroup* form = Gruppe(0);
  if (!form || !form->IsMember(knopf)) return;
  CQUARNBitmapButtonGroup* farbe = Gruppe(1);
  CQUARNBitmapButtonGroup* auflage = Gruppe(2);
  if (index == 0) {
    // Flat roof: nothing lies on it; the values keep what they held.
    const int f = m_Werte.dachFarbe, a = m_Werte.dachAuflage;
    // Both groups are released before their buttons are disabled, so a flat roof shows no colour
    // or covering as chosen.
    for (CQUARNBitmapButtonGroup* g : {farbe, auflage}) {
      g->ReleaseAll(nullptr);
      for (int k = 0; k < g->Count(); ++k) g->EnableButton(k, false);
    }
    // The groups are tied to these fields, and releasing them may change the numbers, so the saved
    // ones are put back afterwards.
    m_Werte.dachFarbe = f;
    m_Werte.dachAuflage = a;
    if (wxWindow* box = FindWindow(kBoxDachauflage)) box->Enable(false);
  } else if (index == 1) {
    // A pitched roof starts again at the first colour and covering: a colour of 1 kept through the
    // flat roof becomes 0 here.
    if (wxWindow* box = FindWindow(kBoxDachauflage)) box->Enable(true);
    for (CQUARNBitmapButtonGroup* g : {farbe, auflage}) {
      for (int k = 0; k < g->Count(); ++k) g->EnableButton(k, true);
      g->Select(0, false);
    }
    m_Werte.dachFarbe = 0;
    m_Werte.dachAuflage = 0;
  }
  form->Select(index, false);
}

// Reads the three counts from top to bottom and stops at the first one that is not accepted.
// Counts above it are already stored by then, and the fields below are not looked at.
bool COptionenSeite::LiesAnzahlen() {
  for (auto [id, wert] : {std::pair{kEditBogen45, &m_Werte.bogen45}, std::pair{kEditPw, &m_Werte.pw},
                          std::pair{kEditPwm, &m_Werte.pwm}}) {
    auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
    if (!t) continue;
    int n = 0;
    if (!optionen::LiesAnzahl(t->GetValue().ToStdString(wxConvUTF8), n)) {
      QMessageBox(kKeineAnzahl, "Optionen", MB_OK | MB_ICONEXCLAMATION);
      // Focus and selection let the user type over the rejected entry at once.
      t->SetFocus();
      t->SelectAll();
      return false;
    }
    *wert = n;
  }
  return true;
}

// Moves data between controls and values; a non-zero store means from the controls. The base class
// goes first, because the checks below work on what it has read. A result of 0 reports that the
// page's input was not accepted.
int COptionenSeite::UpdateData(int store) {
  if (!CQUARNPropPage::UpdateData(store)) return 0;
  if (!store) return 1;
  switch (m_nSeite) {
    case optionen::kSeiteUmlenkungen: return LiesAnzahlen() ? 1 : 0;
    case optionen::kSeiteWandabstand: {
      std::string meldung;
      m_Wandabstand.CheckLimits(meldung);
      // The text from CheckLimits serves only as a signal, empty meaning that the distance is
      // within the limits. An entry of 700 mm, for example, exceeds the upper limit of 600, so the
      // message appears and the field gets the focus.
      if (!meldung.empty()) {
        // The page's own text names the unit already.
        QMessageBox(FormatString(kWandabstandMeldung, {double{kWandabstandMin}, double{kWandabstandMax}}), "Optionen",
                    MB_OK | MB_ICONEXCLAMATION);
        if (wxWindow* e = FindWindow(kEditWandabstand)) e->SetFocus();
        return 0;
      }
      // Reached only after the limit check, so a rejected distance leaves the previous one in the
      // shared values.
      m_Werte.wandabstand = m_Wandabstand.m_nWert;
      return 1;
    }
    case optionen::kSeiteSlvDachdurchf:
      // A list without a selection reports -1, which is stored as 0, the first length.
      if (auto* liste = dynamic_cast<wxChoice*>(FindWindow(kListeUeberSchacht)))
        m_Werte.slvUeberSchacht = liste->GetSelection() < 0 ? 0 : liste->GetSelection();
      return 1;
    default: return 1;
  }
}

// --- sheet -------------------------------------------------------------------------------------

CDlgOptionen::CDlgOptionen(wxWindow* parent, unsigned flags, int schornSys, int durchm, const COptionenWerte& werte)
    : CQUARNPropSheet(0, parent, 0), m_Werte(werte), m_nFlags(flags), m_nSchornSys(schornSys), m_nDurchm(durchm) {
  SetTitle("Optionen");
  // The boiler and fuel pages start at their first button.
  m_Werte.kessel = 0;
  m_Werte.brennstoff = 0;
  // Flags and chimney system decide which pages exist and in what order. SeiteNr therefore
  // searches by page number, not by tab position.
  m_Seiten = optionen::Seitenfolge(flags, schornSys);
  CVelkqkRessourcenRahmen rahmen;
  for (int seite : m_Seiten) {
    // The page receives the sheet's copy, not the caller's object, so all pages see each other's
    // changes. The book control owns the page once it is added.
    auto* s = new COptionenSeite(seite, m_Werte, m_nSchornSys, m_nDurchm);
    AddPage(s);
    // The new page is the last one, so its index is the count less one. The caption is converted
    // from UTF-8 because titles such as "zweite Prüföffnung" contain umlauts.
    const auto n = GetBookCtrl()->GetPageCount();
    GetBookCtrl()->SetPageText(n - 1, wxString::FromUTF8(Art(seite).titel));
  }
}

// Gives null when the flags did not ask for that page.
COptionenSeite* CDlgOptionen::SeiteNr(int seite) {
  for (std::size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i)
    if (auto* s = dynamic_cast<COptionenSeite*>(GetBookCtrl()->GetPage(i)); s && s->Seite() == seite) return s;
  return nullptr;
}

// Answers 1 for OK and 2 for every other way of closing, the same codes that GetOptionen reports.
int CDlgOptionen::RunModal() {
  // Every page binds its buttons before the sheet shows: values of pages never visited are read
  // from their groups as they started.
  for (std::size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i)
    if (auto* s = dynamic_cast<COptionenSeite*>(GetBookCtrl()->GetPage(i))) s->OnInitDialog();
  const int ergebnis = ShowModal() == wxID_OK ? 1 : 2;
  // Runs after the sheet has closed, when the boiler choice is final, and also after a cancel.
  KesselCodesSetzen(m_Werte);
  return ergebnis;
}

// The caller's values are overwritten even when the answer is 2, so the caller must go by the
// result and not by whether the values changed. Without a running wxWidgets application the sheet
// gets no parent window.
int COptionenBlatt::Waehlen(unsigned flags, int schornSys, int durchm, COptionenWerte& werte) {
  wxWindow* rahmen = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  CDlgOptionen blatt(rahmen, flags, schornSys, durchm, werte);
  const int ergebnis = blatt.RunModal();
  werte = blatt.Werte();
  return ergebnis;
}

// Ownership of the chooser passes to the library object, and the one registered before is
// destroyed.
void RegistriereOptionenBlatt() { CVelkqkApp::Get().SetOptionenWahl(std::make_unique<COptionenBlatt>()); }

// Null brings back the built-in chooser, so later take-overs run without this sheet.
void EntferneOptionenBlatt() { CVelkqkApp::Get().SetOptionenWahl(nullptr); }
