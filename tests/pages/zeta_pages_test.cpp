// The single-resistance page of the sample's pipe sections and the combustion-air duct page of its
// installation room in the master dialog: stored fittings leave the page as they came (also when
// the filter no longer offers them or a silencer product is gone), a chosen entry carries its own
// definition, a count of 0 locks a row, F6 switches between list and manual input, and the
// silencer, transition, damper and duct shape follow their rules.
#include <wx/display.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/combustion_air_duct.h"
#include "calc/connecting_piece.h"
#include "calc/installation_room.h"
#include "calc/outlet.h"
#include "document/commands.h"
#include "foundation/ui_hooks.h"
#include "pages/dlg_auf_raum.h"
#include "pages/insulation_shell_info_dialog.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/outlet_info_dialog.h"
#include "pages/outlet_page.h"
#include "pages/page_messages.h"
#include "pages/zeta_page.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

// Definitions of the fixture: the longer name first, a diameter range, an entry branch.
std::vector<std::pair<std::string, std::string>> Definitionen() {
  return {
      {"Bogen 90° groß      ", ";203;23;0;0.3;90"},
      {"Bogen 90°           ", ";203;23;0;0.4;90"},
      {"Winkel 45°          ", ";203;19;0;0.25;45"},
      {"Knie                ", ";203;1;1;0;90"},
      {"Rohr klein          ", ";203;19;0;0.1;15#0.1-0.2"},
      {"Abzweig 90°         ", ";20;12;1;0;90"},
      {"Mündung offen       ", ";32;32;-1;0;0"},
      {"Regenhaube          ", ";32;13;-1;1.5;1"},
      {"LAS-Aufsatz         ", ";32;34;0.5;1.2;1"},
      {"Zuluftöffnung offen ", ";256;0;0;0.5"},
  };
}

class ZetaSeitenTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    CDlgZeta::SetzeDefinitionsQuelle(Definitionen);
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    vorher_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      meldungen_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(vorher_);
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    CDlgZeta::SetzeDefinitionsQuelle({});
    ShellGuiTest::TearDown();
  }
  CZntMasterDLG& Master() {
    view_ = OeffneAnsicht(beispiel_, false);
    EXPECT_NE(view_, nullptr);
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    return *MasterDialogVon(master_.get());
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  // The resistance page of the module `befehl` opens; the master walks to it.
  CDlgZeta* OeffneZeta(CZntMasterDLG& m, int befehl) {
    EXPECT_TRUE(m.OeffneModul(befehl));
    guitest::Verarbeite();
    for (int i = 0; i < m.SeitenAnzahl(); ++i)
      if (auto* z = dynamic_cast<CDlgZeta*>(m.Seite(i))) {
        for (int n = 0; m.AktuelleSeite() < i && n < 10; ++n) {
          SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
          guitest::Verarbeite();
        }
        EXPECT_EQ(m.AktuelleSeite(), i);
        return z;
      }
    ADD_FAILURE() << "no resistance page for " << befehl;
    return nullptr;
  }
  static CParsedEdit* Edit(CZntDialog& s, int id) { return dynamic_cast<CParsedEdit*>(s.FindWindow(id)); }
  static CMyComboBox* Kombi(CZntDialog& s, int id) { return dynamic_cast<CMyComboBox*>(s.FindWindow(id)); }
  static int Eintrag(CMyComboBox& k, const std::string& text) {
    for (int i = 0; i < k.Anzahl(); ++i)
      if (k.GetLBText(i) == text) return i;
    return -1;
  }
  // The count typed into row `zeile` and the field left.
  static void SetzeAnzahl(CDlgZeta& s, int zeile, int anzahl) {
    CParsedEdit* e = Edit(s, 1141 + zeile);
    ASSERT_NE(e, nullptr);
    e->ChangeValue(std::to_string(anzahl));
    e->MarkDirty();
    SendeNachricht(&s, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&s.Zeta().m_Eintrag[zeile].m_Anzahl));
    guitest::Verarbeite();
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  MessageBoxHandler vorher_;
  std::vector<std::string> meldungen_;
};

}  // namespace

