// Heat generator: construction under an overpressure installation, the texts of its limit check,
// the restrictive-mode notes, its navigator item and the start of a new appliance's page from
// its predecessor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "structure_modules_test_support.h"

namespace {

// Answers every message box with OK and keeps the texts.
class Meldungen {
 public:
  // The handler captures this, so the object must stay at its address until the destructor puts
  // the previous handler back. Scopes that overlap have to end in reverse order, or an ended
  // object's handler would be installed again.
  Meldungen()
      : alt_(SetMessageBoxHandler([this](const std::string& t, const std::string&, unsigned) {
          texte.push_back(t);
          return 1;
        })) {}
  ~Meldungen() { SetMessageBoxHandler(std::move(alt_)); }
  std::vector<std::string> texte;

 private:
  MessageBoxHandler alt_;
};

// Records the pages and navigator items the module asks the GUI for.
class GuiScope {
 public:
  // Starts from a fresh CGuiHooks, so only these two hooks are set while the scope lives. The set
  // registered before is kept in alt_ and comes back in the destructor. Both lambdas capture this,
  // which again ties the object to its place.
  GuiScope() {
    CGuiHooks h;
    h.erzeugeEingabeSeite = [this](CObject* o, int seite) {
      seiten.push_back({o, seite});
      return true;
    };
    h.fuegeNavigatorEintragHinzu = [this](NavigatorItem, const std::string& text, int bild, CObject* o, int) {
      eintraege.push_back({text, bild, o});
      return NavigatorItem{1};
    };
    alt_ = RegisterGuiHooks(h);
  }
  ~GuiScope() { RegisterGuiHooks(alt_); }
  // The object pointers here are not owned; the tests only compare them for identity.
  struct Seite {
    CObject* objekt;
    int nummer;
  };
  struct Eintrag {
    std::string text;
    int bild;
    CObject* objekt;
  };
  std::vector<Seite> seiten;
  std::vector<Eintrag> eintraege;

 private:
  CGuiHooks alt_;
};

}  // namespace

TEST(WaermeerzeugerSeiten, OverpressureInstallationStartsWithOverpressure) {
  CAufBauE unterdruck, ueberdruck;
  // Has to be set before b is built: the test reads the flag straight after construction, with no
  // later call that could pick up the operating mode.
  ueberdruck.m_Betriebsart.m_nWert = 1;
  CWaerme a(&unterdruck), b(&ueberdruck), c;
  EXPECT_EQ(a.m_PwuFlag, 0);
  EXPECT_EQ(b.m_PwuFlag, 1);
  EXPECT_EQ(c.m_PwuFlag, 0);
}

TEST(WaermeerzeugerSeiten, LimitMessagesNameTheValue) {
  // Every checked firing value carries a limit message with its name; a fault without text
  // would leave the user guessing which value is wrong.
  CWaerme w;
  w.m_Teillast.m_nWert = 1;
  // The draught gets its fault from a large value, while the other checked values are simply left
  // at 0.
  w.m_PwVL.m_dWert = 1000.0;
  std::string text;
  EXPECT_EQ(w.fnPlausi(&text, nullptr), 1);  // everything 0: below the lower limits
  for (const char* name : {"Nennwärmeleistung", "Wirkungsgrad", "Volumenkonzentration CO2", "Abgasmassenstrom",
                           "Abgastemperatur", "notwendiger Förderdruck", "lichte Weite"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
  // The alternatives when their switches are set.
  w.m_VolFlag = 1;
  // Each switch changes which quantity is reported: the volume flow, O2 and the overpressure are
  // now looked for where the first round looked for mass flow, CO2 and draught.
  w.m_O2Flag = 1;
  w.m_PwuFlag = 1;
  w.m_PwuVL.m_dWert = 10000.0;
  w.m_LuftVerhaeltnis.m_dWert = 20.0;
  w.fnPlausi(&text, nullptr);
  for (const char* name : {"Abgasvolumenstrom", "Volumenkonzentration O2", "Überdruck", "Verhältnis Luft-/Abgasmenge"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(WaermeerzeugerSeiten, RestrictivePresetTellsOfCappedProposals) {
  structure_support::ProfilScope profil;
  CWaerme w;
  // State 1 marks a proposal held at the end of its formula's range, as for a gas boiler's
  // efficiency above 1000 kW. State 2 is an ordinary proposal and brings no note.
  w.m_EtaVL.m_nStatus = 1;
  w.m_CO2VL.m_nStatus = 1;
  w.m_PwVL.m_nStatus = 1;
  {
    Meldungen m;
    w.fnPlausi(nullptr, nullptr);
    EXPECT_TRUE(m.texte.empty());  // only under the restrictive preset
  }
  // Only this entry changes between the two checks of the same object, so the preset has to be
  // read at check time and not at construction.
  plat::WriteProfileString("Global", "Tuev", "1");
  {
    Meldungen m;
    w.fnPlausi(nullptr, nullptr);
    // The notes are expected in a fixed order: efficiency, CO2, draught. The assertion on the
    // count also guards the indexing after it.
    ASSERT_EQ(m.texte.size(), 3u);
    EXPECT_NE(m.texte[0].find("Wirkungsgrad"), std::string::npos);
    EXPECT_NE(m.texte[1].find("CO2"), std::string::npos);
    EXPECT_NE(m.texte[2].find("Förderdruck"), std::string::npos);
  }
  {
    // With O2 entered the CO2 was not proposed.
    w.m_O2Flag = 1;
    // Removes the efficiency note through its state. The CO2 state is still 1, so its note can
    // only be missing because of the O2 switch, and of the three just the draught remains.
    w.m_EtaVL.m_nStatus = 2;
    Meldungen m;
    w.fnPlausi(nullptr, nullptr);
    ASSERT_EQ(m.texte.size(), 1u);
    EXPECT_NE(m.texte[0].find("Förderdruck"), std::string::npos);
  }
  plat::WriteProfileString("Global", "Tuev", nullptr);
}

TEST(WaermeerzeugerSeiten, CurvesGetANavigatorItemOnlyInAMultipleOccupancy) {
  structure_support::ProfilScope profil;
  GuiScope gui;
  CWaerme w;
  w.m_Kennlinie.m_nEingabeStatus = 2;
  {
    structure_support::DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 0}});
    doc.Verbinde(w);
    w.FuelleNavigator(0);
    EXPECT_TRUE(gui.eintraege.empty());
  }
  structure_support::DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 1}});
  doc.Verbinde(w);
  w.FuelleNavigator(0);
  ASSERT_EQ(gui.eintraege.size(), 1u);
  EXPECT_EQ(gui.eintraege[0].text, "Kennlinien");
  EXPECT_EQ(gui.eintraege[0].bild, 2);
  EXPECT_EQ(gui.eintraege[0].objekt, static_cast<CObject*>(&w.m_Kennlinie));
  // gui collects over the whole test, so the count of 1 after the next call is still the earlier
  // item: in restricted mode nothing is added, even in a multiple occupancy.
  plat::WriteProfileString("WRZ", "Restrikt", "1");
  w.FuelleNavigator(0);
  EXPECT_EQ(gui.eintraege.size(), 1u);
  plat::WriteProfileString("WRZ", "Restrikt", nullptr);
}

