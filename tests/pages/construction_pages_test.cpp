// The construction-type and geometry pages of the sample's pipe sections and the chimney-head page
// in the master dialog:
// stored sections leave the pages as they came, layers switch between list and free input, the
// presets come back in a new section, shapes lay out their rows, the surface shares switch their
// unit, and the offset computes, refuses and enters its bends.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/heat_generator.h"
#include "document/commands.h"
#include "foundation/ui_hooks.h"
#include "pages/chimney_head_page.h"
#include "pages/construction_page.h"
#include "pages/geometry_page.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/page_messages.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/combo_box.h"
#include "uilib/core/messages.h"
#include "uilib/parsed_edit.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

class BauartSeitenTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    vorher_ = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned type) {
      meldungen_.push_back(text);
      return (type & 0x0F) == MB_YESNO ? antwort_ : IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(vorher_);
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  CZntMasterDLG& Master() {
    view_ = OeffneAnsicht(beispiel_, false);
    EXPECT_NE(view_, nullptr);
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    return *MasterDialogVon(master_.get());
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  template <class Seite>
  Seite* Oeffne(CZntMasterDLG& m, int befehl, int index) {
    EXPECT_TRUE(m.OeffneModul(befehl));
    guitest::Verarbeite();
    EXPECT_GT(m.SeitenAnzahl(), index);
    if (m.SeitenAnzahl() <= index) return nullptr;
    GeheZu(m, index);
    return dynamic_cast<Seite*>(m.Seite(index));
  }
  // Walks to page `index` of the open module as "Weiter" does.
  static void GeheZu(CZntMasterDLG& m, int index) {
    for (int n = 0; m.AktuelleSeite() < index && n < 10; ++n) {
      SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
      guitest::Verarbeite();
    }
    EXPECT_EQ(m.AktuelleSeite(), index);
  }
  static CRohr& Rohr(CZntDialog& seite) { return *dynamic_cast<CRohr*>(seite.Daten()); }
  std::string Label(CZntDialog& s, int id) { return s.FindWindow(id)->GetLabel().utf8_string(); }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
  MessageBoxHandler vorher_;
  std::vector<std::string> meldungen_;
  int antwort_ = IDYES;
};

}  // namespace

TEST_F(BauartSeitenTest, TheSectionsOpenTheirOwnPages) {
  CZntMasterDLG& m = Master();
  for (int befehl : {ID_VERBINDUNGSSTUECK, ID_SCHORNSTEIN}) {
    ASSERT_TRUE(m.OeffneModul(befehl));
    guitest::Verarbeite();
    ASSERT_GE(m.SeitenAnzahl(), 2);
    EXPECT_NE(dynamic_cast<CDlgBauart*>(m.Seite(0)), nullptr) << befehl;
    EXPECT_NE(dynamic_cast<CDlgGeomet*>(m.Seite(1)), nullptr) << befehl;
    EXPECT_EQ(dynamic_cast<CDlgGeomet_V*>(m.Seite(1)) != nullptr, befehl == ID_SCHORNSTEIN) << befehl;
  }
}

// Opening and leaving the pages of a stored section never changes it, also when its layer names a
// system the lists no longer offer.
TEST_F(BauartSeitenTest, AStoredSectionLeavesThePagesAsItCame) {
  CZntMasterDLG& m = Master();
  CVerb& verb = *Doc().m_arrVerb.Get(0);
  CSchorn& schorn = *Doc().m_arrSchorn.Get(0);
  verb.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert = "Fremdsystem XY";
  verb.m_Wandaufbau.m_Schichten[0].m_nSysNr = 99999;
  Doc().SetModifiedFlag(false);
  struct Fall {
    int befehl;
    CRohr* rohr;
  } faelle[] = {{ID_VERBINDUNGSSTUECK, &verb}, {ID_SCHORNSTEIN, &schorn}};
  for (const Fall& f : faelle) {
    const CWdw wand = f.rohr->m_Wandaufbau;
    const int system = f.rohr->m_nSystem, mantel = f.rohr->m_nSystemMantel;
    const double s = f.rohr->m_s.m_dWert, r = f.rohr->m_r.m_dWert;
    auto* seite = Oeffne<CDlgBauart>(m, f.befehl, 0);
    ASSERT_NE(seite, nullptr);
    GeheZu(m, 1);  // on through the geometry page
    m.SchliesseModul();
    guitest::Verarbeite();
    EXPECT_TRUE(f.rohr->m_Wandaufbau == wand) << f.befehl;
    EXPECT_EQ(f.rohr->m_nSystem, system) << f.befehl;
    EXPECT_EQ(f.rohr->m_nSystemMantel, mantel) << f.befehl;
    EXPECT_DOUBLE_EQ(f.rohr->m_s.m_dWert, s) << f.befehl;
    EXPECT_DOUBLE_EQ(f.rohr->m_r.m_dWert, r) << f.befehl;
    EXPECT_FALSE(Doc().IsModified()) << f.befehl;
  }
  EXPECT_EQ(verb.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert, "Fremdsystem XY");
}

