// The e-mail request of a missing appliance: the letter against golden texts for the entry modes
// (rated output with part load, volume flow, open fireplace, O2 entry) and the message handed to
// the mail layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/heat_generator.h"
#include "pages/core/heat_generator_request.h"
#include "platform/mail/mail.h"
#include "platform/profile/profile.h"
#include "tests/calc/calc_test_support.h"

namespace {

using namespace waerme;

// Common starting point of the letters. Part-load values are filled in too, so a letter without
// them shows that m_Teillast decides and not the missing number. Fuel and description stay unset,
// which is why their lines end after the colon.
void Belege(CWaerme& w) {
  w.m_Hersteller.m_strWert = "Ofenwerk Lindau";
  w.m_Typ.m_strWert = "Kompakt 20";
  w.m_Baujahr.m_strWert = "2026";
  w.m_QnVL.m_dWert = 20.0;
  w.m_QnTL.m_dWert = 6.5;
  w.m_EtaVL.m_dWert = 93.0;
  w.m_EtaTL.m_dWert = 95.25;
  w.m_QfVL.m_dWert = 21.5;
  w.m_QfTL.m_dWert = 6.82;
  w.m_CO2VL.m_dWert = 9.0;
  w.m_CO2TL.m_dWert = 8.0;
  w.m_MVL.m_dWert = 0.0095;
  w.m_MTL.m_dWert = 0.0031;
  w.m_TwVL.m_dWert = 120.0;
  w.m_TwTL.m_dWert = 80.0;
  w.m_PwVL.m_dWert = 5.0;
  w.m_PwTL.m_dWert = 2.0;
  w.m_LuftVerhaeltnis.m_dWert = 0.9;
  w.m_Dh.m_dWert = 0.13;
}

// Short texts are padded to the four-decimal width, units follow directly.
TEST(HeatGeneratorRequest, LetterLines) {
  struct Fall {
    const char* name;
    int anlagenart;
    // Runs after Belege and changes just the members the case is about.
    std::function<void(CWaerme&)> setze;
    std::string zeilen;
  };
  // The padding follows the length of the value written with four decimals: 20 counts as 20.0000,
  // seven characters, so five blanks follow it, and 6.5 counts as 6.5000, six characters, so three
  // follow. 0.0095 already fills its width, which is why "kg/s" touches the number. Before a slash
  // comes one more blank. The efficiency is rounded to one decimal, 95.25 to 95.3, while the heat
  // input 6.82 keeps two.
  const Fall faelle[] = {
      {"rated output with part load", 0, [](CWaerme& w) { w.m_Teillast.m_nWert = 1; },
       "Hersteller : Ofenwerk Lindau\n"
       "Typ : Kompakt 20\n"
       "Bau-/Erfassungsjahr : 2026\n"
       "Beschreibung : \n"
       "Brennstoff : \n"
       "Nennwärmeleistung : 20      / 6.5   kW\n"
       "Wirkungsgrad : 93      / 95.3   %\n"
       "Feuerungswärmeleistung : 21.5    / 6.82  kW\n"
       "Volumenkonzentration an CO2 : 9      / 8     %\n"
       "Abgasmassenstrom : 0.0095 / 0.0031kg/s\n"
       "Abgastemperatur : 120      / 80     °C\n"
       "notwendiger Förderdruck : 5      / 2      Pa\n"
       "Verhältnis Luft-/Abgasmenge : 0.9   \n"
       "Abgasstutzen - Form : rund\n"
       "- Durchmesser : 0.13  m\n"
       "Verbrennungsluftanschluss : -\n"},
      {"volume flow without part load", 0,
       [](CWaerme& w) {
         // The flag replaces three lines, rated output, efficiency and heat input, by the single
         // volume-flow line, although Belege has filled all three values.
         w.m_VolFlag = 1;
         w.m_VolVL.m_dWert = 25.0;
       },
       "Hersteller : Ofenwerk Lindau\n"
       "Typ : Kompakt 20\n"
       "Bau-/Erfassungsjahr : 2026\n"
       "Beschreibung : \n"
       "Brennstoff : \n"
       "Normvolumenstrom : 25     m³/h\n"
       "Volumenkonzentration an CO2 : 9     %\n"
       "Abgasmassenstrom : 0.0095kg/s\n"
       "Abgastemperatur : 120     °C\n"
       "notwendiger Förderdruck : 5      Pa\n"
       "Verhältnis Luft-/Abgasmenge : 0.9   \n"
       "Abgasstutzen - Form : rund\n"
       "- Durchmesser : 0.13  m\n"
       "Verbrennungsluftanschluss : -\n"},
      {"open fireplace", 1,
       [](CWaerme& w) {
         // Appliance kind 1 puts the three lines of the opening in place of output, efficiency and
         // heat input. m_QForm 2 makes the connector rectangular: m_Seite1 and m_Seite2 are
         // printed, and the diameter of 0.13 from Belege no longer appears.
         w.m_FeuBreite.m_dWert = 0.8;
         w.m_FeuHoehe.m_dWert = 0.5;
         w.m_FeuFlaeche.m_dWert = 0.4;
         w.m_QForm.m_nWert = 2;
         w.m_Seite1.m_dWert = 0.15;
         w.m_Seite2.m_dWert = 0.2;
       },
       "Hersteller : Ofenwerk Lindau\n"
       "Typ : Kompakt 20\n"
       "Bau-/Erfassungsjahr : 2026\n"
       "Beschreibung : \n"
       "Brennstoff : \n"
       "Feuerraumöffnung - Breite : 0.8   m\n"
       " - Höhe : 0.5   m\n"
       "- Fläche : 0.4   m²\n"
       "Volumenkonzentration an CO2 : 9     %\n"
       "Abgasmassenstrom : 0.0095kg/s\n"
       "Abgastemperatur : 120     °C\n"
       "notwendiger Förderdruck : 5      Pa\n"
       "Verhältnis Luft-/Abgasmenge : 0.9   \n"
       "Abgasstutzen - Form : rechteckig\n"
       "- lichte Weite 1 : 0.15  m\n"
       "- lichte Weite 2 : 0.2   m\n"
       "Verbrennungsluftanschluss : -\n"},
      {"O2 entry keeps the CO2 line, overpressure, concentric air", 0,
       [](CWaerme& w) {
         // m_O2Flag leaves no trace in the expected letter. m_PwuFlag changes label and source
         // together, so 40 from m_PwuVL is printed and not 5 from m_PwVL. A concentric connection
         // adds the line with m_DhLuft.
         w.m_O2Flag = 1;
         w.m_PwuFlag = 1;
         w.m_PwuVL.m_dWert = 40.0;
         w.m_LuftAnschluss.m_nWert = 1;
         w.m_DhLuft.m_dWert = 0.125;
       },
       "Hersteller : Ofenwerk Lindau\n"
       "Typ : Kompakt 20\n"
       "Bau-/Erfassungsjahr : 2026\n"
       "Beschreibung : \n"
       "Brennstoff : \n"
       "Nennwärmeleistung : 20     kW\n"
       "Wirkungsgrad : 93     %\n"
       "Feuerungswärmeleistung : 21.5   kW\n"
       "Volumenkonzentration an CO2 : 9     %\n"
       "Abgasmassenstrom : 0.0095kg/s\n"
       "Abgastemperatur : 120     °C\n"
       "Überdruck : 40     Pa\n"
       "Verhältnis Luft-/Abgasmenge : 0.9   \n"
       "Abgasstutzen - Form : rund\n"
       "- Durchmesser : 0.13  m\n"
       "Verbrennungsluftanschluss : konzentrisch\n"
       "hydraulischer Durchmesser : 0.125 m\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A fresh appliance for each case keeps the flags of one from reaching the next.
    CWaerme w;
    Belege(w);
    f.setze(w);
    // The whole text is compared, so a surplus line, a changed order or a lost blank fails the
    // case.
    EXPECT_EQ(AnfrageZeilen(w, f.anlagenart, false), f.zeilen);
  }
}

TEST(HeatGeneratorRequest, LetterAndMessage) {
  // Opened before anything touches the profile, because the case writes the "Email" entry further
  // down.
  testsupport::ProfilScope profil;
  CWaerme w;
  Belege(w);
  // The first text is expected twice in the letter, under the closing formula and again at the
  // head of the address block. The last one gets "Tel.: " in front.
  const AnfrageAbsender a{"Schornsteinbau Weber", "Planungsbüro", "Hauptstraße 1", "12345 Musterstadt", "0123 4567"};
  // The version text brings its own line break. The letter adds another, which gives the blank
  // line before the row of 80 dashes.
  const std::string brief = AnfrageBrief(w, 0, false, a, "QK13384 (6.27/12)\n");
  EXPECT_TRUE(
      brief.starts_with("Sehr geehrte Damen und Herren,\n\nleider vermissen wir folgende Feuerstätte in der "
                        "Datenbank:\n\nHersteller : Ofenwerk Lindau\n"));
  // The first break ends the last appliance line, the other two make the blank lines before the
  // closing request.
  EXPECT_NE(brief.find("Verbrennungsluftanschluss : -\n\n\nBitte ergänzen Sie diesen Kessel"), std::string::npos);
  EXPECT_TRUE(brief.ends_with(
      "Mit freundlichen Grüßen\nSchornsteinbau Weber\n\nPS: Wir setzen folgende Version ein: "
      "QK13384 (6.27/12)\n\n" +
      std::string(80, '-') + "\nSchornsteinbau Weber\nPlanungsbüro\nHauptstraße 1\n12345 Musterstadt\nTel.: 0123 4567"))
      << brief;
  // the placeholder of the shipped settings until the settings name another address
  EXPECT_EQ(AnfrageAdresse(), "wdb-anfrage@example.org");
  plat::WriteProfileString("WRZ", "Email", "anfrage@ofenwerk.example");
  // The second call already returns the new entry, so the address is read from the profile at the
  // time of the call and not kept from the first one.
  EXPECT_EQ(AnfrageAdresse(), "anfrage@ofenwerk.example");
  const plat::MailMessage m = AnfrageNachricht(brief, AnfrageAdresse());
  EXPECT_EQ(m.subject, "Feuerstätte nicht in Datenbank");
  EXPECT_TRUE(m.receiptRequested);
  plat::MailResult r;
  const std::vector<std::string> befehl = plat::BuildMailCommand(m, r);
  // The search compares whole elements. Address, subject and the letter with all its line breaks
  // must therefore each be one argument of their own, not pieces of a joined command line.
  EXPECT_NE(std::find(befehl.begin(), befehl.end(), "anfrage@ofenwerk.example"), befehl.end());
  EXPECT_NE(std::find(befehl.begin(), befehl.end(), "Feuerstätte nicht in Datenbank"), befehl.end());
  EXPECT_NE(std::find(befehl.begin(), befehl.end(), brief), befehl.end());
}

}  // namespace
