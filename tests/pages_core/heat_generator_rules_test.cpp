// The heat-generator page's rules without a window: F6 between the alternative values, the labels
// of each mode, the data-stand reminder, the fuel codes of the manufacturer table, the number of a
// new manufacturer, the type filter, the 120 °C warning, the overpressure question and the list
// that opens once on focus.
#include <gtest/gtest.h>

#include <ctime>

#include "pages/core/heat_generator_rules.h"

namespace {

using namespace waerme;

// Local midnight of a day, as the reminder counts.
std::time_t Tag(int jahr, int monat, int tag) {
  // Zeroed first, so hour, minute and second stand for midnight. The structure counts years from
  // 1900 and months from 0.
  std::tm t{};
  t.tm_year = jahr - 1900;
  t.tm_mon = monat - 1;
  t.tm_mday = tag;
  // A negative value lets mktime find out itself whether summer time applies; a fixed 0 would
  // shift summer dates by an hour.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(WaermeEingabeWechsel, TableOfFocusKindAndRestriction) {
  struct Fall {
    FokusWert fokus;
    int art;
    bool eingeschraenkt;
    bool tabelle;
    // The rows fill the modes by position: volume flow (0 rated output, 1 norm, 2 operating), heat
    // input instead of efficiency, O2 instead of CO2, overpressure, and database. Positions left
    // out keep their defaults, so a reordering of the members in Modi would silently change the
    // meaning of the rows.
    Modi vorher;
    Modi nachher;
    bool umgeschaltet;
    // 0 stands for no message. The refusals give 10007 for the volume flow and 10008 for the
    // overpressure, both with group 0 because no label changes.
    int meldung;
    int gruppe;
  };
  const Fall faelle[] = {
      // the volume cycle of a conventional appliance: rated output -> norm -> operating -> rated output
      {FokusWert::Nennleistung, ART_FEUERSTAETTE, false, true, {0}, {1}, true, 0, GRUPPE_LEISTUNG},
      {FokusWert::Volumenstrom, ART_FEUERSTAETTE, false, true, {1}, {2}, true, 0, GRUPPE_LEISTUNG},
      {FokusWert::Volumenstrom, ART_FEUERSTAETTE, false, true, {2}, {0}, true, 0, GRUPPE_LEISTUNG},
      // an exhaust-air system alternates between norm and operating volume flow only
      {FokusWert::Volumenstrom, ART_ABLUFT, false, true, {1}, {2}, true, 0, GRUPPE_LEISTUNG},
      {FokusWert::Volumenstrom, ART_ABLUFT, false, true, {2}, {1}, true, 0, GRUPPE_LEISTUNG},
      // restricted multiple occupancy refuses volume flow and overpressure, modes unchanged
      {FokusWert::Nennleistung, ART_FEUERSTAETTE, true, true, {0}, {0}, false, 10007, 0},
      {FokusWert::Foerderdruck, ART_FEUERSTAETTE, true, true, {0}, {0}, false, 10008, 0},
      // back from overpressure is allowed even there
      {FokusWert::Ueberdruck, ART_FEUERSTAETTE, true, true, {0, 0, 0, 1}, {0, 0, 0, 0}, true, 0, GRUPPE_DRUCK},
      {FokusWert::Foerderdruck, ART_FEUERSTAETTE, false, true, {0, 0, 0, 0}, {0, 0, 0, 1}, true, 0, GRUPPE_DRUCK},
      {FokusWert::Wirkungsgrad, ART_FEUERSTAETTE, false, true, {0, 0}, {0, 1}, true, 0, GRUPPE_WIRKUNGSGRAD},
      {FokusWert::Feuerungsleistung, ART_FEUERSTAETTE, false, true, {0, 1}, {0, 0}, true, 0, GRUPPE_WIRKUNGSGRAD},
      {FokusWert::CO2, ART_FEUERSTAETTE, false, true, {0, 0, 0}, {0, 0, 1}, true, 0, GRUPPE_CO2},
      {FokusWert::O2, ART_FEUERSTAETTE, false, true, {0, 0, 1}, {0, 0, 0}, true, 0, GRUPPE_CO2},
      // manufacturer and type toggle together, and only with a table
      {FokusWert::HerstellerTyp,
       ART_FEUERSTAETTE,
       false,
       true,
       {0, 0, 0, 0, 1},
       {0, 0, 0, 0, 0},
       true,
       0,
       GRUPPE_DATENBANK},
      {FokusWert::HerstellerTyp,
       ART_FEUERSTAETTE,
       false,
       true,
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       true,
       0,
       GRUPPE_DATENBANK},
      {FokusWert::HerstellerTyp, ART_FEUERSTAETTE, false, false, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, false, 0, 0},
      {FokusWert::Anderer, ART_FEUERSTAETTE, false, true, {}, {}, false, 0, 0},
  };
  int i = 0;
  for (const Fall& f : faelle) {
    // EingabeWechsel changes the modes in place, so it works on a copy. In the refused cases the
    // copy must come back equal to what went in.
    Modi m = f.vorher;
    const Wechsel w = EingabeWechsel(f.fokus, f.art, f.eingeschraenkt, f.tabelle, m);
    EXPECT_EQ(m, f.nachher) << "Fall " << i;
    EXPECT_EQ(w.umgeschaltet, f.umgeschaltet) << "Fall " << i;
    EXPECT_EQ(w.meldung, f.meldung) << "Fall " << i;
    EXPECT_EQ(w.gruppe, f.gruppe) << "Fall " << i;
    // This result has no column of its own: it must be true exactly in the rows whose group is
    // GRUPPE_DRUCK. The refused change to overpressure carries group 0 and so expects false.
    EXPECT_EQ(w.druckTauschen, f.gruppe == GRUPPE_DRUCK) << "Fall " << i;
    ++i;
  }
}

TEST(WaermeEingabeWechsel, LabelsOfEachMode) {
  // The ampersand stands before the access key, as in Windows dialog texts, so its position is
  // part of the expected label.
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_LEISTUNG, {0}).label, "&Nennwärmeleistung");
  // The second line goes with the rated output and must be gone for the norm volume flow.
  EXPECT_TRUE(TexteFuerGruppe(GRUPPE_LEISTUNG, {0}).zweiteZeile);
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_LEISTUNG, {1}).label, "Normvolume&nstrom");
  EXPECT_FALSE(TexteFuerGruppe(GRUPPE_LEISTUNG, {1}).zweiteZeile);
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_LEISTUNG, {2}).label, "Betriebsvolume&nstrom");
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_WIRKUNGSGRAD, {0, 1}).label, "Feuerungs&wärmeleistung");
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_WIRKUNGSGRAD, {0, 0}).label, "Wirkungs&grad");
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_CO2, {0, 0, 1}).label, "Volumenkonzentration O&2");
  EXPECT_EQ(TexteFuerGruppe(GRUPPE_CO2, {0, 0, 0}).label, "Volumenkonzentration CO&2");
  // The overpressure mode exchanges the label and the additional text together, from draught with
  // maximum underpressure to overpressure with minimum overpressure.
  const GruppenTexte ueber = TexteFuerGruppe(GRUPPE_DRUCK, {0, 0, 0, 1});
  EXPECT_EQ(ueber.label, "&Überdruck");
  EXPECT_EQ(ueber.zusatz, "min. zulässiger Überdruck");
  const GruppenTexte foerder = TexteFuerGruppe(GRUPPE_DRUCK, {0, 0, 0, 0});
  EXPECT_EQ(foerder.label, "&Förderdruck");
  EXPECT_EQ(foerder.zusatz, "max. zulässiger Unterdruck");
}