TEST_F(BauartSeitenTest, AForeignLayerShowsAsFreeInput) {
  CZntMasterDLG& m = Master();
  CVerb& verb = *Doc().m_arrVerb.Get(0);
  verb.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert = "Fremdsystem XY";
  verb.m_Wandaufbau.m_Schichten[0].m_nSysNr = 99999;
  auto* seite = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
  ASSERT_NE(seite, nullptr);
  ASSERT_NE(seite->FreiEdit(0), nullptr);
  EXPECT_TRUE(seite->FreiEdit(0)->IsShown());
  EXPECT_FALSE(seite->Kombi(0)->IsShown());
  EXPECT_EQ(seite->FreiEdit(0)->GetValue().utf8_string(), "Fremdsystem XY");
}

// F6 on a layer designation flips list and free input; "-" clears a layer and locks its edits.
TEST_F(BauartSeitenTest, LayersSwitchBetweenListAndFreeInput) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  SCHICHT& zwei = r.m_Wandaufbau.m_Schichten[1];
  seite->SchalteEingabe(1);
  EXPECT_TRUE(seite->FreiEdit(1)->IsShown());
  EXPECT_FALSE(seite->Kombi(1)->IsShown());
  EXPECT_EQ(zwei.m_bTemperatur, 0) << "the list flag is cleared";
  // Free input keeps what the user types when the page stores.
  seite->FreiEdit(1)->ChangeValue(wxString::FromUTF8("Eigene Dämmung"));
  seite->FreiEdit(1)->MarkDirty();
  seite->UpdateData(1);
  EXPECT_EQ(zwei.m_Bezeichnung.m_strWert, "Eigene Dämmung");
  seite->SchalteEingabe(1);
  EXPECT_TRUE(seite->Kombi(1)->IsShown());
  EXPECT_EQ(zwei.m_bTemperatur, 1);
  // "-" clears the layer completely and locks thickness and thermal value.
  ASSERT_GT(seite->Kombi(1)->Anzahl(), 0);
  ASSERT_EQ(seite->Kombi(1)->GetLBText(0), "-");
  zwei.m_Dicke.m_dWert = 0.04;
  seite->WaehleSchicht(1, 0);
  EXPECT_EQ(zwei.m_Bezeichnung.m_strWert, "");
  EXPECT_EQ(zwei.m_Dicke.m_dWert, 0.0);
  EXPECT_EQ(zwei.m_nSysNr, 0);
  EXPECT_FALSE(seite->FindWindow(1089)->IsEnabled());
  // A material brings its thermal values; λ and 1/Δ switch with F6 on the value.
  ASSERT_GT(seite->Kombi(1)->Anzahl(), 1);
  seite->WaehleSchicht(1, 1);
  EXPECT_FALSE(zwei.m_Bezeichnung.m_strWert.empty());
  EXPECT_TRUE(seite->FindWindow(1089)->IsEnabled());
  const int vorher = zwei.m_bWlzGegeben;
  seite->SchalteLeitwert(1);
  EXPECT_NE(zwei.m_bWlzGegeben, vorher);
  EXPECT_EQ(Label(*seite, 1244), vorher ? "(1/Δ)" : "λ");
}

TEST_F(BauartSeitenTest, LayerOneOfAChimneySectionStaysInTheList) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgBauart>(m, ID_SCHORNSTEIN, 0);
  ASSERT_NE(seite, nullptr);
  const bool frei = seite->FreiEdit(0)->IsShown();
  const std::string bezeichnung = Rohr(*seite).m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert;
  seite->SchalteEingabe(0);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("F6 nicht möglich"), std::string::npos);
  EXPECT_EQ(seite->FreiEdit(0)->IsShown(), frei);
  EXPECT_EQ(Rohr(*seite).m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert, bezeichnung);
}