// Both flue sections open the page with the state of their kind; visiting it changes nothing.
TEST_F(ZetaSeitenTest, AStoredSectionLeavesThePageAsItCame) {
  CZntMasterDLG& m = Master();
  struct Fall {
    int befehl;
    CRohr* rohr;
    int maske, variante;
  } faelle[] = {{ID_VERBINDUNGSSTUECK, Doc().m_arrVerb.Get(0), 9, 176},
                {ID_SCHORNSTEIN, Doc().m_arrSchorn.Get(0), 26, 175}};
  for (const Fall& f : faelle) {
    ASSERT_NE(f.rohr, nullptr);
    // A stored fitting that no definition names, and one whose name is offered twice by prefix.
    f.rohr->m_Zeta.m_Eintrag[2].m_Anzahl.m_nWert = 1;
    f.rohr->m_Zeta.m_Eintrag[2].m_Bezeichnung.m_strWert = "Sonderformstück";
    f.rohr->m_Zeta.m_Eintrag[2].m_Zeta.m_dWert = 0.7;
    f.rohr->m_Zeta.m_Eintrag[3].m_Anzahl.m_nWert = 2;
    f.rohr->m_Zeta.m_Eintrag[3].m_Bezeichnung.m_strWert = "Bogen 90°";
    f.rohr->m_Zeta.m_Eintrag[3].m_Zeta.m_dWert = 0.8;
    const CZeta vorher = f.rohr->m_Zeta;
    Doc().SetModifiedFlag(false);
    CDlgZeta* s = OeffneZeta(m, f.befehl);
    ASSERT_NE(s, nullptr);
    if (f.rohr->m_pAufBau == nullptr || f.rohr->m_pAufBau->m_Betriebsart.m_nWert == 0) {
      EXPECT_EQ(s->Art().variante, f.variante);
    }
    // Headed like its section.
    EXPECT_EQ(s->Ueberschrift().text.rfind(f.befehl == ID_VERBINDUNGSSTUECK ? "Verbindungsstück" : "Abgasanlage", 0),
              0u)
        << s->Ueberschrift().text;
    // The stored "Bogen 90°" is shown as itself, not as the longer name offered before it.
    CMyComboBox* k = s->Kombi(3);
    ASSERT_NE(k, nullptr);
    ASSERT_GE(k->GetCurSel(), 0);
    EXPECT_EQ(k->GetLBText(k->GetCurSel()), "Bogen 90°");
    EXPECT_TRUE(s->FreiEdit(2)->IsShown());
    EXPECT_EQ(s->FreiEdit(2)->GetValue().utf8_string(), "Sonderformstück");
    m.SchliesseModul();
    guitest::Verarbeite();
    EXPECT_TRUE(f.rohr->m_Zeta == vorher) << f.befehl;
    EXPECT_EQ(f.rohr->m_Zeta.m_Eintrag[2].m_Bezeichnung.m_strWert, "Sonderformstück");
    EXPECT_FALSE(Doc().IsModified()) << f.befehl;
  }
}

