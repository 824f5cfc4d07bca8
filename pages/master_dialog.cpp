/*
 * Runs the data entry dialog: a tree of modules and their input groups, and beside it the pages of
 * the open module. Selecting a tree item drives nearly everything: OnSelChanged stores the page
 * being left, WechsleModul takes the old module's working copy back and opens the next, and
 * ZeigeSeite shows the page. Buttons and page messages mostly just select another item. m_Modul,
 * m_pArbeit, m_Seiten and m_nSeite describe the open module together and are reset together. While
 * m_bBaumBeschaeftigt is set, tree events are ignored.
 */
#include "pages/master_dialog.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "calc/basic_data.h"
#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/gui_hooks.h"
#include "calc/heat_exchanger.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/secondary_air.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "document/project.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "pages/page_base.h"
#include "pages/page_messages.h"
#include "pages/page_tooltips.h"
#include "pages/pointer_warp.h"
#include "platform/profile/profile.h"
#include "uilib/command_ids.h"
#include "uilib/ui_program.h"
#include "uilib/window_message.h"

using namespace seiten;
using namespace qkcmd;

namespace {

// Item data: a module item carries its object, an input-group item the object the module named
// for it and the page it opens (-1 until the pages exist and name it).
class CEintrag : public wxTreeItemData {
 public:
  CEintrag(CObject* objekt, int seite, bool modul) : objekt(objekt), seite(seite), modul(modul) {}
  CObject* objekt;                 // as the module names it (null for the project, which is no module object)
  int seite;                       // the page an input group opens
  bool modul;                      // a module item
  void* adresse = nullptr;         // a module item's object, of its kind
  const CModulArt* art = nullptr;  // a module item's kind
  CQUARNBase* basis = nullptr;     // its values (for the completion state)
};

// The tree's pictures of the completion states: 0 not yet entered, 1 complete, 2 something
// required is missing (3 as 0). Drawn here as simple discs.
wxImageList* ErzeugeBilder() {
  auto* liste = new wxImageList(16, 16, true, 4);
  auto scheibe = [](const wxColour& farbe, int zeichen) {
    wxBitmap bild(16, 16);
    {
      // The inner block ends the memory DC and so releases the bitmap before its mask is set and
      // it is returned.
      wxMemoryDC dc(bild);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetPen(wxPen(farbe.ChangeLightness(70)));
      dc.SetBrush(wxBrush(farbe));
      dc.DrawCircle(8, 8, 7);
      dc.SetPen(wxPen(zeichen == 2 ? *wxWHITE : *wxBLACK, 2));
      if (zeichen == 0) {  // question mark
        dc.DrawLine(6, 5, 10, 5);
        dc.DrawLine(10, 5, 10, 8);
        dc.DrawLine(10, 8, 8, 9);
        dc.DrawLine(8, 9, 8, 10);
        dc.DrawPoint(8, 12);
      } else if (zeichen == 1) {  // check mark
        dc.DrawLine(4, 8, 7, 11);
        dc.DrawLine(7, 11, 12, 5);
      } else {  // bar
        dc.DrawLine(4, 8, 12, 8);
      }
    }
    // White is the mask colour, so white pixels of the picture become transparent.
    bild.SetMask(new wxMask(bild, *wxWHITE));
    return bild;
  };
  liste->Add(scheibe(wxColour(255, 230, 0), 0));
  liste->Add(scheibe(wxColour(0, 190, 0), 1));
  liste->Add(scheibe(wxColour(220, 0, 0), 2));
  liste->Add(scheibe(wxColour(255, 230, 0), 0));
  return liste;
}

// Keeps the index within the four pictures of the image list: status 7 or -1 shows picture 0.
int Bild(int status) { return status >= 0 && status <= 3 ? status : 0; }

int StatusVon(const CQUARNBase* basis) { return basis != nullptr ? Bild(basis->m_nEingabeStatus) : 0; }

template <class T>
CObject* AlsObjekt(T* t) {
  // Decided at compile time, because the conversion would not compile for a type that does not
  // derive from CObject.
  if constexpr (std::is_base_of_v<CObject, T>)
    return t;
  else
    return nullptr;
}

// The modules know a tree item only as an opaque handle; these two functions convert it to and
// from the item id of the tree.
NavigatorItem Griff(const wxTreeItemId& id) { return reinterpret_cast<NavigatorItem>(id.GetID()); }
wxTreeItemId AusGriff(NavigatorItem g) { return wxTreeItemId(reinterpret_cast<void*>(g)); }

}  // namespace