// The wall thickness sums layers 1 to 3, and the air layer and shaft for pipe kinds 0 and 1.
TEST_F(BauartSeitenTest, TheWallThicknessFollowsTheLayers) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgBauart>(m, ID_SCHORNSTEIN, 0);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  const double d[] = {0.001, 0.02, 0.03, 0.04, 0.115};
  for (int i = 0; i < 5; ++i) r.m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)].m_Dicke.m_dWert = d[i];
  // The sum follows when a layer's thickness was edited.
  EXPECT_EQ(SendeNachricht(seite, QUARNM_WERTPRUEFEN, 1088,
                           reinterpret_cast<std::intptr_t>(&r.m_Wandaufbau.m_Schichten[0].m_Dicke)),
            1);
  const double erwartet = r.GetArt() <= 1 ? 0.206 : 0.051;
  EXPECT_NEAR(r.m_s.m_dWert, erwartet, 1e-12);
}

// F2 on the layer-1 designation stores the manufacturer and the construction type under the keys
// a new section reads its default from.
TEST_F(BauartSeitenTest, APresetComesBackInTheNextNewSection) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  CMyComboBox* k = seite->Kombi(0);
  ASSERT_GT(k->Anzahl(), 1);
  const int wahl = k->Anzahl() - 1;
  seite->WaehleSchicht(0, wahl);
  const std::string bezeichnung = r.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert;
  ASSERT_FALSE(bezeichnung.empty());
  seite->Voreinstellung(0);
  EXPECT_EQ(plat::GetProfileInt("Global", "HerstellerSysV", -5), r.m_nSystem);
  CVerb neu;
  neu.m_pAufBau = r.m_pAufBau;
  neu.m_bVerb = 1;
  neu.m_nArt = r.GetArt();
  std::string standard;
  const int nummer = r.m_pAufBau != nullptr && r.m_pAufBau->m_Betriebsart.m_nWert != 0 ? 8 : 1;
  EXPECT_EQ(neu.GetStandardBauart(standard, nummer, 0), bezeichnung);
}

// A new chimney section starts with the system its installation's variant presets; without a
// variant it takes the profile's default.
TEST_F(BauartSeitenTest, TheVariantsSystemStartsANewChimneySection) {
  CZntMasterDLG& m = Master();
  ASSERT_GT(Doc().m_arrSchorn.GetSize(), 0);
  auto* seite = Oeffne<CDlgBauart>(m, ID_SCHORNSTEIN, 0);
  ASSERT_NE(seite, nullptr);
  CMyComboBox* k = seite->Kombi(0);
  const std::string bisher = Rohr(*seite).m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert;
  int wahl = -1;
  for (int i = k->Anzahl() - 1; i >= 0 && wahl < 0; --i)
    if (const std::string t = k->GetLBText(i); !t.empty() && t[0] != '@' && t != bisher) wahl = i;
  ASSERT_GE(wahl, 0);
  seite->WaehleSchicht(0, wahl);
  const std::string bezeichnung = Rohr(*seite).m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert;
  const int system = Rohr(*seite).GetSystemNr();
  ASSERT_GT(system, 0);
  m.SchliesseModul();
  guitest::Verarbeite();
  for (int variante : {-1, system}) {
    CSchorn& schorn = *Doc().m_arrSchorn.Get(0);
    schorn.m_nEingabeStatus = 0;
    schorn.m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert.clear();
    Doc().m_AufBau.m_nBauart = variante;
    seite = Oeffne<CDlgBauart>(m, ID_SCHORNSTEIN, 0);
    ASSERT_NE(seite, nullptr);
    const std::string erste = Rohr(*seite).m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert;
    if (variante < 0)
      EXPECT_NE(erste, bezeichnung) << "the profile's default";
    else
      EXPECT_EQ(erste, bezeichnung) << "the variant's system";
    m.SchliesseModul();
    guitest::Verarbeite();
  }
}