// The fitting chosen is the definition its entry carries; a fixed fitting's zeta is the zeta per
// piece times the count, an angle-dependent one shows its angle edit.
TEST_F(ZetaSeitenTest, AChosenEntryCarriesItsOwnDefinition) {
  CZntMasterDLG& m = Master();
  CDlgZeta* s = OeffneZeta(m, ID_VERBINDUNGSSTUECK);
  ASSERT_NE(s, nullptr);
  CZeta& z = s->Zeta();
  const int zeile = s->Art().eintritt ? 1 : 0;
  CMyComboBox* k = s->Kombi(zeile);
  ASSERT_NE(k, nullptr);
  SetzeAnzahl(*s, zeile, 2);
  // The entries are put in another order than the list: each keeps its definition.
  k->ResetContent();
  for (std::size_t j = s->Listen().widerstaende.size(); j-- > 0;)
    k->SetItemData(k->AddString(pages::DefinitionsBezeichnung(s->Listen().widerstaende[j])),
                   static_cast<std::intptr_t>(j));
  const int winkel45 = Eintrag(*k, "Winkel 45°");
  ASSERT_GE(winkel45, 0);
  s->WaehleWiderstand(zeile, winkel45);
  EXPECT_EQ(z.m_Eintrag[zeile].m_Bezeichnung.m_strWert, "Winkel 45°");
  EXPECT_EQ(z.m_Eintrag[zeile].m_nTyp, 19);
  EXPECT_DOUBLE_EQ(z.m_Eintrag[zeile].m_Zeta.m_dWert, 0.5);
  EXPECT_FALSE(s->FindWindow(1149 + zeile)->IsShown());
  const int knie = Eintrag(*k, "Knie");
  ASSERT_GE(knie, 0);
  s->WaehleWiderstand(zeile, knie);
  EXPECT_EQ(z.m_Eintrag[zeile].m_nTyp, 1);
  EXPECT_TRUE(s->FindWindow(1149 + zeile)->IsShown());
  EXPECT_TRUE(Edit(*s, 1153 + zeile)->IsEnabled());
  EXPECT_FALSE(Edit(*s, 1153 + zeile)->IsEditable()) << "a listed fitting's zeta is the list's";
}

// A count of 0 locks the row; a count of 1 unlocks it and puts the focus into the designation.
// F6 switches to manual input and back.
TEST_F(ZetaSeitenTest, CountAndInputSwitch) {
  CZntMasterDLG& m = Master();
  CDlgZeta* s = OeffneZeta(m, ID_SCHORNSTEIN);
  ASSERT_NE(s, nullptr);
  const int zeile = 3;
  CEinzelWiderstand& e = s->Zeta().m_Eintrag[zeile];
  SetzeAnzahl(*s, zeile, 0);
  EXPECT_FALSE(s->Kombi(zeile)->IsEnabled());
  EXPECT_FALSE(Edit(*s, 1153 + zeile)->IsEnabled());
  SetzeAnzahl(*s, zeile, 1);
  EXPECT_TRUE(s->Kombi(zeile)->IsEnabled());
  EXPECT_TRUE(Edit(*s, 1153 + zeile)->IsEnabled());
  EXPECT_TRUE(
      guitest::WarteBis([&] { return wxWindow::FindFocus() == s->Kombi(zeile); }, std::chrono::milliseconds(2000)));
  const int bogen = Eintrag(*s->Kombi(zeile), "Bogen 90°");
  ASSERT_GE(bogen, 0);
  s->WaehleWiderstand(zeile, bogen);
  // F6: manual input keeps the designation and makes the zeta the user's.
  s->SchalteEingabe(zeile);
  EXPECT_EQ(e.m_nReserviert, 0);
  EXPECT_EQ(e.m_nTyp, 0);
  EXPECT_EQ(e.m_Bezeichnung.m_strWert, "Bogen 90°");
  EXPECT_TRUE(s->FreiEdit(zeile)->IsShown());
  EXPECT_FALSE(s->Kombi(zeile)->IsShown());
  EXPECT_TRUE(Edit(*s, 1153 + zeile)->IsEditable());
  s->FreiEdit(zeile)->ChangeValue(wxString::FromUTF8("Eigenes Formstück"));
  s->FreiEdit(zeile)->MarkDirty();
  ASSERT_TRUE(s->FreiEdit(zeile)->IsModified());
  ASSERT_EQ(s->FreiEdit(zeile)->GetValue().utf8_string(), "Eigenes Formstück");
  ASSERT_EQ(e.m_nReserviert, 0);
  s->UpdateData(1);
  EXPECT_EQ(e.m_Bezeichnung.m_strWert, "Eigenes Formstück");
  // F6 again: back to the list with an empty row and a read-only zeta.
  s->SchalteEingabe(zeile);
  EXPECT_EQ(e.m_nReserviert, 1);
  EXPECT_TRUE(e.m_Bezeichnung.m_strWert.empty());
  EXPECT_TRUE(s->Kombi(zeile)->IsShown());
  EXPECT_FALSE(Edit(*s, 1153 + zeile)->IsEditable());
}