CZntMasterDLG::CZntMasterDLG(wxWindow* ansicht, CZenthorDoc& doc, const CSeitenRegister& seiten,
                             std::function<void(int)> befehl)
    : CQUARNDialog(IDD_MASTER, ansicht != nullptr ? wxGetTopLevelParent(ansicht) : nullptr, nullptr, 0),
      m_pAnsicht(ansicht),
      m_doc(doc),
      m_Register(seiten),
      m_Befehl(std::move(befehl)) {
  AddHighlightId(1606);
  AddHighlightId(1607);
  m_pBaum = dynamic_cast<wxTreeCtrl*>(FindWindow(IDC_BAUM));
  m_pRahmen = dynamic_cast<wxPanel*>(FindWindow(IDC_PLATZHALTER));
  m_pKopf = dynamic_cast<wxStaticText*>(FindWindow(IDC_UEBERSCHRIFT));
  // The rest of the class uses these three controls without checking them, so a template lacking
  // one must fail here.
  if (m_pBaum == nullptr || m_pRahmen == nullptr || m_pKopf == nullptr)
    throw std::runtime_error("Die Vorlage der Datenerfassung ist unvollständig.");
  m_pRahmen->SetSizer(new wxBoxSizer(wxVERTICAL));
  // AssignImageList makes the tree the owner of the list, which is why ErzeugeBilder may return a
  // bare pointer.
  m_pBaum->AssignImageList(ErzeugeBilder());
  wxFont kopfSchrift(wxFontInfo(16).FaceName("Liberation Sans"));
  m_pKopf->SetFont(kopfSchrift);

  m_pBaum->Bind(wxEVT_TREE_SEL_CHANGED, &CZntMasterDLG::OnSelChanged, this);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // The result code records the direction of travel: 1 for forward, IDC_ZURUECK for back.
        // SaveAndEnd picks the next item by it, and WechsleModul the command to send after a
        // change of structure.
        m_Felder.m_nResultCode = 1;
        SaveAndEnd();
      },
      wxID_OK);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        m_Felder.m_nResultCode = IDC_ZURUECK;
        SaveAndEnd();
      },
      IDC_ZURUECK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Schliessen(2); }, wxID_CANCEL);
  // Help on the shown page, or on the program without one.
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        const CZntDialog* seite = GezeigteSeite();
        RufeHilfe(this, seite != nullptr ? seite->HelpId() : 0);
      },
      WxCommandId(IDC_HILFE));
  // The navigator picture follows the document's schematic (renewed with every rebuild); the
  // buttons' tips are shown as the settings ask.
  if (m_Register.Navigator() && plat::GetProfileInt("Global", "Navigate", 1) != 0 &&
      FindWindow(IDC_NAVIGATOR) != nullptr)
    m_pNavigatorBild = m_Register.Navigator()(nullptr, m_doc, *this, IDC_NAVIGATOR);
  SetzeSeitenTipps(*this, m_pNavigatorBild);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Schliessen(2); });
  // Dragging by the background moves the dialog.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    m_ZiehStart = e.GetPosition();
    e.Skip();
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    // The position is relative to the dialog, which follows the mouse. Grabbed at (10, 10) with
    // the mouse now at (15, 12), it moves by (5, 2), and the mouse is then over the grabbed point
    // again.
    if (e.LeftIsDown() && m_ZiehStart.x >= 0) Move(GetPosition() + e.GetPosition() - m_ZiehStart);
    e.Skip();
  });

  auto binde = [this](unsigned nachricht, NachrichtenHandler h) {
    BindeNachricht(*this, nachricht, [this, h](std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
      // No handler lets an error out into the event loop.
      try {
        return h(w, l);
      } catch (const std::exception& e) {
        MeldeFehler(e);
        return 0;
      }
    });
  };
  binde(WM_AKTIVIEREN, [this](std::uintptr_t, std::intptr_t) { return OnSeiteAktivieren(); });
  binde(WM_NAECHSTE_SEITE, [this](std::uintptr_t w, std::intptr_t) { return OnNaechsteSeite(w != 0); });
  binde(WM_VORIGE_SEITE, [this](std::uintptr_t, std::intptr_t) { return OnVorigeSeite(); });
  binde(WM_NAECHSTES_MODUL, [this](std::uintptr_t, std::intptr_t) { return OnWeiterModul(); });
  binde(WM_MODUL_WAEHLEN,
        [this](std::uintptr_t w, std::intptr_t l) { return OnSeiteWechseln(static_cast<int>(w), l); });
  binde(WM_BAUM_ERGAENZEN, [this](std::uintptr_t w, std::intptr_t) { return OnBaumErgaenzen(w); });
  binde(WM_BAUM_LOESCHEN, [this](std::uintptr_t w, std::intptr_t) { return OnBaumLoeschen(w); });
  binde(WM_ZETA_SEITEN, [this](std::uintptr_t w, std::intptr_t l) { return OnZetaSeiten(static_cast<int>(w), l); });
  binde(WM_SCHLIESSEN, [this](std::uintptr_t w, std::intptr_t) -> std::intptr_t {
    // Code 2 closes the dialog; any other code only collapses the open module and leaves its pages
    // in place.
    if (w == 2)
      Schliessen(2);
    else if (m_Modul.IsOk())
      m_pBaum->Collapse(m_Modul);
    return 0;
  });

  FuelleBaum();
  GetSizer()->SetSizeHints(this);
  Layout();
}

wxTreeItemId HaengeSeitenEintragAn(wxTreeCtrl& baum, const wxTreeItemId& modul, const std::string& text, int seite,
                                   int status) {
  // The item carries no object, only its page number, so SeiteVon can resolve it at once without
  // LoeseKinderAuf.
  return baum.AppendItem(modul, wxString::FromUTF8(text), Bild(status), -1, new CEintrag(nullptr, seite, false));
}

CZntMasterDLG::~CZntMasterDLG() {
  // Keeps OnSelChanged from acting on tree events while the dialog is being taken down.
  m_bBaumBeschaeftigt = true;
  DeletePages();
}

void CZntMasterDLG::MeldeFehler(const std::exception& e) {
  QMessageBox(std::string("Die Eingabemaske kann nicht gewechselt werden:\n") + e.what(), {}, MB_OK | MB_ICONSTOP);
}

// --- the tree -------------------------------------------------------------------------------------