TEST_F(BauartSeitenTest, ShapesLayOutTheirRows) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgGeomet>(m, ID_VERBINDUNGSSTUECK, 1);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  SCHICHT& erste = r.m_Wandaufbau.m_Schichten[0];
  erste.m_nSysNr = 0;  // no system: every shape is free
  struct Fall {
    int form;
    const char* label;
    bool zweite;
  } faelle[] = {{2, "lichte Weite &1", true},
                {0, "&Durchmesser", false},
                {1, "lichte We&ite", false},
                {3, "lichte Weite &1", true}};
  for (const Fall& f : faelle) {
    seite->WaehleForm(false, f.form);
    EXPECT_EQ(r.m_QForm.m_nWert, f.form);
    EXPECT_EQ(Label(*seite, 1078), f.label) << f.form;
    EXPECT_EQ(seite->FindWindow(1186)->IsShown(), f.zweite) << f.form;
    const bool rund = f.form == 0;
    EXPECT_EQ(seite->Felder().IstGebunden(&r.m_Dh), rund) << f.form;
    EXPECT_EQ(seite->Felder().IstGebunden(&r.m_a), !rund) << f.form;
    EXPECT_EQ(seite->Felder().IstGebunden(&r.m_b), f.zweite) << f.form;
  }
  EXPECT_TRUE(meldungen_.empty());
  // System 1 of the fixture tables has round cross-sections only: another shape is questioned.
  erste.m_nSysNr = 1;
  antwort_ = IDNO;
  seite->WaehleForm(false, 2);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_[0].find("Querschnittsform paßt nicht"), std::string::npos);
  EXPECT_EQ(r.m_QForm.m_nWert, 2) << "No keeps the shape";
  antwort_ = IDYES;
  seite->WaehleForm(false, 1);
  EXPECT_EQ(meldungen_.size(), 2u);
  EXPECT_EQ(r.m_QForm.m_nWert, 0) << "Yes takes the system's shape";
  EXPECT_EQ(Label(*seite, 1078), "&Durchmesser");
  seite->WaehleForm(false, 0);
  EXPECT_EQ(meldungen_.size(), 2u) << "the system's own shape is not questioned";
}

// F6 on a surface share switches all four between % and metres and the next page remembers it.
TEST_F(BauartSeitenTest, SurfaceSharesSwitchTheirUnit) {
  plat::WriteProfileInt("MantelFl", "Einheit", 0);
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgGeomet>(m, ID_VERBINDUNGSSTUECK, 1);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  const bool vorher = r.m_bZonenLaengen != 0;
  seite->SchalteMantelflaechen();
  EXPECT_NE(r.m_bZonenLaengen != 0, vorher);
  EXPECT_EQ(plat::GetProfileInt("MantelFl", "Einheit", -1), vorher ? 0 : 1);
  const bool laengen = r.m_bZonenLaengen != 0;
  EXPECT_EQ(Label(*seite, 1080), laengen ? "gestr.Länge - &Freien (1)" : "Mantelfläche - &Freien (1)");
  EXPECT_EQ(seite->Felder().IstGebunden(&r.m_LF), laengen);
  EXPECT_EQ(seite->Felder().IstGebunden(&r.m_fF), !laengen);
  seite->SchalteMantelflaechen();
  EXPECT_EQ(r.m_bZonenLaengen != 0, vorher);
}

// The offset: two quantities give the others, L follows in mode 1 and the bends are entered; a
// refused offset leaves L and H; three boxes are refused with their message.
TEST_F(BauartSeitenTest, TheOffsetComputesRefusesAndEntersItsBends) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgGeomet_V>(m, ID_SCHORNSTEIN, 1);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  const auto setze = [&](std::array<int, 4> gegeben, std::array<double, 4> werte) {
    for (std::size_t i = 0; i < 4; ++i) {
      r.m_nNeigung[i] = gegeben[i];
      r.m_Neigung[i].m_dWert = werte[i];
      dynamic_cast<wxCheckBox*>(seite->FindWindow(1507 + static_cast<int>(i)))->SetValue(gegeben[i] != 0);
    }
    seite->UpdateData(0);
  };
  seite->WaehleVersatzArt(1);
  EXPECT_TRUE(seite->FindWindow(1614)->IsEnabled());
  r.m_L.m_dWert = 4.0;
  r.m_H.m_dWert = 5.0;
  // Refused: h above l; L and H keep their values, nothing is NaN.
  setze({0, 0, 1, 1}, {0, 0, 1.0, 2.0});
  seite->Ermitteln();
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_NE(meldungen_.back().find("keinem schlüssigen Ergebnis"), std::string::npos);
  EXPECT_EQ(r.m_L.m_dWert, 4.0);
  EXPECT_EQ(r.m_H.m_dWert, 5.0);
  for (const CWDouble& w : r.m_Neigung) EXPECT_TRUE(std::isfinite(w.m_dWert));
  // Three boxes.
  setze({1, 1, 1, 0}, {30, 0.5, 1.0, 0});
  seite->Ermitteln();
  ASSERT_EQ(meldungen_.size(), 2u);
  EXPECT_NE(meldungen_.back().find("max. 2 Eingabefelder"), std::string::npos);
  // α 30° and v 0.5 m: l 1.0, h 0.87, L = l + (H - h).
  setze({1, 1, 0, 0}, {30, 0.5, 0, 0});
  seite->Ermitteln();
  EXPECT_EQ(meldungen_.size(), 2u);
  EXPECT_NEAR(r.m_Neigung[2].m_dWert, 1.0, 1e-9);
  EXPECT_NEAR(r.m_Neigung[3].m_dWert, 0.87, 1e-9);
  EXPECT_NEAR(r.m_L.m_dWert, 1.0 + (5.0 - 0.87), 1e-9);
  EXPECT_TRUE(seite->HinweisSichtbar());
  int knick = -1;
  for (int i = 0; i < CZeta::ANZ_FREI; ++i)
    if (r.m_Zeta.m_Eintrag[i].m_nTyp == 2) knick = i;
  ASSERT_GE(knick, 0) << "the offset's bends are entered";
  EXPECT_EQ(r.m_Zeta.m_Eintrag[knick].m_Anzahl.m_nWert, 2);
  EXPECT_NEAR(r.m_Zeta.m_Eintrag[knick].m_Winkel.m_dWert, 30.0, 1e-9);
  // Back to no offset: the knee after the first position goes and L follows H.
  seite->WaehleVersatzArt(0);
  EXPECT_EQ(r.m_L.m_dWert, r.m_H.m_dWert);
  if (knick > 0) {
    EXPECT_EQ(r.m_Zeta.m_Eintrag[knick].m_nTyp, 0);
  }
  EXPECT_FALSE(seite->FindWindow(1614)->IsEnabled());
}