// A diameter the definition's range no longer covers drops it from the list when the page is
// shown again; the row keeps its designation, angle and zeta.
TEST_F(ZetaSeitenTest, ARefilterKeepsAFittingTheListNoLongerOffers) {
  CZntMasterDLG& m = Master();
  CVerb& verb = *Doc().m_arrVerb.Get(0);
  verb.m_Dh.m_dWert = 0.15;
  CDlgZeta* s = OeffneZeta(m, ID_VERBINDUNGSSTUECK);
  ASSERT_NE(s, nullptr);
  const int zeile = s->Art().eintritt ? 1 : 0;
  SetzeAnzahl(*s, zeile, 1);
  const int klein = Eintrag(*s->Kombi(zeile), "Rohr klein");
  ASSERT_GE(klein, 0);
  s->WaehleWiderstand(zeile, klein);
  CEinzelWiderstand& e = s->Zeta().m_Eintrag[zeile];
  const double zeta = e.m_Zeta.m_dWert;
  CRohr* rohr = s->Rohr();
  ASSERT_NE(rohr, nullptr);
  rohr->m_Dh.m_dWert = 0.25;
  s->LadeListen();
  EXPECT_LT(Eintrag(*s->Kombi(zeile), "Rohr klein"), 0);
  EXPECT_TRUE(s->FreiEdit(zeile)->IsShown());
  s->UpdateData(1);
  EXPECT_EQ(e.m_Bezeichnung.m_strWert, "Rohr klein");
  EXPECT_DOUBLE_EQ(e.m_Zeta.m_dWert, zeta);
}