void CZntMasterDLG::FuelleBaum() {
  // Deleting and adding items can send selection events, which must not open modules in a
  // half-filled tree.
  m_bBaumBeschaeftigt = true;
  m_pBaum->DeleteAllItems();
  const wxTreeItemId wurzel = m_pBaum->AddRoot(wxString());
  auto modul = [&](const std::string& text, const char* art, auto* objekt) {
    auto* daten = new CEintrag(AlsObjekt(objekt), -1, true);
    // `adresse` holds the object for every kind of module, including the project, whose `objekt`
    // is null. SelectModul searches by it.
    daten->adresse = objekt;
    daten->art = ModulArt(art);
    daten->basis = objekt;
    return m_pBaum->AppendItem(wurzel, wxString::FromUTF8(text), StatusVon(objekt), -1, daten);
  };
  // The modules add their input groups through the GUI hook, for the time of the filling.
  CGuiHooks vorher = RegisterGuiHooks({});
  // Starts from a copy of the former hooks, so only the navigator entry is replaced and the others
  // stay in force.
  CGuiHooks hooks = vorher;
  hooks.fuegeNavigatorEintragHinzu = [this](NavigatorItem eltern, const std::string& text, int bild, CObject* objekt,
                                            int seite) -> NavigatorItem {
    // The page may still be -1 here; LoeseKinderAuf fills it in when the module is opened.
    const wxTreeItemId id = m_pBaum->AppendItem(AusGriff(eltern), wxString::FromUTF8(text), Bild(bild), -1,
                                                new CEintrag(objekt, seite, false));
    return Griff(id);
  };
  RegisterGuiHooks(hooks);
  // The hook captures this dialog, so the former hooks must be put back on every way out,
  // including an error. The catch block does that, clears the busy flag and passes the error on.
  try {
    modul(LoadString(10725), "Projekt", &m_doc.m_Projekt);
    CAufBauE& aufbau = m_doc.m_AufBau;
    const wxTreeItemId a = modul(LoadString(10058), "Aufbau", &aufbau);
    aufbau.FuelleNavigator(Griff(a), false, {}, m_doc.IsMehrfach());
    modul(LoadString(10095), "Grunddaten", &m_doc.GetGrunddaten());
    // Without a room of its own the combustion air needs no installation room.
    if (aufbau.m_Zuluft.m_nWert == 0) {
      if (!m_doc.IsMehrfach()) {
        const wxTreeItemId r = modul(LoadString(10404), "Aufstellraum", &m_doc.m_AufRaum);
        m_doc.m_AufRaum.FuelleNavigator(Griff(r));
      } else if (m_doc.m_arrAufRaumMF.GetSize() > 0) {
        // Of the rooms of a multiple occupancy, only the first gets an item.
        modul(LoadString(10404), "Aufstellraum MF", m_doc.m_arrAufRaumMF.Get(0));
      }
    }
    // The chain from the heat generators up to the chimney top.
    auto kette = [&](auto* m, const char* art) {
      // Some modules are optional, such as the heat exchanger, whose pointer may be null; those
      // get no item.
      if (m == nullptr) return;
      const wxTreeItemId id = modul(m->GetBezeichnung(), art, m);
      m->FuelleNavigator(Griff(id));
    };
    // Heat generators and connecting pieces by occupancy and position, from the bottom up.
    auto geordnet = [](auto& arr) {
      std::vector<std::remove_pointer_t<decltype(arr.Get(0))>*> liste;
      for (int i = 0; i < arr.GetSize(); ++i) liste.push_back(arr.Get(i));
      // Pairs compare by occupancy first and position second, so (1, 2) comes before (2, 1). The
      // stable sort keeps equal pairs in document order.
      std::stable_sort(liste.begin(), liste.end(), [](const auto* x, const auto* y) {
        return std::pair(x->m_nBelegung, x->m_nPosition) < std::pair(y->m_nBelegung, y->m_nPosition);
      });
      return liste;
    };
    for (CWaerme* w : geordnet(m_doc.m_arrWaerme)) kette(w, "Wärmeerzeuger");
    for (CVerb* v : geordnet(m_doc.m_arrVerb)) kette(v, "Verbindungsstück");
    if (!m_doc.IsMehrfach() && aufbau.m_Nebenluft.m_nWert != 0) kette(&m_doc.m_NebenLuft, "Nebenluftvorrichtung");
    if (aufbau.m_WTauscher.m_nWert != 0) kette(m_doc.m_pWTauscher.get(), "Wärmetauscher");
    if (aufbau.m_AbgasAbluft.m_nWert != 0) kette(&m_doc.m_AbgasAbluft, "Abluftöffnung");
    // A single occupancy keeps its lowest section first, a multiple one its topmost.
    const int n = m_doc.m_arrSchorn.GetSize();
    // With three sections, a multiple occupancy visits indices 2, 1, 0 and a single one 0, 1, 2.
    for (int i = 0; i < n; ++i) kette(m_doc.m_arrSchorn.Get(m_doc.IsMehrfach() ? n - 1 - i : i), "Abgasanlage");
    kette(&m_doc.m_SKopf, "Schornsteinkopf");
  } catch (...) {
    RegisterGuiHooks(std::move(vorher));
    m_bBaumBeschaeftigt = false;
    throw;
  }
  RegisterGuiHooks(std::move(vorher));
  m_bBaumBeschaeftigt = false;
}

bool CZntMasterDLG::IstModulEintrag(const wxTreeItemId& eintrag) const {
  // The tree has an invisible root, the modules below it and the input groups below those, so a
  // module is recognised by its parent.
  return eintrag.IsOk() && m_pBaum->GetItemParent(eintrag) == m_pBaum->GetRootItem();
}

wxTreeItemId CZntMasterDLG::ModulVon(const wxTreeItemId& eintrag) const {
  if (!eintrag.IsOk()) return {};
  // One step up is enough, as the input groups hang directly below their module.
  return IstModulEintrag(eintrag) ? eintrag : m_pBaum->GetItemParent(eintrag);
}

CObject* CZntMasterDLG::ObjektVon(const wxTreeItemId& eintrag) const {
  if (!eintrag.IsOk()) return nullptr;
  auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(eintrag));
  return d != nullptr ? d->objekt : nullptr;
}

int CZntMasterDLG::SeiteVon(const wxTreeItemId& eintrag) const {
  if (!eintrag.IsOk()) return -1;
  auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(eintrag));
  // -1 stands for a module item as well as for a group whose page is not yet resolved. Seite
  // answers such an index with null.
  return d != nullptr && !d->modul ? d->seite : -1;
}

wxTreeItemId CZntMasterDLG::KindMitSeite(const wxTreeItemId& modul, int seite) const {
  wxTreeItemIdValue c;
  for (wxTreeItemId k = m_pBaum->GetFirstChild(modul, c); k.IsOk(); k = m_pBaum->GetNextChild(modul, c))
    if (SeiteVon(k) == seite) return k;
  return {};
}