// --- pictures ---------------------------------------------------------------------------------------

TEST_F(BauartSeitenTest, ScreenshotPages) {
  CZntMasterDLG& m = Master();
  struct Fall {
    int befehl, seite;
    const char* name;
  } faelle[] = {{ID_VERBINDUNGSSTUECK, 0, "construction_type_connecting"},
                {ID_SCHORNSTEIN, 0, "construction_type_chimney"},
                {ID_VERBINDUNGSSTUECK, 1, "geometry_connecting"},
                {ID_SCHORNSTEIN, 1, "geometry_chimney_offset"}};
  for (const Fall& f : faelle) {
    ASSERT_TRUE(m.OeffneModul(f.befehl));
    guitest::Verarbeite();
    GeheZu(m, f.seite);
    m.Move(0, 0);
    EXPECT_FALSE(guitest::Bildschirmfoto(m, f.name).empty()) << f.name;
  }
  // A rectangular connecting piece: both widths and no diameter.
  auto* geometrie = Oeffne<CDlgGeomet>(m, ID_VERBINDUNGSSTUECK, 1);
  ASSERT_NE(geometrie, nullptr);
  antwort_ = IDNO;  // keep the shape the system does not offer
  geometrie->WaehleForm(false, 2);
  EXPECT_EQ(Rohr(*geometrie).m_QForm.m_nWert, 2);
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "geometry_connecting_rectangular").empty());
}

// A concentric connecting piece under positive pressure takes an air-flue system whose layers come
// with it: the shaft is fixed by the system and the roughness values are marked as the program's.
TEST_F(BauartSeitenTest, AnAirFlueSystemFixesTheShaft) {
  CZntMasterDLG& m = Master();
  CVerb& verb = *Doc().m_arrVerb.Get(0);
  verb.m_nArt = 3;
  ASSERT_NE(verb.m_pAufBau, nullptr);
  verb.m_pAufBau->m_Betriebsart.m_nWert = 1;
  auto* seite = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
  ASSERT_NE(seite, nullptr);
  EXPECT_EQ(seite->TemplateId(), 484);
  CRohr& r = Rohr(*seite);
  auto* hersteller = dynamic_cast<CMyComboBox*>(seite->FindWindow(1215));
  ASSERT_NE(hersteller, nullptr);
  int h = -1;
  for (int i = 0; i < hersteller->Anzahl(); ++i)
    if (hersteller->GetLBText(i).rfind("Edelrohr", 0) == 0) h = i;
  ASSERT_GE(h, 0);
  seite->WaehleHersteller(false, h);
  CMyComboBox* k = seite->Kombi(0);
  int las = -1;
  for (int i = 0; i < k->Anzahl(); ++i)
    if (k->GetLBText(i).find("LAS") != std::string::npos) las = i;
  ASSERT_GE(las, 0) << "the air-flue system is offered";
  seite->WaehleSchicht(0, las);
  EXPECT_TRUE(seite->SchachtFix());
  EXPECT_EQ(r.m_Wandaufbau.m_Schichten[0].m_nSysNr, 24);
  // The product's classification becomes the manufacturer's designation.
  EXPECT_EQ(r.m_HerstellerKennz.m_strWert.find(" - ") != std::string::npos, true) << r.m_HerstellerKennz.m_strWert;
  EXPECT_FALSE(seite->FindWindow(1651)->IsShown()) << "no shaft manufacturer of its own";
  EXPECT_TRUE(seite->FreiEdit(4)->IsShown());
  EXPECT_FALSE(seite->FreiEdit(4)->IsEditable());
  for (const CWDouble* w : {&r.m_r, &r.m_rAussen, &r.m_MantelRauhigkeit})
    EXPECT_EQ(w->m_nStatus, CWerte::STATUS_VORSCHLAG);
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "construction_type_las").empty());
}