TEST(WaermeerzeugerSeiten, ANewApplianceOfAMultipleOccupancyStartsFromItsPredecessor) {
  GuiScope gui;
  structure_support::DokumentScope doc({{DQ_MEHRFACHBELEGUNG, 1}});
  CWaerme vor;
  vor.m_nEingabeStatus = 1;
  vor.m_nBelegung = 1;
  vor.m_nPosition = 1;
  vor.m_Hersteller.m_strWert = "Vorgänger";
  vor.m_QnVL.m_dWert = 24.0;
  // Key and number differ from those of neu, so a copy that overwrote them would show.
  vor.m_TransferKey = "A";
  vor.m_TransferNr = 5;

  CWaerme neu;
  doc.Verbinde(vor, neu);
  neu.m_nBelegung = 1;
  neu.m_nPosition = 2;
  neu.m_nGruppe = 3;
  neu.m_TransferKey = "B";
  neu.m_TransferNr = 9;
  // Takes over the predecessor's data and its input state 1, but position, group and transfer
  // identity must survive, since they belong to the new appliance's own place in the structure.
  neu.ErzeugeSeiten(&vor);
  EXPECT_EQ(neu.m_Hersteller.m_strWert, "Vorgänger");
  EXPECT_EQ(neu.m_QnVL.m_dWert, 24.0);
  EXPECT_EQ(neu.m_nEingabeStatus, 1);
  EXPECT_EQ(neu.m_nBelegung, 1);
  EXPECT_EQ(neu.m_nPosition, 2);
  EXPECT_EQ(neu.m_nGruppe, 3);
  EXPECT_EQ(neu.m_TransferKey, "B");
  EXPECT_EQ(neu.m_TransferNr, 9);
  // Checked before the further appliances below, whose calls could add pages to the same record.
  ASSERT_EQ(gui.seiten.size(), 2u);
  EXPECT_EQ(gui.seiten[0].nummer, CWaerme::SEITE_WAERME);
  EXPECT_EQ(gui.seiten[1].nummer, CWaerme::SEITE_KENNLINIEN);
  EXPECT_EQ(gui.seiten[1].objekt, static_cast<CObject*>(&neu.m_Kennlinie));

  // An appliance already entered, or a predecessor not complete, keeps its own data.
  CWaerme eigen;
  eigen.m_nEingabeStatus = 2;
  eigen.ErzeugeSeiten(&vor);
  EXPECT_TRUE(eigen.m_Hersteller.m_strWert.empty());
  CWaerme leer;
  // Changed only now, because the two calls above need a complete predecessor: with it, eigen can
  // be refused only on account of its own state.
  vor.m_nEingabeStatus = 2;
  leer.ErzeugeSeiten(&vor);
  EXPECT_TRUE(leer.m_Hersteller.m_strWert.empty());
}

TEST(WaermeerzeugerSeiten, TakeOverReportsAChangeAndKeepsTheStructure) {
  CAufBauE aufbau, andere;
  CWaerme w(&aufbau);
  CWaerme kopie(&andere);
  kopie = w;
  // Right after the assignment both hold the same values, so the takeover has no change to report.
  EXPECT_FALSE(w.UebernehmeKopie(kopie));
  kopie.m_TwVL.m_dWert = 140.0;
  // Set explicitly, so the last check does not depend on what the assignment did with the pointer:
  // w must keep its own installation although the copy names another.
  kopie.m_pAufBau = &andere;
  EXPECT_TRUE(w.UebernehmeKopie(kopie));
  EXPECT_EQ(w.m_TwVL.m_dWert, 140.0);
  EXPECT_EQ(w.m_pAufBau, &aufbau);
}