// The input groups that a module named by an object get the page of that object: the module
// itself stands for its further pages on the copy (the module item shows the first), every other
// object for the pages on the copy's parts, in the order the module named them.
void CZntMasterDLG::LoeseKinderAuf() {
  if (!m_Modul.IsOk() || !m_pArbeit) return;
  CObject* original = ObjektVon(m_Modul);
  CObject* kopie = m_pArbeit->seiten.empty() ? nullptr : m_pArbeit->seiten.front().objekt;
  // For page objects K, K, P, P, Q, with K the working copy, aufKopie becomes {0, 1} and teile {2,
  // 4}: each part is listed once, with its first page. A group naming the module then gets page 1,
  // the next two groups naming parts get pages 2 and 4.
  std::vector<int> aufKopie;
  std::vector<int> teile;
  std::vector<CObject*> teilObjekte;
  for (int i = 0; i < static_cast<int>(m_pArbeit->seiten.size()); ++i) {
    CObject* o = m_pArbeit->seiten[static_cast<std::size_t>(i)].objekt;
    if (o == kopie) {
      aufKopie.push_back(i);
    } else if (std::find(teilObjekte.begin(), teilObjekte.end(), o) == teilObjekte.end()) {
      teilObjekte.push_back(o);
      teile.push_back(i);
    }
  }
  // The copy's pages are handed out from the second one on, because the module item itself already
  // shows the first.
  std::size_t naechsteKopie = 1, naechstesTeil = 0;
  wxTreeItemIdValue c;
  for (wxTreeItemId k = m_pBaum->GetFirstChild(m_Modul, c); k.IsOk(); k = m_pBaum->GetNextChild(m_Modul, c)) {
    auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(k));
    // Groups that were added with a page number keep it.
    if (d == nullptr || d->seite >= 0) continue;
    if (d->objekt == original)
      d->seite = naechsteKopie < aufKopie.size() ? aufKopie[naechsteKopie++] : 0;
    else if (naechstesTeil < teile.size())
      d->seite = teile[naechstesTeil++];
    else  // a part whose page the module named on the copy itself (the sections' resistances)
      d->seite = naechsteKopie < aufKopie.size() ? aufKopie[naechsteKopie++] : 0;
  }
}

void CZntMasterDLG::RebuildTree() {
  // The pages go first and the state of the open module is cleared before FuelleBaum deletes the
  // items, because m_Modul refers to one of them.
  DeletePages();
  m_nSeite = 0;
  m_Modul = wxTreeItemId();
  m_bUeberspringen = false;
  m_bSeitenGang = false;
  m_pArbeit.reset();
  FuelleBaum();
  if (m_pNavigatorBild != nullptr) m_pNavigatorBild->Refresh();
}

void CZntMasterDLG::DeletePages() {
  // m_Seiten holds bare pointers to windows, so the pages are ended with Destroy, in reverse order
  // of creation.
  for (auto it = m_Seiten.rbegin(); it != m_Seiten.rend(); ++it) (*it)->Destroy();
  m_Seiten.clear();
  // The copy goes after the pages that are bound to it.
  m_pArbeit.reset();
}

// --- pages ----------------------------------------------------------------------------------------

CZntDialog* CZntMasterDLG::Seite(int index) const {
  if (index < 0 || index >= SeitenAnzahl()) return nullptr;
  return m_Seiten[static_cast<std::size_t>(index)];
}

CZntDialog* CZntMasterDLG::GezeigteSeite() const {
  CZntDialog* s = Seite(m_nSeite);
  // Only a visible page counts. After VersteckeSeite the result is null, although m_nSeite keeps
  // its number, so edits must be stored before hiding.
  return s != nullptr && s->IsShown() ? s : nullptr;
}

std::string CZntMasterDLG::Ueberschrift() const { return m_pKopf->GetLabel().utf8_string(); }

void CZntMasterDLG::VersteckeSeite() {
  if (CZntDialog* s = GezeigteSeite()) s->Hide();
}

void CZntMasterDLG::ZeigeSeite(int index) {
  CZntDialog* seite = Seite(index);
  if (seite == nullptr) return;
  // All pages share one sizer in the frame. With the others hidden, the layout gives the whole
  // area to the shown one.
  for (CZntDialog* s : m_Seiten)
    if (s != seite && s->IsShown()) s->Hide();
  m_nSeite = index;
  seite->Show();
  m_pRahmen->Layout();
  const CSeitenUeberschrift& u = seite->Ueberschrift();
  m_pKopf->SetLabel(wxString::FromUTF8(u.text));
  m_pKopf->SetBackgroundColour(wxColour(u.hintergrund.rot, u.hintergrund.gruen, u.hintergrund.blau));
  m_pKopf->SetForegroundColour(wxColour(u.schrift.rot, u.schrift.gruen, u.schrift.blau));
  m_pKopf->Refresh();
  // A page without a heading gets the same text that FuelleBaum gives the project item.
  SetTitle(wxString::FromUTF8(u.text.empty() ? LoadString(10725) : u.text));
}

void CZntMasterDLG::FokusErstesFeld(CZntDialog& seite) {
  const std::vector<wxWindow*> felder = seite.EingabeFelder();
  if (!felder.empty())
    felder.front()->SetFocus();
  else
    seite.FocusPage();
}

void CZntMasterDLG::FokusLetztesFeld(CZntDialog& seite) {
  const std::vector<wxWindow*> felder = seite.EingabeFelder();
  if (!felder.empty())
    felder.back()->SetFocus();
  else
    seite.FocusPage();
}

void CZntMasterDLG::Waehle(const wxTreeItemId& eintrag, bool ueberspringen) {
  if (!eintrag.IsOk()) return;
  // Selecting the selected item sends no change: the flag would swallow the next real one.
  if (ueberspringen && m_pBaum->GetSelection() != eintrag) m_bUeberspringen = true;
  // Unless the flag is set, the selection change leads on to OnSelChanged, which switches the
  // page. Callers that pass `ueberspringen` show the page themselves.
  m_pBaum->SelectItem(eintrag);
}

// --- selection ------------------------------------------------------------------------------------