// Spin steps walk the standard cross-sections up and back; F4 takes the chosen inner dimensions
// through the registered selection.
TEST_F(BauartSeitenTest, SpinAndSelectionSetTheCrossSection) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgGeomet>(m, ID_VERBINDUNGSSTUECK, 1);
  ASSERT_NE(seite, nullptr);
  CRohr& r = Rohr(*seite);
  r.m_Wandaufbau.m_Schichten[0].m_nSysNr = 0;
  seite->WaehleForm(false, 0);
  const double d = r.m_Dh.m_dWert;
  EXPECT_EQ(seite->Spin(1039, 0), 1);
  const double groesser = r.m_Dh.m_dWert;
  EXPECT_GT(groesser, d);
  EXPECT_EQ(seite->Spin(1039, 1), 1);
  EXPECT_LT(r.m_Dh.m_dWert, groesser);
  EXPECT_EQ(seite->Spin(1036, 0), 0) << "other fields step by themselves";
  // Without a registered selection F4 leaves the dimensions.
  seite->WaehleForm(false, 2);
  const double a = r.m_a.m_dWert;
  auto vorher = CDlgGeomet::InnenAuswahl();
  CDlgGeomet::InnenAuswahl() = nullptr;
  seite->Auswahl(1039);
  EXPECT_EQ(r.m_a.m_dWert, a);
  int gefragteForm = -1;
  CDlgGeomet::InnenAuswahl() = [&](wxWindow*, CInnenAuswahl& q) {
    gefragteForm = q.form;
    q.a = 0.14;
    q.b = 0.2;
    return true;
  };
  seite->Auswahl(1039);
  CDlgGeomet::InnenAuswahl() = vorher;
  EXPECT_EQ(gefragteForm, 2);
  EXPECT_DOUBLE_EQ(r.m_a.m_dWert, 0.14);
  EXPECT_DOUBLE_EQ(r.m_b.m_dWert, 0.2);
}

namespace {

// Presses `taste` in `fenster` as the keyboard does: the key reaches the field's own key hook first.
bool Druecke(wxWindow* fenster, int taste) {
  if (fenster == nullptr) return false;
  wxKeyEvent e(wxEVT_CHAR_HOOK);
  e.m_keyCode = taste;
  e.SetEventObject(fenster);
  fenster->GetEventHandler()->ProcessEvent(e);
  guitest::Verarbeite();
  return true;
}

}  // namespace

// The page keys reach the fields: F6 on a designation and on a thermal value, F2 on a shape and
// F6 on a surface share.
TEST_F(BauartSeitenTest, ThePageKeysReachTheirFields) {
  CZntMasterDLG& m = Master();
  auto* bauart = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
  ASSERT_NE(bauart, nullptr);
  CRohr& r = Rohr(*bauart);
  ASSERT_TRUE(Druecke(bauart->Kombi(2), WXK_F6));
  EXPECT_TRUE(bauart->FreiEdit(2)->IsShown());
  ASSERT_TRUE(Druecke(bauart->FreiEdit(2), WXK_F6));
  EXPECT_TRUE(bauart->Kombi(2)->IsShown());
  const int wlz = r.m_Wandaufbau.m_Schichten[2].m_bWlzGegeben;
  ASSERT_TRUE(Druecke(bauart->FindWindow(1095), WXK_F6));
  EXPECT_NE(r.m_Wandaufbau.m_Schichten[2].m_bWlzGegeben, wlz);
  // The geometry page of the same section.
  GeheZu(m, 1);
  auto* geometrie = dynamic_cast<CDlgGeomet*>(m.Seite(1));
  ASSERT_NE(geometrie, nullptr);
  plat::WriteProfileInt("VERB", "QFORM", -1);
  r.m_QForm.m_nWert = 0;
  ASSERT_TRUE(Druecke(geometrie->FindWindow(1073), WXK_F2));
  EXPECT_EQ(plat::GetProfileInt("VERB", "QFORM", -1), 0);
  const int einheit = r.m_bZonenLaengen;
  ASSERT_TRUE(Druecke(geometrie->FindWindow(1043), WXK_F6));
  EXPECT_NE(r.m_bZonenLaengen, einheit);
}