TEST(WaermeDatenStand, BothFormsAreRead) {
  struct Fall {
    const char* text;
    bool gelesen;
    int jahr, monat;
  };
  // Year and month may come in either order, with blanks around the numbers and a month of one
  // digit. Months 0 and 13, the year 1899, a two-digit year and a stray letter give no value at
  // all rather than a corrected one.
  const Fall faelle[] = {
      {"2000/06", true, 2000, 6}, {"06/2000", true, 2000, 6}, {"6/2000", true, 2000, 6}, {" 2024 / 3 ", true, 2024, 3},
      {"2024/13", false, 0, 0},   {"2024/0", false, 0, 0},    {"13/2024", false, 0, 0},  {"1899/05", false, 0, 0},
      {"abc", false, 0, 0},       {"", false, 0, 0},          {"20/06", false, 0, 0},    {"2000/x6", false, 0, 0},
  };
  for (const Fall& f : faelle) {
    const auto d = LeseDatenStand(f.text);
    EXPECT_EQ(d.has_value(), f.gelesen) << f.text;
    if (d) {
      EXPECT_EQ(d->jahr, f.jahr) << f.text;
      EXPECT_EQ(d->monat, f.monat) << f.text;
      // Whatever form was read, the output is month first with two digits: " 2024 / 3 " becomes
      // "03/2024".
      EXPECT_EQ(DatenStandText(*d), f.monat < 10 ? "0" + std::to_string(f.monat) + "/" + std::to_string(f.jahr)
                                                 : std::to_string(f.monat) + "/" + std::to_string(f.jahr));
    }
  }
}