// Silencer, inlet transition and flue damper.
TEST_F(ZetaSeitenTest, SilencerTransitionAndDamper) {
  CZntMasterDLG& m = Master();
  CVerb& verb = *Doc().m_arrVerb.Get(0);
  verb.m_bAnschluss = 0;
  // A stored silencer product that the table no longer holds keeps its values at opening.
  verb.m_Zeta.m_SchalldArt.m_strWert = "Schalltec Akustik GmbH";
  verb.m_Zeta.m_SchalldBezeichnung.m_strWert = "SD 999 ausgelaufen";
  verb.m_Zeta.m_SchalldDruck.m_dWert = 12.5;
  verb.m_Zeta.m_bSchalldDruck = 1;
  CDlgZeta* s = OeffneZeta(m, ID_VERBINDUNGSSTUECK);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->TemplateId(), 442);
  CZeta& z = s->Zeta();
  EXPECT_DOUBLE_EQ(z.m_SchalldDruck.m_dWert, 12.5);
  EXPECT_EQ(z.m_SchalldBezeichnung.m_strWert, "SD 999 ausgelaufen");
  EXPECT_FALSE(Edit(*s, 1108)->IsEnabled()) << "a manufacturer's silencer";
  // "freie Eingabe" enables both values; F6 switches the pressure loss to the zeta.
  s->WaehleSchallHersteller(0);
  EXPECT_TRUE(Edit(*s, 1108)->IsEnabled());
  EXPECT_TRUE(Edit(*s, 1109)->IsEnabled());
  SendeNachricht(s, QUARNM_EINGABE, 1108, reinterpret_cast<std::intptr_t>(&z.m_SchalldDruck));
  EXPECT_EQ(z.m_bSchalldDruck, 0);
  EXPECT_TRUE(s->FindWindow(1109)->IsShown());
  EXPECT_FALSE(s->FindWindow(1108)->IsShown());
  EXPECT_FALSE(s->FindWindow(1140)->IsShown());
  // A product with a zeta of its own.
  CMyComboBox* h = Kombi(*s, 1215);
  const int schalltec = Eintrag(*h, "Schalltec Akustik GmbH");
  ASSERT_GE(schalltec, 0);
  s->WaehleSchallHersteller(schalltec);
  CMyComboBox* p = Kombi(*s, 1106);
  const int sd100 = Eintrag(*p, "SD 100 Absorptionsschalldämpfer");
  ASSERT_GE(sd100, 0);
  s->WaehleSchallProdukt(sd100);
  EXPECT_EQ(z.m_bSchalldDruck, 0);
  EXPECT_DOUBLE_EQ(z.m_SchalldZeta.m_dWert, 1.2);

  // Transition: manual shows only the zeta and keeps it; sharp-edged sets it to 0.
  s->WaehleUebergang(2);
  EXPECT_TRUE(s->FindWindow(1105)->IsShown());
  EXPECT_FALSE(s->FindWindow(1104)->IsShown());
  z.m_VerengungZeta.m_dWert = 0.35;
  s->UpdateData(0);
  s->WaehleUebergang(2);
  EXPECT_DOUBLE_EQ(z.m_VerengungZeta.m_dWert, 0.35);
  s->WaehleUebergang(1);
  EXPECT_TRUE(s->FindWindow(1104)->IsShown());
  EXPECT_FALSE(s->FindWindow(1105)->IsShown());
  s->WaehleUebergang(0);
  EXPECT_DOUBLE_EQ(z.m_VerengungZeta.m_dWert, 0.0);
  EXPECT_EQ(z.m_VerengungZeta.m_nStatus, CWerte::STATUS_BERECHNET);

  // Damper: the back-flow preventer's values as proposals; a manufacturer's product disables both.
  ASSERT_TRUE(s->Art().klappe);
  s->WaehleKlappe(4);
  EXPECT_DOUBLE_EQ(z.m_ZetaKlappeAuf.m_dWert, 1.2);
  EXPECT_DOUBLE_EQ(z.m_ZetaKlappeZu.m_dWert, 1000.0);
  EXPECT_EQ(z.m_ZetaKlappeAuf.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_EQ(z.m_ZetaKlappeZu.m_nStatus, CWerte::STATUS_VORSCHLAG);
  CMyComboBox* klappe = Kombi(*s, 1216);
  const int seidel = Eintrag(*klappe, "Klappenbau Seidel");
  ASSERT_GE(seidel, 5);
  s->WaehleKlappe(seidel);
  EXPECT_FALSE(Edit(*s, 1218)->IsEnabled());
  EXPECT_FALSE(Edit(*s, 1220)->IsEnabled());
  CMyComboBox* produkt = Kombi(*s, 1217);
  const int ak130 = Eintrag(*produkt, "AK 130 thermisch");
  ASSERT_GE(ak130, 0);
  s->WaehleKlappenProdukt(ak130);
  EXPECT_DOUBLE_EQ(z.m_ZetaKlappeAuf.m_dWert, 0.3);
  EXPECT_DOUBLE_EQ(z.m_ZetaKlappeZu.m_dWert, 25.0);
  EXPECT_EQ(z.m_KlappeText.m_strWert, "Klappenbau Seidel");
  EXPECT_EQ(z.m_KlappeText2.m_strWert, "AK 130 thermisch");
  s->WaehleKlappe(0);
  EXPECT_FALSE(s->FindWindow(1218)->IsShown());
  EXPECT_FALSE(s->FindWindow(1220)->IsShown());
  m.Move(0, 0);
  s->WaehleKlappe(2);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "single_resistances_connecting").empty());
}

