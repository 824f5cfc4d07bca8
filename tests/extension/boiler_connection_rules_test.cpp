// The rules that join pieces of different size or kind: widening and reduction pieces, system
// transitions, boiler adaptors and the air-flue boiler connection, against the sample catalogue.
// Useful lengths of the sample catalogue: widening and reduction pieces 120 mm, boiler adaptors
// 80 mm, transitions 150 mm; the air-flue connections have none.
#include <fstream>

#include "fitting_rule_fixture.h"

namespace exttest {
namespace {

// Leaves the new converter as it is; the expected quantities of 1 show that this means one flue.
void EinZug(CSP_Zenth2VELK&) {}
void ZweiZuege(CSP_Zenth2VELK& k) { k.m_nAnzZuege = 2; }

using BoilerConnectionRules = FittingRuleTest;

// Each case prepares a converter, calls one rule and compares the lines, the change of the
// remaining length, the joints and a last count, which stays 0 for all the pieces here. Two flues
// double the quantity but shorten the length once, by 120 or 150 mm. The joints differ by rule: a
// widening counts one for two flues, a reduction or transition counts two.
TEST_F(BoilerConnectionRules, WideningReductionAndTransitions) {
  const auto grundpaket = [](CSP_Zenth2VELK& k) {  // one-piece Pasmir base kit applies
    // These settings together make the base kit apply. The same transition call without them, from
    // 76 into 80 at 130 mm, yields article 630, so the empty result of the last case is due to
    // these settings alone.
    k.m_nAktSysNr = 80;
    k.m_bEinzelbelegung = true;
    k.m_nAktDurchm = 150;
  };
  // Where no article fits the pair of diameters, the generic one with "xxxx" is taken. It keeps
  // the diameter the piece starts from: 300 to 350 gives "xxxx 0300", and 400 to 300 gives "xxxx
  // 0400". In the concentric system a start of 60 is written 0610. The transition rule takes the
  // system being entered first and the one being left third; entering 80 gives article 630,
  // leaving it gives 631.
  const Fall faelle[] = {
      {"widening 250 to 300",
       EinZug,
       [](auto& k, double ab) { k.vErweiterung(250, 76, 300, ab); },
       {{{"DV- 600 0250 0300 00", 1}}, -120, 1, 0}},
      {"generic widening 300 to 350",
       EinZug,
       [](auto& k, double ab) { k.vErweiterung(300, 76, 350, ab); },
       {{{"DV- 600 xxxx 0300 00", 1}}, -120, 1, 0}},
      {"widening with two flues counts one joint",
       ZweiZuege,
       [](auto& k, double ab) { k.vErweiterung(80, 80, 113, ab); },
       {{{"DV- 600 0080 0113 00", 2}}, -120, 1, 0}},
      {"generic widening of the concentric system",
       EinZug,
       [](auto& k, double ab) { k.vErweiterung(60, 320, 80, ab); },
       {{{"DV- 600 xxxx 0610 00", 1}}, -120, 1, 0}},
      {"reduction 300 to 250",
       EinZug,
       [](auto& k, double ab) { k.vReduzierung(300, 76, 250, ab); },
       {{{"DV- 610 0300 0250 00", 1}}, -120, 1, 0}},
      {"reduction with two flues counts two joints",
       ZweiZuege,
       [](auto& k, double ab) { k.vReduzierung(300, 76, 250, ab); },
       {{{"DV- 610 0300 0250 00", 2}}, -120, 2, 0}},
      {"generic reduction 400 to 300",
       EinZug,
       [](auto& k, double ab) { k.vReduzierung(400, 76, 300, ab); },
       {{{"DV- 610 xxxx 0400 00", 1}}, -120, 1, 0}},
      {"reduction only in system 76",
       EinZug,
       [](auto& k, double ab) { k.vReduzierung(300, 80, 250, ab); },
       {{}, 0, 0, 0}},
      {"transition from 76 into 80",
       EinZug,
       [](auto& k, double ab) { k.vInsertUebergang(80, ab, 76, 130); },
       {{{"PM- 630 0000 0130 00", 1}}, -150, 1, 0}},
      {"transition from 110 into 80",
       EinZug,
       [](auto& k, double ab) { k.vInsertUebergang(80, ab, 110, 120); },
       {{{"PM- 630 0000 0120 00", 1}}, -150, 1, 0}},
      {"transition out of 80 with two flues",
       ZweiZuege,
       [](auto& k, double ab) { k.vInsertUebergang(76, ab, 80, 150); },
       {{{"PM- 631 0000 0150 00", 2}}, -150, 2, 0}},
      {"transition out of 80 into 100",
       EinZug,
       [](auto& k, double ab) { k.vInsertUebergang(100, ab, 80, 80); },
       {{{"PM- 631 0000 0080 00", 1}}, -150, 1, 0}},
      {"no transition from 80 into another system",
       EinZug,
       [](auto& k, double ab) { k.vInsertUebergang(185, ab, 80, 150); },
       {{}, 0, 0, 0}},
      {"no transition between 76 and 110",
       EinZug,
       [](auto& k, double ab) { k.vInsertUebergang(110, ab, 76, 150); },
       {{}, 0, 0, 0}},
      {"no transition while the base package holds",
       grundpaket,
       [](auto& k, double ab) { k.vInsertUebergang(80, ab, 76, 130); },
       {{}, 0, 0, 0}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// Prepares the converter as if a heat generator had been read; the outlet is in millimetres. The
// values are captured by copy because the returned function runs after this call has ended.
std::function<void(CSP_Zenth2VELK&)> Kessel(int art, double auslass, double sys = 76, double zuege = 1) {
  return [=](CSP_Zenth2VELK& k) {
    k.m_nKesselArt = art;
    k.m_nKesselDurchm = auslass;
    k.m_nAktSysNr = sys;
    k.m_nAnzZuege = zuege;
  };
}

// Wraps the adaptor rule for a flue of diameter d. The outlet comes from the converter, so Kessel
// has to have run first.
std::function<void(CSP_Zenth2VELK&, double)> Adapter(double d) {
  return [=](CSP_Zenth2VELK& k, double ab) { k.vKesselAnschluss(ab, d); };
}

// The heat generator's kind selects the article group, and its outlet selects the row within the
// group. An outlet that fits no row still gets an adaptor, the generic one, so the tender has a
// line to complete. With two flues the quantity is 2, but the length is reduced by 80 mm once and
// the last count rises by 1.
TEST_F(BoilerConnectionRules, BoilerAdaptorsOfTheThreeKinds) {
  // Several rows sit close to a limit. For kind 1 onto 150, outlets of 149 and 150.8 find the
  // article 0153 while 151.2 falls back to the generic one. For kind 3 onto 300, an outlet of 249
  // finds 0248 and 248.9 does not. An outlet of 140 onto 120 takes a piece of group 600, so 120 mm
  // are deducted instead of 80, yet no joint is counted.
  const Fall faelle[] = {
      {"kind 1, outlet 150.8 onto 150", Kessel(1, 150.8), Adapter(150), {{{"DV- 620 0153 0150 00", 1}}, -80, 0, 1}},
      {"kind 1, outlet 149 onto 150 (lower bound)",
       Kessel(1, 149),
       Adapter(150),
       {{{"DV- 620 0153 0150 00", 1}}, -80, 0, 1}},
      {"kind 1, outlet 151.2 onto 150", Kessel(1, 151.2), Adapter(150), {{{"DV- 620 xxxx 0150 00", 1}}, -80, 0, 1}},
      {"kind 1 onto 120 (no row)", Kessel(1, 120), Adapter(120), {{{"DV- 620 xxxx 0120 00", 1}}, -80, 0, 1}},
      {"kind 1, two flues", Kessel(1, 80, 76, 2), Adapter(80), {{{"DV- 620 0083 0080 00", 2}}, -80, 0, 1}},
      {"kind 2, outlet 170 onto 180", Kessel(2, 170), Adapter(180), {{{"DV- 621 xxxx 0180 00", 1}}, -80, 0, 1}},
      {"kind 2, outlet 200 onto 200", Kessel(2, 200), Adapter(200), {{{"DV- 621 0197 0200 00", 1}}, -80, 0, 1}},
      {"kind 2, outlet 225 onto 200", Kessel(2, 225), Adapter(200), {{{"DV- 621 0222 0200 00", 1}}, -80, 0, 1}},
      {"kind 2, outlet 90 onto 80", Kessel(2, 90), Adapter(80), {{{"DV- 622 0087 0080 00", 1}}, -80, 0, 1}},
      {"kind 2, outlet 100 onto 80", Kessel(2, 100), Adapter(80), {{{"DV- 623 xxxx 0080 00", 1}}, -80, 0, 1}},
      {"kind 2, outlet 121 onto 120", Kessel(2, 121), Adapter(120), {{{"DV- 622 0118 0120 00", 1}}, -80, 0, 1}},
      {"kind 3, outlet 113 onto 130", Kessel(3, 113), Adapter(130), {{{"DV- 622 0108 0130 00", 1}}, -80, 0, 1}},
      {"kind 3, outlet 249 onto 300", Kessel(3, 249), Adapter(300), {{{"DV- 622 0248 0300 00", 1}}, -80, 0, 1}},
      {"kind 3, outlet 248.9 onto 300", Kessel(3, 248.9), Adapter(300), {{{"DV- 622 xxxx 0300 00", 1}}, -80, 0, 1}},
      {"kind 3, outlet 140 onto 120", Kessel(3, 140), Adapter(120), {{{"DV- 600 xxxx 0120 00", 1}}, -120, 0, 1}},
      {"kind 3 onto 350", Kessel(3, 350), Adapter(350), {{{"DV- 622 xxxx 0350 10", 1}}, -80, 0, 1}},
      {"no heat generator read", Kessel(0, 0), Adapter(150), {{{"DV- 622 xxxx 0150 00", 1}}, -80, 0, 1}},
      {"concentric system onto 60", Kessel(1, 60, 320), Adapter(60), {{{"DV- 620 xxxx 0610 00", 1}}, -80, 0, 1}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// Gives the tests a settings file of their own. Its section names are article numbers and its
// entries are boiler names made of maker and type, so the rule searches the entries and takes the
// name of the section as the article. One separate section lists the boilers that need an
// additional adaptor.
class AirFlueBoilerConnection : public BoilerConnectionRules {
 protected:
  void SetUp() override {
    // The base class goes first because the settings file is written into the directory it
    // provides.
    BoilerConnectionRules::SetUp();
    const std::filesystem::path ini = dir_ / "VELKQK.INI";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before its path is handed to the application.
    std::ofstream(ini) << "[10500101]\nKessel1=Brekkmann Thermaline\n"
                          "[10500108]\nKessel1=Sandfort W\xC3\xA4rmetechnik Aqua\n"
                          "[10500112]\nKessel1=Varnholt Valera 100\nKessel2=Varnholt Valera 150\n"
                          "[LAS-Zusatzadapter]\nKessel1=Varnholt Valera 200\n";
    CVelkqkApp::Get().SetIniPfad(ini.string());
  }
  void TearDown() override {
    // The application object reached through Get() outlives a single test, so it is initialised
    // again before the base class takes down its own state.
    CVelkqkApp::Get().InitInstance();
    BoilerConnectionRules::TearDown();
  }
};

// The returned function keeps the two pointers, not copies of the texts, so callers have to pass
// strings that live long enough, such as literals.
std::function<void(CSP_Zenth2VELK&)> Boiler(const char* hersteller, const char* typ, double zuege = 1) {
  return [=](CSP_Zenth2VELK& k) {
    k.m_sKesselHersteller = hersteller;
    k.m_sKesselTyp = typ;
    k.m_nAnzZuege = zuege;
  };
}

// An entry matches when the boiler's name goes on beyond it: "Brekkmann Thermaline 24 E" finds
// "Brekkmann Thermaline". Case does not matter, as "AQUA-3" finds "Aqua". These connections leave
// the length unchanged and count one joint, even for two flues or for a mere placeholder; the last
// count rises only when an article was found.
TEST_F(AirFlueBoilerConnection, ChosenByTheBoilersMakerAndType) {
  const auto regel = [](CSP_Zenth2VELK& k, double ab) { k.vInsertLASKesselAnschluss(ab); };
  const Zeile luecke{"", 0, 0};  // the placeholder is no article: an empty line to complete
  // The last boiler stands in the section for additional adaptors and in no article section, so it
  // gets the adaptor line and the placeholder behind it.
  const Fall faelle[] = {
      {"no boiler name", Boiler("", ""), regel, {{luecke}, 0, 1, 0}},
      {"listed boiler", Boiler("Brekkmann", "Thermaline 24 E"), regel, {{{"10500101", 1}}, 0, 1, 1}},
      {"second entry of a section", Boiler("Varnholt", "Valera 150"), regel, {{{"10500112", 1}}, 0, 1, 1}},
      {"umlauts written out on both sides",
       Boiler("Sandfort W\xC3\xA4rmetechnik", "AQUA-3"),
       regel,
       {{{"10500108", 1}}, 0, 1, 1}},
      {"two flues", Boiler("Brekkmann", "Thermaline", 2), regel, {{{"10500101", 2}}, 0, 1, 1}},
      {"boiler not listed", Boiler("Nordwerk", "NX 20"), regel, {{luecke}, 0, 1, 0}},
      {"boiler needing the additional adaptor",
       Boiler("Varnholt", "Valera 200"),
       regel,
       {{{"DV- 640 0000 0080 00", 1}, luecke}, 0, 1, 0}},
  };
  for (const Fall& f : faelle) Pruefe(f);
}

// The boiler is one that the file written in SetUp lists, so the missing file alone accounts for
// the placeholder.
TEST_F(AirFlueBoilerConnection, WithoutSettingsFileThePlaceholderStays) {
  // The folder in this path is never created, so opening the file has to fail.
  CVelkqkApp::Get().SetIniPfad((dir_ / "fehlt" / "VELKQK.INI").string());
  Pruefe({"no settings file",
          Boiler("Brekkmann", "Thermaline"),
          [](CSP_Zenth2VELK& k, double ab) { k.vInsertLASKesselAnschluss(ab); },
          {{{"", 0, 0}}, 0, 1, 0}});
}

TEST_F(BoilerConnectionRules, HeatGeneratorMakerAndTypeAreReadWithItsData) {
  std::string text =
      "<WRZ DURCHM=0.13 PWU=\"NEIN\" BRENNSTOFF=\"ERDGAS OHNE GEBLÄSE\" TW=180 HERSTELL=\"Brekkmann\" "
      "TYP=\"Thermaline 24\"></WRZ>";
  double pos = 0;
  // Stops the test if the heat generator was not read, since the fields below would then still
  // hold their initial values.
  ASSERT_EQ(k_.nReadWRZ(text, pos), 1);
  EXPECT_EQ(k_.m_sKesselHersteller, "Brekkmann");
  EXPECT_EQ(k_.m_sKesselTyp, "Thermaline 24");
  // The text gives the outlet in metres: 0.13 becomes 130 mm. The comparison allows for rounding
  // in that conversion.
  EXPECT_DOUBLE_EQ(k_.m_nKesselDurchm, 130);
  EXPECT_EQ(k_.m_nKesselArt, 2);
}

}  // namespace
}  // namespace exttest
