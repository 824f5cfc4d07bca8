// Building a tender from the chimney type and a template in the windows: the count field of the
// air-flue choice and its limits, the system lists of the document, the accept refused for an
// untouched dialog, cancelled options that keep the dialog, and the command that gives a priced
// tender in the list view for two product systems.
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <memory>
#include <set>

#include "extension/options.h"
#include "extension/velkqk.h"
#include "tender/articledb/article_database.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/dlg_erstellen.h"
#include "tender/ui/dlg_schornart.h"
#include "velk_gui_fixture.h"

namespace {

// An options chooser that answers a fixed result and counts its calls.
class FesteWahl : public COptionenWahl {
 public:
  FesteWahl(int ergebnis, int* aufrufe) : m_nErgebnis(ergebnis), m_pAufrufe(aufrufe) {}
  int Waehlen(unsigned, int, int, COptionenWerte&) override {
    ++*m_pAufrufe;
    return m_nErgebnis;
  }

 private:
  int m_nErgebnis;
  int* m_pAufrufe;
};

class VelkSchornstein : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
    CVELKDoc& doc = app_->Dokument();
    if (doc.Systeme.empty()) doc.Datenbank()->LoadSysteme(doc.Systeme, true);
  }
  void TearDown() override {
    CVelkqkApp::Get().SetOptionenWahl(nullptr);
    VelkGuiTest::TearDown();
  }
  static wxTextCtrl* Edit(wxWindow& d, int id) { return dynamic_cast<wxTextCtrl*>(d.FindWindow(id)); }
  static wxChoice* Liste(wxWindow& d, int id) { return dynamic_cast<wxChoice*>(d.FindWindow(id)); }
  // Presses a picture button of the chimney-type dialog as the mouse does.
  static void Druecke(CDlgSchornart& d, int index) {
    d.Gruppe().Button(index)->Toggle();
    guitest::Verarbeite();
  }
  // The chimney systems the templates build (their numbers), with the index in the dialog's list.
  std::vector<std::pair<int, int>> VorlagenSysteme(CErstellen& d) {
    static const std::set<int> vorlage{100, 110, 180, 185, 190, 200, 300, 310, 320};
    std::vector<std::pair<int, int>> out;
    const auto& eintraege = d.Modell().SchornSysteme.eintraege;
    for (int i = 0; i < static_cast<int>(eintraege.size()); ++i) {
      const int nr = app_->Dokument().Systeme.FindSysNr(eintraege[static_cast<std::size_t>(i)]);
      if (vorlage.count(nr)) out.emplace_back(nr, i);
    }
    return out;
  }
  // Fills the chimney half with the system at `index`, its first diameter and `laenge` m.
  static void FuelleSchornstein(CErstellen& d, int index, const char* laenge) {
    d.Waehle(velkui::kFeldSchornSystem, index);
    d.Waehle(velkui::kFeldSchornDurchm, 0);
    Edit(d, velkui::kFeldSchornLaenge)->ChangeValue(laenge);
  }
};

TEST_F(VelkSchornstein, ChimneyTypeCountFieldAndItsLimits) {
  CDlgSchornart d(&Frame());
  EXPECT_EQ("Schornsteinart", d.GetTitle().utf8_string());
  wxTextCtrl* anzahl = Edit(d, 1002);
  ASSERT_NE(nullptr, anzahl);
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(anzahl->IsShown());
  EXPECT_EQ(0, d.Gruppe().GetPressed());
  Druecke(d, 1);
  EXPECT_TRUE(anzahl->IsShown());
  EXPECT_TRUE(d.FindWindow(1003)->IsShown());
  EXPECT_EQ(anzahl, wxWindow::FindFocus());
  EXPECT_EQ(1, d.Gruppe().GetPressed());
  Druecke(d, 0);
  EXPECT_FALSE(anzahl->IsShown());
  EXPECT_EQ(0, d.Gruppe().GetPressed());

  struct Fall {
    const char* text;
    int art;  // button pressed before the accept
    bool angenommen;
  };
  for (const Fall& f : {Fall{"0", 1, false}, Fall{"1", 1, true}, Fall{"20", 1, true}, Fall{"21", 1, false},
                        Fall{"x", 1, false}, Fall{"21", 0, false}, Fall{"3", 0, true}}) {
    Druecke(d, f.art);
    anzahl->ChangeValue(f.text);
    guitest::CMeldungsAntwort meldung;
    EXPECT_EQ(f.angenommen, d.Uebernehmen()) << f.text;
    EXPECT_EQ(f.angenommen ? 0u : 1u, meldung.Meldungen().size()) << f.text;
    if (!f.angenommen) {
      EXPECT_NE(std::string::npos, meldung.Meldungen()[0].text.find("max. 20 Geräte"));
      EXPECT_TRUE(anzahl->IsShown());  // the faulty field is shown also for a chimney
      EXPECT_EQ(anzahl, wxWindow::FindFocus());
    } else {
      EXPECT_EQ(f.art, d.Art());
      EXPECT_EQ(std::atoi(f.text), d.AnzahlGeraete());
    }
  }
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
}