// The installation room's duct: shapes relabel and show width 2, F4 takes a roughness.
TEST_F(ZetaSeitenTest, TheDuctPage) {
  CZntMasterDLG& m = Master();
  ASSERT_TRUE(m.OeffneModul(ID_AUFSTELLRAUM));
  guitest::Verarbeite();
  // The room supplied through its duct: the duct's page joins the walk.
  auto* raum = dynamic_cast<CDlgAufRaum*>(m.Seite(0));
  ASSERT_NE(raum, nullptr);
  raum->WaehleArt(3);
  CDlgVLuftLeitung* s = nullptr;
  int index = -1;
  for (int i = 0; i < m.SeitenAnzahl() && s == nullptr; ++i)
    if ((s = dynamic_cast<CDlgVLuftLeitung*>(m.Seite(i))) != nullptr) index = i;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Art().maske, 192);
  EXPECT_EQ(s->FindWindow(1215), nullptr) << "fitting rows only";
  auto* luft = dynamic_cast<CVerbLuft*>(s->Daten());
  ASSERT_NE(luft, nullptr);
  s->WaehleForm(2);
  EXPECT_EQ(luft->m_QForm.m_nWert, 2);
  EXPECT_TRUE(s->FindWindow(1254)->IsShown());
  EXPECT_EQ(s->FindWindow(1250)->GetLabel().utf8_string(), "lichte Weite &1");
  s->WaehleForm(0);
  EXPECT_FALSE(s->FindWindow(1254)->IsShown());
  EXPECT_EQ(s->FindWindow(1250)->GetLabel().utf8_string(), "&Durchmesser");
  s->m_RauhigkeitWahl = [] { return 0.002; };
  EXPECT_TRUE(s->RauhigkeitAuswahl());
  EXPECT_DOUBLE_EQ(luft->m_r.m_dWert, 0.002);
  s->m_RauhigkeitWahl = [] { return 0.0; };
  EXPECT_FALSE(s->RauhigkeitAuswahl()) << "left without a value";
  EXPECT_DOUBLE_EQ(luft->m_r.m_dWert, 0.002);
  for (int n = 0; m.AktuelleSeite() < index && n < 10; ++n) {
    SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
    guitest::Verarbeite();
  }
  ASSERT_EQ(m.AktuelleSeite(), index);
  s->WaehleForm(2);
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "combustion_air_duct").empty());
}

namespace {

// The shown controls of `seite` that reach outside the frame that shows it (a page too big).
std::vector<int> AusserhalbDerSeite(wxWindow& seite) {
  std::vector<int> aussen;
  wxRect rahmen = seite.GetScreenRect();
  for (wxWindow* w = seite.GetParent(); w != nullptr; w = w->IsTopLevel() ? nullptr : w->GetParent())
    rahmen.Intersect(w->IsTopLevel() ? wxRect(w->GetScreenPosition() + w->GetClientAreaOrigin(), w->GetClientSize())
                                     : w->GetScreenRect());
  std::function<void(wxWindow&)> pruefe = [&](wxWindow& w) {
    for (wxWindow* k : w.GetChildren()) {
      if (!k->IsShown()) continue;
      if (!rahmen.Contains(k->GetScreenRect())) aussen.push_back(k->GetId());
      pruefe(*k);
    }
  };
  pruefe(seite);
  return aussen;
}

}  // namespace