TEST(WaermeDatenStand, ReminderWithAFixedClock) {
  // The time is passed in, so the results do not depend on the day of the test run. From the first
  // of January 2025 to this day are 73 days, far below the limit; the stand of June 2000 lies
  // decades back.
  const std::time_t jetzt = Tag(2025, 3, 15);
  struct Fall {
    const char* stand;
    int anzeigeAus;
    bool erinnern;
  };
  const Fall faelle[] = {
      {"2000/06", 0, true},  {"06/2000", 0, true},                  // both forms: long ago
      {"2024/13", 0, false}, {"abc", 0, false},    {"", 0, false},  // unreadable: no reminder
      {"2000/06", 1, false},                                        // "Anzeige_W" 1: never
      {"2025/01", 0, false},                                        // recent
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(ZeigeDatenStandErinnerung(f.stand, f.anzeigeAus, jetzt), f.erinnern) << f.stand;
  // The edge: more than 399 whole days since the first of the month.
  EXPECT_FALSE(ZeigeDatenStandErinnerung("2024/01", 0, Tag(2024, 1, 1) + 399 * 86400L + 3600));
  // The added hour puts both times just past a full day. At 399 days and one hour there are still
  // 399 whole days and no reminder; one day later the count is 400 and it appears.
  EXPECT_TRUE(ZeigeDatenStandErinnerung("2024/01", 0, Tag(2024, 1, 1) + 400 * 86400L + 3600));
}

TEST(WaermeHersteller, FuelCodesAndNumbers) {
  // Two digits and a closing semicolon make the codes distinct inside a list. Without the leading
  // zero fuel 4 would be found in "14;" and fuel 1 in "11;", which the cases below rule out.
  EXPECT_EQ(BrstCode(4), "04;");
  EXPECT_EQ(BrstCode(11), "11;");
  struct Fall {
    const char* liste;
    int brst;
    bool enthalten;
  };
  const Fall faelle[] = {
      {"04;11;", 4, true}, {"04;11;", 11, true}, {"04;11;", 1, false}, {"04;11;", 14, false},
      {"", 4, false},      {"41;", 4, false},    {"01;14;", 4, false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BrstEnthaelt(f.liste, f.brst), f.enthalten) << f.liste << " " << f.brst;
  EXPECT_EQ(BrstErgaenzt("04;", 11), "04;11;");
  // A code already in the list is not added a second time.
  EXPECT_EQ(BrstErgaenzt("04;11;", 11), "04;11;");
  EXPECT_EQ(BrstErgaenzt("", 2), "02;");
  // The result is one more than the number passed in, but at least 2000: 1998 would give 1999 and
  // is raised, 1999 reaches 2000 by itself, and from 2000 on it simply counts up.
  EXPECT_EQ(NeueHerstellerNummer(0), 2000);
  EXPECT_EQ(NeueHerstellerNummer(1998), 2000);
  EXPECT_EQ(NeueHerstellerNummer(1999), 2000);
  EXPECT_EQ(NeueHerstellerNummer(2000), 2001);
  EXPECT_EQ(NeueHerstellerNummer(5017), 5018);
}

TEST(WaermePruefungen, TypeFilterWarningAndQuestion) {
  // For an open fireplace the second argument decides and the third is ignored; for an ordinary
  // appliance it is the reverse. Zero means that the record lacks the value and is left out.
  EXPECT_TRUE(TypAufnehmen(ART_OFFENER_KAMIN, 0.8, 0.0));
  EXPECT_FALSE(TypAufnehmen(ART_OFFENER_KAMIN, 0.0, 12.0));
  EXPECT_TRUE(TypAufnehmen(ART_FEUERSTAETTE, 0.0, 12.0));
  EXPECT_FALSE(TypAufnehmen(ART_FEUERSTAETTE, 0.8, 0.0));
  EXPECT_FALSE(TypAufnehmen(ART_SONSTIGE, 0.8, 0.0));

  // Exactly 120 is still allowed. Above it one of the two temperatures is enough, as the 100.0 and
  // 120.1 pair shows, and a false last argument silences the warning for both.
  EXPECT_FALSE(TemperaturWarnung(120.0, 80.0, true));
  EXPECT_TRUE(TemperaturWarnung(120.1, 80.0, true));
  EXPECT_TRUE(TemperaturWarnung(100.0, 120.1, true));
  EXPECT_FALSE(TemperaturWarnung(120.1, 130.0, false));

  // "PwuModus", occupancy, underpressure appliance, dropped list
  EXPECT_TRUE(FrageUeberdruck(0, true, false, false));
  // This line and the three after it each change one argument of the case that asks, so every
  // condition is shown to suppress the question alone.
  EXPECT_FALSE(FrageUeberdruck(1, true, false, false));
  EXPECT_FALSE(FrageUeberdruck(0, false, false, false));
  EXPECT_FALSE(FrageUeberdruck(0, true, true, false));
  EXPECT_FALSE(FrageUeberdruck(0, true, false, true));
}

TEST(WaermeListenOeffner, OpensOncePerArrival) {
  // The object remembers that it has opened the list until FokusVerloren is called, so the order
  // of the calls below is part of the test.
  ListenOeffner o;
  EXPECT_TRUE(o.FokusErhalten(true, 0, false));
  // the closing popup hands the focus back: no second opening
  EXPECT_FALSE(o.FokusErhalten(true, 0, false));
  EXPECT_FALSE(o.FokusErhalten(true, 0, false));
  o.FokusVerloren();
  EXPECT_TRUE(o.FokusErhalten(true, 0, false));
  // Reset first, so that the refusals below come from their own argument and not from an opening
  // already used up.
  o.FokusVerloren();
  // a filled field, a chosen module or an open list: nothing
  EXPECT_FALSE(o.FokusErhalten(false, 0, false));
  EXPECT_FALSE(o.FokusErhalten(true, 1, false));
  EXPECT_FALSE(o.FokusErhalten(true, 0, true));
}

}  // namespace