// --- chimney head ------------------------------------------------------------------------------------

TEST_F(BauartSeitenTest, TheChimneyHeadsCladdingZeroesAndLocksTheInsulation) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgSKopf>(m, ID_SCHORNSTEINKOPF, 1);
  ASSERT_NE(seite, nullptr);
  auto& k = *dynamic_cast<CSKopf*>(seite->Daten());
  seite->WaehleArt(CSKopf::DAEMM_FREI);
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(seite->FindWindow(1091))->GetValue());
  EXPECT_TRUE(seite->FindWindow(1105)->IsEnabled());
  EXPECT_TRUE(seite->FindWindow(1664)->IsEnabled());
  k.m_wDaemmWiderstand.m_dWert = 0.5;
  k.m_wDaemmDicke.m_dWert = 0.05;
  k.m_wAnrechenbar.m_dWert = 0.3;
  seite->UpdateData(0);
  seite->WaehleArt(CSKopf::DAEMM_VERKLEIDUNG);
  EXPECT_EQ(k.m_wDaemmArt.m_nWert, CSKopf::DAEMM_VERKLEIDUNG);
  EXPECT_EQ(k.m_wDaemmWiderstand.m_dWert, 0.0);
  EXPECT_EQ(k.m_wDaemmDicke.m_dWert, 0.0);
  EXPECT_EQ(k.m_wAnrechenbar.m_dWert, 0.0);
  for (int id : {1105, 1102, 1664, 1083, 1093, 1088}) EXPECT_FALSE(seite->FindWindow(id)->IsEnabled()) << id;
  // F2 does nothing on this page.
  EXPECT_EQ(SendeNachricht(seite, QUARNM_VOREINSTELLUNG, 0, reinterpret_cast<std::intptr_t>(&k.m_wDaemmDicke)), 0);
}

TEST_F(BauartSeitenTest, TheChimneyHeadsLayersBuildTheResistance) {
  CZntMasterDLG& m = Master();
  auto* seite = Oeffne<CDlgSKopf>(m, ID_SCHORNSTEINKOPF, 1);
  ASSERT_NE(seite, nullptr);
  auto& k = *dynamic_cast<CSKopf*>(seite->Daten());
  seite->WaehleArt(CSKopf::DAEMM_FREI);
  seite->SchalteSchichten(true);
  EXPECT_EQ(k.m_bSchichten, 1);
  EXPECT_EQ(k.m_wDaemmArt.m_nWert, CSKopf::DAEMM_FREI);
  EXPECT_FALSE(dynamic_cast<CParsedEdit*>(seite->FindWindow(1105))->IsEditable());
  EXPECT_FALSE(dynamic_cast<CParsedEdit*>(seite->FindWindow(1102))->IsEditable());
  // A material for the first row, then "-" again.
  ASSERT_GT(seite->Kombi(0)->Anzahl(), 1);
  seite->WaehleSchicht(0, 1);
  SCHICHT& s = k.m_Wdw.m_Schichten[0];
  EXPECT_EQ(s.m_Bezeichnung.m_strWert, seite->Kombi(0)->GetLBText(1));
  EXPECT_TRUE(seite->FindWindow(1088)->IsEnabled());
  s.m_Dicke.m_dWert = 0.04;
  seite->WaehleSchicht(0, 0);
  EXPECT_EQ(s.m_Bezeichnung.m_strWert, "");
  EXPECT_EQ(s.m_Dicke.m_dWert, 0.0);
  EXPECT_EQ(s.m_Wlz.m_dWert, 0.0);
  EXPECT_EQ(s.m_Wdw.m_dWert, 0.0);
  EXPECT_FALSE(seite->FindWindow(1088)->IsEnabled());
  // A resistance typed by hand ends the build-up; leaving towards "Weiter" stops in the thickness.
  k.m_wDaemmWiderstand.m_nStatus = CWerte::STATUS_BENUTZER;
  wxWindow* weiter = m.FindWindow(wxID_OK);
  ASSERT_NE(weiter, nullptr);
  EXPECT_EQ(seite->FeldVerlassen(1105, weiter), 1);
  EXPECT_EQ(k.m_bSchichten, 0);
  EXPECT_TRUE(dynamic_cast<CParsedEdit*>(seite->FindWindow(1102))->IsEditable());
  EXPECT_TRUE(guitest::WarteBis([&] { return wxWindow::FindFocus() == seite->FindWindow(1102); }));
  EXPECT_EQ(seite->FeldVerlassen(1102, weiter), 0) << "only the resistance answers";
  // A proposal of the program is not a typed resistance.
  seite->SchalteSchichten(true);
  k.m_wDaemmWiderstand.m_nStatus = CWerte::STATUS_VORSCHLAG;
  EXPECT_EQ(seite->FeldVerlassen(1105, weiter), 1);
  EXPECT_EQ(k.m_bSchichten, 1);
  m.Move(0, 0);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "chimney_head").empty());
}