void CZntMasterDLG::OnSelChanged(wxTreeEvent& e) {
  e.Skip();
  if (m_bBaumBeschaeftigt) return;
  if (m_bUeberspringen) {
    // The flag covers exactly one event and is cleared at once, so the user's next click counts
    // again.
    m_bUeberspringen = false;
    return;
  }
  try {
    const wxTreeItemId eintrag = e.GetItem();
    if (!eintrag.IsOk()) return;
    const wxTreeItemId modul = ModulVon(eintrag);
    if (modul != m_Modul) {
      // Stored before hiding, since GezeigteSeite no longer returns the page afterwards.
      if (CZntDialog* s = GezeigteSeite()) s->UpdateData(1);
      VersteckeSeite();
      // After false the tree may have been rebuilt, and `eintrag` must not be used any more.
      if (!WechsleModul(modul)) return;
    }
    if (!IstModulEintrag(eintrag)) {
      // Stores the page only if the new group leads to another one.
      if (CZntDialog* s = GezeigteSeite(); s != nullptr && Seite(SeiteVon(eintrag)) != s) s->UpdateData(1);
      VersteckeSeite();
      // An index outside the pages shows the first page.
      const int index = Seite(SeiteVon(eintrag)) != nullptr ? SeiteVon(eintrag) : 0;
      ZeigeSeite(index);
    } else {
      // Back is off only on the first module, and only if that has no more than one page.
      if (wxWindow* zurueck = FindWindow(IDC_ZURUECK))
        zurueck->Enable(m_pBaum->GetPrevSibling(eintrag).IsOk() || m_Seiten.size() > 1);
      VersteckeSeite();
      ZeigeSeite(0);
    }
    // Posted rather than called, so the focus is set after the tree has finished with this event.
    // During a backward walk OnVorigeSeite sets the focus itself, on the last field.
    if (!m_bSeitenGang) PosteNachricht(this, WM_AKTIVIEREN);
  } catch (const std::exception& ex) {
    MeldeFehler(ex);
  }
}

bool CZntMasterDLG::UebernehmeSeiten() {
  if (!m_pArbeit) return false;
  // Each page stores its fields and completes what it owes its working copy before the module
  // takes the copy back.
  for (CZntDialog* s : m_Seiten) {
    s->UpdateData(1);
    s->Uebernehmen();
  }
  bool baumNeu = false;
  // Blocks OnSelChanged while the module takes the copy back; it is cleared on the error path too,
  // or the tree would stop responding.
  m_bBaumBeschaeftigt = true;
  bool geaendert = false;
  try {
    geaendert = m_pArbeit->Uebernehmen(baumNeu);
  } catch (...) {
    m_bBaumBeschaeftigt = false;
    throw;
  }
  m_bBaumBeschaeftigt = false;
  if (geaendert) m_doc.SetModifiedFlag(true);
  // A rebuilt structure makes this item obsolete, so its picture is renewed only if the tree
  // stays. The true result obliges the caller to call RebuildTree.
  if (!baumNeu && m_Modul.IsOk())
    if (auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(m_Modul)))
      m_pBaum->SetItemImage(m_Modul, StatusVon(d->basis));
  return baumNeu;
}

bool CZntMasterDLG::WechsleModul(const wxTreeItemId& eintrag) {
  if (m_Modul.IsOk()) {
    // Before anything is replaced, the module being left is collapsed and the focus taken off its
    // page, whose fields are about to be stored and destroyed.
    m_pBaum->Collapse(m_Modul);
    if (wxWindow* weiter = FindWindow(wxID_OK)) weiter->SetFocus();
    if (UebernehmeSeiten()) {
      // The structure changed: the modules are new, so is the tree. The view opens the next
      // module by its command.
      const int befehl = m_Felder.m_nResultCode != 1 ? ID_PROJEKT : ID_GRUNDDATEN;
      // The tree is rebuilt before the command goes out, so the command meets the new items.
      // Result code 1 leads to the basic data, any other code back to the project.
      RebuildTree();
      if (m_Befehl) m_Befehl(befehl);
      return false;
    }
  }
  // Also drops the old working copy, before the one for the new module is opened.
  DeletePages();
  m_Modul = eintrag;
  m_nSeite = 0;
  auto* daten = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(eintrag));
  if (daten == nullptr || daten->art == nullptr) return false;
  // The leading :: is needed because the class has a member of the same name that takes a command.
  m_pArbeit = ::OeffneModul(*daten->art, daten->adresse, m_doc);
  CModul* nummeriert = m_pArbeit ? m_pArbeit->Nummeriert() : nullptr;
  if (m_pArbeit) {
    // Frozen while the pages are created, so the frame does not flicker with each one.
    m_pRahmen->Freeze();
    for (const CSeitenWunsch& w : m_pArbeit->seiten) {
      std::unique_ptr<CZntDialog> seite = m_Register.Erzeuge(w.vorlage, w.daten);
      if (!seite) continue;
      seite->SetOwner(this);
      CModul* fuer = nummeriert != nullptr ? nummeriert : dynamic_cast<CModul*>(w.objekt);
      // A page that cannot be created is deleted by its unique_ptr as the loop goes on.
      if (!seite->Create(m_pRahmen, {}, &m_doc, fuer)) continue;
      seite->Hide();
      m_pRahmen->GetSizer()->Add(seite.get(), 1, wxEXPAND);
      // From here on the frame window owns the page, and DeletePages ends it with Destroy.
      m_Seiten.push_back(seite.release());
    }
    m_pRahmen->Thaw();
  }
  LoeseKinderAuf();
  m_pBaum->Expand(eintrag);
  // Allows OnSeiteAktivieren one search for a page with failing values in the newly opened module.
  m_bFrisch = true;
  Refresh();
  return true;
}

// --- messages -------------------------------------------------------------------------------------

std::intptr_t CZntMasterDLG::OnSeiteAktivieren() {
  // The search runs only if the module item itself is selected; a group chosen directly keeps its
  // own page.
  if (m_bFrisch && m_pBaum->GetSelection() == m_Modul) {
    m_bFrisch = false;
    // The first page whose values fail opens instead of the first one.
    for (int i = 0; i < SeitenAnzahl(); ++i) {
      // Zero means that the values fail. If page 2 is the first to fail, its group is selected and
      // it replaces page 0; if page 0 fails, it is already shown and the loop ends.
      if (Seite(i)->CheckInputs() != 0) continue;
      if (i != 0) {
        const wxTreeItemId kind = KindMitSeite(m_Modul, i);
        VersteckeSeite();
        // The selection event is skipped, because the next line shows the page directly.
        if (kind.IsOk()) Waehle(kind, true);
        ZeigeSeite(i);
        Seite(i)->FocusPage();
        return 0;
      }
      break;
    }
  }
  CZntDialog* seite = GezeigteSeite();
  if (seite == nullptr) return 0;
  const std::vector<wxWindow*> felder = seite->EingabeFelder();
  // With good values the first field gets the focus. Otherwise the page chooses the place itself
  // through FocusPage.
  if (seite->CheckInputs() != 0 && !felder.empty())
    felder.front()->SetFocus();
  else
    seite->FocusPage();
  return 0;
}