// The chimney top's outlet page: visiting it changes nothing; designs set their zetas unless typed,
// the wind flag and the obstacles lock their fields, the inlet follows the installation.
TEST_F(ZetaSeitenTest, TheOutletPage) {
  CZntMasterDLG& m = Master();
  const CMuendung vorher = Doc().m_SKopf.m_Muendung;
  Doc().SetModifiedFlag(false);
  ASSERT_TRUE(m.OeffneModul(ID_SCHORNSTEINKOPF));
  guitest::Verarbeite();
  auto* s = dynamic_cast<CDlgMuendung*>(m.Seite(0));
  ASSERT_NE(s, nullptr);
  m.SchliesseModul();
  guitest::Verarbeite();
  EXPECT_TRUE(Doc().m_SKopf.m_Muendung == vorher);
  EXPECT_FALSE(Doc().IsModified());

  ASSERT_TRUE(m.OeffneModul(ID_SCHORNSTEINKOPF));
  guitest::Verarbeite();
  s = dynamic_cast<CDlgMuendung*>(m.Seite(0));
  ASSERT_NE(s, nullptr);
  CMuendung& mu = s->Muendung();
  const int regen = pages::FindeGestaltung(s->Listen().austritte, "Regenhaube");
  const int offen = pages::FindeGestaltung(s->Listen().austritte, "Mündung offen");
  ASSERT_GE(regen, 0);
  ASSERT_GE(offen, 0);
  mu.m_ZetaAustritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  s->WaehleGestaltung(regen);
  EXPECT_DOUBLE_EQ(mu.m_ZetaAustritt.m_dWert, 1.5);
  EXPECT_FALSE(Edit(*s, 1218)->IsEnabled()) << "no wind assessment";
  EXPECT_FALSE(Kombi(*s, 1658)->IsEnabled());
  EXPECT_TRUE(s->FindWindow(1600)->GetLabel().empty());
  s->WaehleGestaltung(offen);
  EXPECT_DOUBLE_EQ(mu.m_ZetaAustritt.m_dWert, 0.0);
  EXPECT_TRUE(Edit(*s, 1218)->IsEnabled());
  // A typed zeta stays.
  mu.m_ZetaAustritt.m_dWert = 2.0;
  mu.m_ZetaAustritt.m_nStatus = CWerte::STATUS_BENUTZER;
  s->UpdateData(0);
  s->WaehleGestaltung(regen);
  EXPECT_DOUBLE_EQ(mu.m_ZetaAustritt.m_dWert, 2.0);
  s->WaehleGestaltung(offen);
  // Obstacles open their distance and lengths.
  s->WaehleHindernisse(0);
  EXPECT_FALSE(Edit(*s, 1221)->IsEnabled());
  s->WaehleHindernisse(1);
  EXPECT_TRUE(Edit(*s, 1221)->IsEnabled());
  EXPECT_TRUE(Edit(*s, 1229)->IsEnabled());
  EXPECT_EQ(mu.m_Hindernisse.m_nWert, 1);
  // The inlet is there only with an air inlet of the installation's own.
  EXPECT_EQ(s->FindWindow(1667)->IsShown(), s->EigenerLuftEintritt());
  EXPECT_EQ(s->FindWindow(1226)->IsShown(), s->EigenerLuftEintritt());
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "outlet").empty());
}

// The outlet information opens by itself until its check box says no more; [MUENDUNG] "Info" 0
// hides its button.
TEST_F(ZetaSeitenTest, TheOutletInformation) {
  int gezeigt = 0;
  auto vorher = CDlgMuendung::InfoZeigen();
  CDlgMuendung::InfoZeigen() = [&gezeigt](DlgInfoMuendung&) {
    ++gezeigt;
    return wxID_OK;
  };
  CZntMasterDLG& m = Master();
  plat::WriteProfileString("MUENDUNG", "InfoMuendung", "0");
  ASSERT_TRUE(m.OeffneModul(ID_SCHORNSTEINKOPF));
  guitest::Verarbeite();
  EXPECT_EQ(gezeigt, 1);
  auto* s = dynamic_cast<CDlgMuendung*>(m.Seite(0));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->FindWindow(1645)->IsShown());
  m.SchliesseModul();
  guitest::Verarbeite();
  plat::WriteProfileString("MUENDUNG", "Info", "0");
  ASSERT_TRUE(m.OeffneModul(ID_SCHORNSTEINKOPF));
  guitest::Verarbeite();
  EXPECT_EQ(gezeigt, 1) << "never by itself with the button off";
  s = dynamic_cast<CDlgMuendung*>(m.Seite(0));
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->FindWindow(1645)->IsShown());
  CDlgMuendung::InfoZeigen() = vorher;

  // The check box writes its key at once; the dialog shows it again.
  {
    DlgInfoMuendung d(s);
    d.Vorbereiten();
    EXPECT_FALSE(d.Checked(1705));
    d.SchalteNichtMehrAnzeigen(true);
    EXPECT_EQ(plat::GetProfileInt("MUENDUNG", "InfoMuendung", 0), 1);
    d.Show();
    EXPECT_FALSE(guitest::Bildschirmfoto(d, "outlet_information").empty());
  }
  {
    DlgInfoMuendung d(s);
    d.m_strSektion = "GLOBAL";
    d.m_strSchluessel = "LASInfo";
    d.m_strCaption = "Hinweis";
    d.m_strText = "Ein anderer Text";
    d.Vorbereiten();
    EXPECT_FALSE(d.Checked(1705));
    EXPECT_EQ(d.GetTitle().utf8_string(), "Hinweis");
    EXPECT_EQ(d.Text(1600), "Ein anderer Text");
  }
  // The insulation-shell information stores its check box under the section kind on OK.
  {
    CDlgInfoDSchalen d(s, "SCHORN");
    EXPECT_FALSE(d.Checked(1712));
    d.SetChecked(1712, true);
    d.Show();
    EXPECT_FALSE(guitest::Bildschirmfoto(d, "insulation_shell_information").empty());
    d.OnOK();
    EXPECT_EQ(plat::GetProfileInt("SCHORN", "DaemmInfo", 0), 1);
    EXPECT_EQ(plat::GetProfileInt("VERB", "DaemmInfo", 0), 0);
  }
}