// The sections of the multiple occupancy give their wall resistance directly, without layers:
// passing their pages leaves them as they are, and the document unchanged.
TEST_F(BauartSeitenTest, SectionsWithoutLayersLeaveThePagesAsTheyCame) {
  const std::string pfad = prog_ + "/BeispielMehrfach.JX3";
  std::filesystem::copy_file(std::string(QK_PROGRAM_DIR) + "/BeispielMehrfach.JX3", pfad,
                             std::filesystem::copy_options::overwrite_existing);
  view_ = OeffneAnsicht(pfad, false);
  ASSERT_NE(view_, nullptr);
  master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
  CZntMasterDLG& m = *MasterDialogVon(master_.get());
  for (int befehl : {ID_VERBINDUNGSSTUECK, ID_SCHORNSTEIN, ID_SCHORNSTEINKOPF}) {
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(m.OeffneModul(befehl));
    guitest::Verarbeite();
    auto* rohr = dynamic_cast<CRohr*>(m.ObjektVon(m.ModulEintrag()));
    const double s = rohr != nullptr ? rohr->m_s.m_dWert : 0.0;
    for (int i = 1; i < m.SeitenAnzahl() && i < 2; ++i) GeheZu(m, i);
    m.SchliesseModul();
    guitest::Verarbeite();
    EXPECT_FALSE(Doc().IsModified()) << befehl;
    if (rohr != nullptr) {
      EXPECT_EQ(rohr->m_s.m_dWert, s) << befehl;
    }
  }
}

// Choosing the system whose flue gas may not exceed 120 °C warns once while a heat generator of the
// calculation is hotter at full or part load; the choice stays.
TEST_F(BauartSeitenTest, TheSystemLimitedTo120DegreesWarns) {
  CZntMasterDLG& m = Master();
  ASSERT_GT(Doc().m_arrWaerme.GetSize(), 0);
  CWaerme& w = *Doc().m_arrWaerme.Get(0);
  struct Fall {
    double voll, teil;
    bool warnung;
  } faelle[] = {{150.0, 90.0, true}, {110.0, 125.0, true}, {120.0, 100.0, false}};
  for (const Fall& f : faelle) {
    w.m_TwVL.m_dWert = f.voll;
    w.m_TwTL.m_dWert = f.teil;
    meldungen_.clear();
    auto* seite = Oeffne<CDlgBauart>(m, ID_VERBINDUNGSSTUECK, 0);
    ASSERT_NE(seite, nullptr);
    auto* hersteller = dynamic_cast<CMyComboBox*>(seite->FindWindow(1215));
    ASSERT_NE(hersteller, nullptr);
    int h = -1;
    for (int i = 0; i < hersteller->Anzahl(); ++i)
      if (hersteller->GetLBText(i).rfind("Keldrix", 0) == 0) h = i;
    ASSERT_GE(h, 0);
    seite->WaehleHersteller(false, h);
    CMyComboBox* k = seite->Kombi(0);
    int keldrix = -1;
    for (int i = 0; i < k->Anzahl(); ++i)
      if (k->GetLBText(i) == "QK-KELDRIX PRO") keldrix = i;
    ASSERT_GE(keldrix, 0);
    seite->WaehleSchicht(0, keldrix);
    EXPECT_EQ(Rohr(*seite).GetSystemNr(), 25);
    int warnungen = 0;
    for (const std::string& t : meldungen_)
      if (t.find("120°C") != std::string::npos) ++warnungen;
    EXPECT_EQ(warnungen, f.warnung ? 1 : 0) << f.voll << " " << f.teil;
    m.SchliesseModul();
    guitest::Verarbeite();
  }
}