std::intptr_t CZntMasterDLG::OnNaechsteSeite(bool neuBeginnen) {
  if (m_Seiten.empty()) return 0;
  if (CZntDialog* s = GezeigteSeite()) s->UpdateData(1);
  VersteckeSeite();
  const wxTreeItemId auswahl = m_pBaum->GetSelection();
  // `neuBeginnen` returns to page 0; otherwise the walk goes one page on from m_nSeite, which
  // stays valid although the page has just been hidden.
  int index = neuBeginnen ? 0 : m_nSeite + 1;
  wxTreeItemId ziel;
  if (!neuBeginnen && auswahl.IsOk() && !m_pBaum->ItemHasChildren(auswahl)) {
    // A group without groups below it: the next group names the page, else the module ends.
    if (!IstModulEintrag(auswahl)) {
      ziel = m_pBaum->GetNextSibling(auswahl);
      // SeitenAnzahl() lies one past the last page, so the range check below fails and the walk
      // moves on to the next module.
      index = ziel.IsOk() ? SeiteVon(ziel) : SeitenAnzahl();
    } else {
      index = SeitenAnzahl();
    }
  } else if (auswahl.IsOk()) {
    // From a module item the group with the wanted page is looked up; from a group the next one at
    // the same level is taken.
    ziel = IstModulEintrag(auswahl) ? KindMitSeite(auswahl, index) : m_pBaum->GetNextSibling(auswahl);
  }
  if (index >= 0 && index < SeitenAnzahl()) {
    if (ziel.IsOk()) Waehle(ziel, true);
    ZeigeSeite(index);
    FokusErstesFeld(*Seite(index));
    return 1;
  }
  // No page is left in this module. Selecting the next one lets OnSelChanged take the data back
  // and open it; after the last module the calculation starts.
  const wxTreeItemId naechstes = m_pBaum->GetNextSibling(m_Modul);
  if (naechstes.IsOk())
    m_pBaum->SelectItem(naechstes);
  else
    Berechnen();
  return 1;
}

std::intptr_t CZntMasterDLG::OnVorigeSeite() {
  // Set for the whole walk, so the selections below do not post WM_AKTIVIEREN, which would take
  // the focus away from the last field. Each way out clears it again.
  m_bSeitenGang = true;
  if (CZntDialog* s = GezeigteSeite()) s->UpdateData(1);
  VersteckeSeite();
  const int index = m_nSeite - 1;
  if (index < 0) {
    const wxTreeItemId vorher = m_pBaum->GetPrevSibling(m_Modul);
    if (!vorher.IsOk()) {
      // The first page of the first module: the walk stays where it is.
      ZeigeSeite(0);
      if (CZntDialog* s = Seite(0)) FokusErstesFeld(*s);
      m_bSeitenGang = false;
      return 0;
    }
    // Before the first page lies the previous module. Selecting it creates its pages, and its last
    // group is then chosen so the walk goes on from the end.
    m_pBaum->SelectItem(vorher);
    if (m_pBaum->ItemHasChildren(vorher)) {
      const wxTreeItemId letztes = m_pBaum->GetLastChild(vorher);
      m_pBaum->SelectItem(letztes);
    }
  } else {
    const wxTreeItemId auswahl = m_pBaum->GetSelection();
    wxTreeItemId ziel = auswahl.IsOk() && !IstModulEintrag(auswahl) ? m_pBaum->GetPrevSibling(auswahl) : wxTreeItemId();
    // In front of the first group lies the module item itself, which stands for page 0.
    if (!ziel.IsOk()) ziel = m_Modul;
    Waehle(ziel, true);
    if (ziel == m_Modul) m_pBaum->Expand(m_Modul);
    ZeigeSeite(ziel == m_Modul ? 0 : std::max(0, std::min(index, SeiteVon(ziel))));
    if (!IstModulEintrag(ziel) && Seite(SeiteVon(ziel)) != nullptr) ZeigeSeite(SeiteVon(ziel));
  }
  if (CZntDialog* s = GezeigteSeite()) FokusLetztesFeld(*s);
  m_bSeitenGang = false;
  return 1;
}

std::intptr_t CZntMasterDLG::OnWeiterModul() {
  const wxTreeItemId modul = ModulVon(m_pBaum->GetSelection());
  const wxTreeItemId naechstes = modul.IsOk() ? m_pBaum->GetNextSibling(modul) : wxTreeItemId();
  if (m_Modul.IsOk()) m_pBaum->Collapse(m_Modul);
  // Marks the step as forward, so a change of structure found on leaving the module continues with
  // the basic data.
  m_Felder.m_nResultCode = 1;
  if (naechstes.IsOk())
    m_pBaum->SelectItem(naechstes);
  else
    Berechnen();
  return 0;
}

void CZntMasterDLG::SaveAndEnd() {
  try {
    const wxTreeItemId auswahl = m_pBaum->GetSelection();
    if (!auswahl.IsOk()) return;
    wxTreeItemId ziel;
    if (m_Felder.m_nResultCode == 1) {
      // Forward goes down before it goes on: the first group of the item, then the next item at
      // its level, and from the last group the module after the open one.
      wxTreeItemIdValue c;
      ziel = m_pBaum->GetFirstChild(auswahl, c);
      if (!ziel.IsOk()) ziel = m_pBaum->GetNextSibling(auswahl);
      if (!ziel.IsOk() && m_Modul.IsOk()) ziel = m_pBaum->GetNextSibling(m_Modul);
    } else if (IstModulEintrag(auswahl)) {
      const wxTreeItemId vorher = m_pBaum->GetPrevSibling(auswahl);
      if (vorher.IsOk()) {
        ziel = vorher;
        if (m_pBaum->ItemHasChildren(vorher)) {
          // The previous module opens first, then its last group.
          m_pBaum->SelectItem(vorher);
          ziel = m_pBaum->GetLastChild(vorher);
        }
      }
    } else {
      ziel = m_pBaum->GetPrevSibling(auswahl);
      if (!ziel.IsOk()) ziel = m_Modul;
    }
    if (ziel.IsOk()) {
      if (CZntDialog* s = GezeigteSeite()) s->UpdateData(1);
      // The selection alone changes the page or module, through OnSelChanged. Without a target,
      // forward starts the calculation, while back stays where it is.
      m_pBaum->SelectItem(ziel);
    } else if (m_Felder.m_nResultCode == 1) {
      Berechnen();
    }
  } catch (const std::exception& e) {
    MeldeFehler(e);
  }
}