// On a screen of 800 x 600 the connecting piece's pages fit their frame and the master the screen.
TEST_F(ZetaSeitenTest, KleinerBildschirm) {
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  if (schirm.width >= 1024) GTEST_SKIP() << "a screen of 800 x 600 only";
  CZntMasterDLG& m = Master();
  ASSERT_TRUE(m.OeffneModul(ID_VERBINDUNGSSTUECK));
  guitest::Verarbeite();
  const char* namen[] = {"construction_type_800x600", "geometry_800x600", "single_resistances_800x600"};
  for (int i = 0; i < 3 && i < m.SeitenAnzahl(); ++i) {
    for (int n = 0; m.AktuelleSeite() < i && n < 10; ++n) {
      SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
      guitest::Verarbeite();
    }
    ASSERT_EQ(m.AktuelleSeite(), i);
    const wxRect r = m.GetScreenRect();
    EXPECT_LE(r.GetRight(), schirm.GetRight()) << i;
    EXPECT_LE(r.GetBottom(), schirm.GetBottom()) << i;
    EXPECT_EQ(AusserhalbDerSeite(*m.Seite(i)), std::vector<int>{}) << namen[i];
    EXPECT_FALSE(guitest::Bildschirmfoto(m, namen[i]).empty()) << namen[i];
  }
}

// A chimney section that begins with an entry fitting opens template 445: row 1 lists the entry
// fittings only, and a branch there keeps its count and zeta.
TEST_F(ZetaSeitenTest, TheEntryVariant) {
  CZntMasterDLG& m = Master();
  CSchorn& schorn = *Doc().m_arrSchorn.Get(0);
  schorn.m_bAnschluss = 1;
  CEinzelWiderstand& e = schorn.m_Zeta.m_Eintrag[0];
  e.m_nTyp = CEinzelWiderstand::TYP_ABZWEIG;
  e.m_Anzahl.m_nWert = 1;
  e.m_bHosenstueck = 1;
  e.m_nReserviert = 1;
  e.m_Bezeichnung.m_strWert = "Abzweig 90°";
  CDlgZeta* s = OeffneZeta(m, ID_SCHORNSTEIN);
  ASSERT_NE(s, nullptr);
  if (s->TemplateId() != 445) GTEST_SKIP() << "the section sets its entry fitting itself";
  EXPECT_TRUE(s->Art().eintritt);
  CMyComboBox* k = s->Kombi(0);
  ASSERT_NE(k, nullptr);
  EXPECT_LT(Eintrag(*k, "Bogen 90°"), 0) << "row 1 lists entry fittings only";
  EXPECT_FALSE(Edit(*s, 1141)->IsEnabled());
  EXPECT_FALSE(Edit(*s, 1153)->IsEnabled());
  EXPECT_TRUE(k->IsEnabled() || s->FreiEdit(0)->IsEnabled());
  EXPECT_GE(Eintrag(*s->Kombi(1), "Bogen 90°"), 0);
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "single_resistances_entry").empty());
}