TEST_F(VelkSchornstein, CreationListsRefusalsAndCancelledOptions) {
  const CSystemVector& systeme = app_->Dokument().Systeme;
  CErstellen d(&Frame(), *app_, &systeme);
  EXPECT_EQ("Schornstein erstellen", d.GetTitle().utf8_string());
  // The lists follow the systems' flags, in list order.
  std::vector<std::string> verb, schorn;
  for (const CSystem& s : systeme) {
    if (s.m_bVerb) verb.push_back(s.Text(0));
    if (s.m_bSchorn) schorn.push_back(s.Text(0));
  }
  ASSERT_FALSE(schorn.empty());
  ASSERT_EQ(verb.size(), Liste(d, 1102)->GetCount());
  ASSERT_EQ(schorn.size(), Liste(d, 1104)->GetCount());
  for (std::size_t i = 0; i < schorn.size(); ++i)
    EXPECT_EQ(schorn[i], Liste(d, 1104)->GetString(static_cast<unsigned>(i)).utf8_string());
  EXPECT_EQ(wxNOT_FOUND, Liste(d, 1104)->GetSelection());

  // An untouched dialog is refused with the chimney system named, and nothing is built.
  {
    guitest::CMeldungsAntwort meldung;
    EXPECT_FALSE(d.Uebernehmen());
    ASSERT_EQ(1u, meldung.Meldungen().size());
    EXPECT_NE(std::string::npos, meldung.Meldungen()[0].text.find("Schornsteinsystem"));
    EXPECT_EQ(Liste(d, 1104), wxWindow::FindFocus());
  }
  const auto kandidaten = VorlagenSysteme(d);
  ASSERT_FALSE(kandidaten.empty());
  FuelleSchornstein(d, kandidaten[0].second, "120");
  {
    guitest::CMeldungsAntwort meldung;
    EXPECT_FALSE(d.Uebernehmen());  // above 100 m
    ASSERT_EQ(1u, meldung.Meldungen().size());
    EXPECT_EQ(Edit(d, 1106), wxWindow::FindFocus());
  }
  // Cancelled options keep the dialog with its inputs and build nothing.
  Edit(d, 1106)->ChangeValue("8,5");
  int aufrufe = 0;
  CVelkqkApp::Get().SetOptionenWahl(std::make_unique<FesteWahl>(2, &aufrufe));
  const std::size_t abschnitte = app_->Dokument().Abschnitte.size();
  EXPECT_FALSE(d.Uebernehmen());
  EXPECT_EQ(1, aufrufe);
  EXPECT_EQ(kandidaten[0].first, d.Modell().Werte.SchornSysNr);
  EXPECT_EQ("8,5", Edit(d, 1106)->GetValue().utf8_string());
  EXPECT_EQ(kandidaten[0].second, Liste(d, 1104)->GetSelection());
  EXPECT_EQ(abschnitte, app_->Dokument().Abschnitte.size());
  EXPECT_FALSE(app_->Dokument().IsModified());
  EXPECT_LE(d.GetSize().x, 800);
  EXPECT_LE(d.GetSize().y, 600);
}

TEST_F(VelkSchornstein, TheCommandBuildsAPricedTenderForTwoSystems) {
  std::vector<std::pair<int, int>> kandidaten;
  {
    CErstellen probe(&Frame(), *app_, &app_->Dokument().Systeme);
    kandidaten = VorlagenSysteme(probe);
  }
  ASSERT_GE(kandidaten.size(), 2u);
  app_->Dokument().Projekt.ProjektNr.m_strWert = "P-77";
  for (std::size_t k = 0; k < 2; ++k) {
    std::vector<std::string> gesehen;
    {
      guitest::CDialogAntwort antwort([&](wxDialog& d) {
        gesehen.push_back(d.GetTitle().utf8_string());
        if (auto* art = dynamic_cast<CDlgSchornart*>(&d)) return art->Uebernehmen() ? wxID_OK : wxID_CANCEL;
        if (auto* e = dynamic_cast<CErstellen*>(&d)) {
          FuelleSchornstein(*e, kandidaten[k].second, "9");
          return e->Uebernehmen() ? wxID_OK : wxID_CANCEL;
        }
        return wxID_CANCEL;
      });
      EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SCHORNSTEIN));
    }
    EXPECT_EQ((std::vector<std::string>{"Schornsteinart", "Schornstein erstellen"}), gesehen);
    CVELKDoc& doc = app_->Dokument();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ("P-77", doc.Projekt.ProjektNr.m_strWert);  // the project data survive the new tender
    EXPECT_EQ(0, app_->m_bProjektBehalten);
    EXPECT_GT(doc.PreisMwstSumme.Cent(), 0) << "system " << kandidaten[k].first;
    EXPECT_EQ(velkcmd::ID_LISTE, Frame().AngezeigteAnsicht());
    // The next run replaces this tender: its changes are dropped when asked.
    doc.SetModifiedFlag(false);
  }
}

TEST_F(VelkSchornstein, CancelInTheChimneyTypeBuildsNothing) {
  guitest::CDialogAntwort antwort([](wxDialog&) { return wxID_CANCEL; });
  EXPECT_TRUE(Frame().Befehl(velkcmd::ID_SCHORNSTEIN));
  EXPECT_EQ(1, antwort.Anzahl());
  EXPECT_FALSE(app_->Dokument().IsModified());
  EXPECT_EQ(0, app_->m_bProjektBehalten);
}

}  // namespace

namespace {

using ScreenshotSchornstein = VelkSchornstein;

TEST_F(ScreenshotSchornstein, TypeAndCreation) {
  {
    CDlgSchornart d(&Frame());
    d.Show();
    guitest::Verarbeite();
    Druecke(d, 1);
    EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_Schornsteinart").empty());
  }
  CErstellen d(&Frame(), *app_, &app_->Dokument().Systeme);
  const auto kandidaten = VorlagenSysteme(d);
  ASSERT_FALSE(kandidaten.empty());
  FuelleSchornstein(d, kandidaten[0].second, "8,5");
  d.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(d, "Velk_SchornsteinErstellen").empty());
}

}  // namespace