void CZntMasterDLG::Berechnen() {
  if (m_Befehl) m_Befehl(ID_BERECHNEN);
  Hide();
}

std::intptr_t CZntMasterDLG::OnSeiteWechseln(int art, std::intptr_t nummer) {
  const bool mehrfach = m_doc.IsMehrfach();
  // `nummer` packs two 16-bit values for a multiple occupancy: 0x00010002 means occupancy 2 and
  // position 1. In a single occupancy the whole number is the index.
  const int unten = static_cast<int>(nummer & 0xFFFF);
  const int oben = static_cast<int>((nummer >> 16) & 0xFFFF);
  auto suche = [&](const CObjektArray& arr, bool mitPosition) {
    if (!mehrfach) return static_cast<int>(nummer);
    for (int i = 0; i < arr.GetSize(); ++i) {
      const auto* m = dynamic_cast<const CModul*>(arr.GetAt(i));
      if (m != nullptr && m->m_nBelegung == unten && (!mitPosition || m->m_nPosition == oben)) return i;
    }
    // Without a match the first element is taken. In an empty array the range checks below then
    // leave `modul` null and the result is 0.
    return 0;
  };
  const void* modul = nullptr;
  switch (art) {
    case 2:
      m_doc.m_nAktWaerme = suche(m_doc.m_arrWaerme, true);
      if (m_doc.m_nAktWaerme >= 0 && m_doc.m_nAktWaerme < m_doc.m_arrWaerme.GetSize())
        modul = m_doc.m_arrWaerme.Get(m_doc.m_nAktWaerme);
      break;
    case 4:
      m_doc.m_nAktSchorn = suche(m_doc.m_arrSchorn, false);
      if (m_doc.m_nAktSchorn >= 0 && m_doc.m_nAktSchorn < m_doc.m_arrSchorn.GetSize())
        modul = m_doc.m_arrSchorn.Get(m_doc.m_nAktSchorn);
      break;
    case 5:
    case 6:
      m_doc.m_nAktVerb = suche(m_doc.m_arrVerb, true);
      if (m_doc.m_nAktVerb >= 0 && m_doc.m_nAktVerb < m_doc.m_arrVerb.GetSize())
        modul = m_doc.m_arrVerb.Get(m_doc.m_nAktVerb);
      break;
    case 3: modul = &m_doc.m_NebenLuft; break;
    case 7: modul = &m_doc.m_SKopf; break;
    case 8: modul = m_doc.m_pWTauscher.get(); break;
    case 9: modul = &m_doc.m_AbgasAbluft; break;
    default: return 0;
  }
  return modul != nullptr && SelectModul(modul) ? 1 : 0;
}

std::intptr_t CZntMasterDLG::OnBaumErgaenzen(std::uintptr_t daten) {
  if (!m_Modul.IsOk()) return 0;
  // Zero stands for page 1, the first page after the one the module item shows.
  const int seite = daten == 0 ? 1 : static_cast<int>(daten);
  // A group for this page must not be added twice; then the module is only expanded.
  if (KindMitSeite(m_Modul, seite).IsOk()) {
    m_pBaum->Expand(m_Modul);
    return 0;
  }
  if (CZntDialog* s = GezeigteSeite()) {
    // The page lets its module add the input group through the same hook the tree is filled with.
    CGuiHooks vorher = RegisterGuiHooks({});
    CGuiHooks hooks = vorher;
    hooks.fuegeNavigatorEintragHinzu = [this](NavigatorItem eltern, const std::string& text, int bild, CObject* objekt,
                                              int nummer) -> NavigatorItem {
      const wxTreeItemId id = m_pBaum->AppendItem(AusGriff(eltern), wxString::FromUTF8(text), Bild(bild), -1,
                                                  new CEintrag(objekt, nummer, false));
      return Griff(id);
    };
    RegisterGuiHooks(hooks);
    m_bBaumBeschaeftigt = true;
    try {
      s->ErgaenzeBaum(*m_pBaum, m_Modul);
    } catch (const std::exception& e) {
      // An error is reported here and not passed on, so the busy flag and the former hooks are
      // restored below either way.
      MeldeFehler(e);
    }
    m_bBaumBeschaeftigt = false;
    RegisterGuiHooks(std::move(vorher));
  }
  m_pBaum->Expand(m_Modul);
  return 1;
}

std::intptr_t CZntMasterDLG::OnBaumLoeschen(std::uintptr_t daten) {
  if (!m_Modul.IsOk()) return 1;
  const wxTreeItemId kind = KindMitSeite(m_Modul, static_cast<int>(daten));
  if (kind.IsOk()) {
    // Deleting a selected item can move the selection, and OnSelChanged must not take that for a
    // choice by the user.
    m_bBaumBeschaeftigt = true;
    m_pBaum->Delete(kind);
    m_bBaumBeschaeftigt = false;
  }
  return 1;
}

std::intptr_t CZntMasterDLG::OnZetaSeiten(int speichern, std::intptr_t vorlage) {
  if (vorlage != IDD_ZETA && vorlage != IDD_ZETA_EINTRITT) return 0;
  std::intptr_t gefunden = 0;
  for (CZntDialog* s : m_Seiten)
    if (s->TemplateId() == IDD_ZETA || s->TemplateId() == IDD_ZETA_EINTRITT) {
      // `speichern` goes straight to UpdateData: 1 stores the fields of these pages, 0 shows the
      // values again.
      s->UpdateData(speichern);
      gefunden = 1;
    }
  return gefunden;
}

// --- what the view asks ---------------------------------------------------------------------------

bool CZntMasterDLG::SelectModul(const void* modul) {
  if (modul == nullptr) return false;
  const wxTreeItemId wurzel = m_pBaum->GetRootItem();
  wxTreeItemIdValue c;
  wxTreeItemId gefunden;
  // Items are found by the address kept in `adresse`. The pointer passed in must therefore be that
  // of the same object in its own type, as a pointer to one of its base classes could differ.
  for (wxTreeItemId k = m_pBaum->GetFirstChild(wurzel, c); k.IsOk(); k = m_pBaum->GetNextChild(wurzel, c))
    if (auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(k)); d != nullptr && d->adresse == modul) {
      gefunden = k;
      break;
    }
  if (!gefunden.IsOk()) return false;
  if (!IsShown()) {
    CenterDialog();
    Show();
    ZieheMausAufOK(*this);
  }
  // Selecting the selected item sends no event, so the first page is shown and activated directly.
  if (m_pBaum->GetSelection() == gefunden && m_Modul == gefunden) {
    ZeigeSeite(0);
    PosteNachricht(this, WM_AKTIVIEREN);
  } else {
    m_pBaum->SelectItem(gefunden);
  }
  Raise();
  return true;
}

bool CZntMasterDLG::OeffneModul(int befehl) {
  const void* modul = nullptr;
  auto aus = [](auto& arr, int index) -> const void* {
    // An index outside the array gives null, which SelectModul answers with false.
    return index >= 0 && index < arr.GetSize() ? arr.Get(index) : nullptr;
  };
  switch (befehl) {
    case ID_PROJEKT: modul = &m_doc.m_Projekt; break;
    case ID_AUFBAU: modul = &m_doc.m_AufBau; break;
    case ID_GRUNDDATEN: modul = &m_doc.GetGrunddaten(); break;
    case ID_AUFSTELLRAUM:
      modul = m_doc.IsMehrfach() ? aus(m_doc.m_arrAufRaumMF, 0) : static_cast<const void*>(&m_doc.m_AufRaum);
      break;
    case ID_WAERMEERZEUGER: modul = aus(m_doc.m_arrWaerme, m_doc.m_nAktWaerme); break;
    case ID_VERBINDUNGSSTUECK: modul = aus(m_doc.m_arrVerb, m_doc.m_nAktVerb); break;
    case ID_SCHORNSTEIN: modul = aus(m_doc.m_arrSchorn, m_doc.m_nAktSchorn); break;
    case ID_SCHORNSTEINKOPF: modul = &m_doc.m_SKopf; break;
    case ID_NEBENLUFT: modul = &m_doc.m_NebenLuft; break;
    case ID_WAERMETAUSCHER: modul = m_doc.m_pWTauscher.get(); break;
    default: return false;
  }
  m_Felder.m_nResultCode = 1;
  try {
    return SelectModul(modul);
  } catch (const std::exception& e) {
    MeldeFehler(e);
    return false;
  }
}

int CZntMasterDLG::GetModulCommand() const {
  if (!m_Modul.IsOk()) return 0;
  auto* d = dynamic_cast<CEintrag*>(m_pBaum->GetItemData(m_Modul));
  return d != nullptr && d->art != nullptr ? d->art->befehl : 0;
}

int CZntMasterDLG::SchliesseModul() {
  if (!m_Modul.IsOk()) return 0;
  // Read first, since both RebuildTree and Schliessen reset m_Modul, from which the command is
  // derived.
  const int befehl = GetModulCommand();
  if (wxWindow* weiter = FindWindow(wxID_OK)) weiter->SetFocus();
  bool baumNeu = false;
  try {
    baumNeu = UebernehmeSeiten();
  } catch (const std::exception& e) {
    MeldeFehler(e);
  }
  if (baumNeu) {
    // RebuildTree has already removed the pages and the module state, so hiding the dialog is all
    // that remains.
    RebuildTree();
    Hide();
    return befehl;
  }
  Schliessen(2);
  return befehl;
}

// Posted, so the dialog closes from the event loop and not in the middle of the caller's work.
void CZntMasterDLG::BitteSchliessen() { PosteNachricht(this, WM_SCHLIESSEN, 2, 0); }

void CZntMasterDLG::Zeige(bool sichtbar) { Show(sichtbar); }

void CZntMasterDLG::Schliessen(int code) {
  if (m_Modul.IsOk()) m_pBaum->Collapse(m_Modul);
  // Drops the working copy without taking it back into the document. SchliesseModul therefore
  // calls UebernehmeSeiten before it comes here.
  DeletePages();
  m_nSeite = 0;
  m_Modul = wxTreeItemId();
  // Clearing the selection must not reach OnSelChanged, since the pages and the module are gone.
  m_bBaumBeschaeftigt = true;
  m_pBaum->UnselectAll();
  m_bBaumBeschaeftigt = false;
  m_pKopf->SetLabel(wxString());
  Hide();
  if (m_pAnsicht != nullptr) PosteNachricht(m_pAnsicht, WM_SCHLIESSEN, static_cast<std::uintptr_t>(code), 0);
}

void CZntMasterDLG::CenterDialog() {
  wxWindow* rahmen = GetParent();
  if (m_pAnsicht == nullptr || rahmen == nullptr) {
    CentreOnScreen();
    return;
  }
  const wxRect ansicht = m_pAnsicht->GetScreenRect();
  const wxRect aussen = rahmen->GetScreenRect();
  const wxSize groesse = GetSize();
  int x = ansicht.x + (ansicht.width - groesse.x) / 2;
  // GetBottom() is the last row inside the frame, hence the + 1. A frame from 0 to 899 and a
  // dialog 500 high give y = 400, so both lower edges meet.
  int y = aussen.GetBottom() + 1 - groesse.y;
  // Kept on the screen the frame is on.
  const int nummer = wxDisplay::GetFromWindow(rahmen);
  const wxRect schirm = wxDisplay(nummer == wxNOT_FOUND ? 0u : static_cast<unsigned>(nummer)).GetClientArea();
  // The inner min keeps the right edge on the screen and the outer max the left one. If the dialog
  // is wider than the screen, the left edge wins; the next line does the same for the height.
  x = std::max(schirm.x, std::min(x, schirm.GetRight() + 1 - groesse.x));
  y = std::max(schirm.y, std::min(y, schirm.GetBottom() + 1 - groesse.y));
  Move(x, y);
}
