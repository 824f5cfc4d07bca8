// The window-free rules of the tender document's dialogs: the print options' kind and letterhead
// rules, the prices stored with a cost position, the footer library's entries and the split of a
// place text.
#include <gtest/gtest.h>

#include <string>

#include "tender/ui/core/footer_library.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/core/print_options.h"
#include "tender/ui/core/project_data.h"

namespace {

// ArtWechsel takes the chosen art and kopf, changes the values in w in place and returns which
// controls are enabled.
TEST(DruckOptionenRegeln, KindAndLetterheadDecideTheSwitches) {
  struct Fall {
    int art, kopf;
    bool preisOptionen, preisSchalter, anwender;
    int option, anwenderWert;
  } const faelle[] = {
      {0, 1, false, true, true, 0, 1},    // offer: with prices
      {1, 1, true, true, true, 2, 1},     // tender keeps its option (blank here)
      {2, 0, false, false, false, 0, 0},  // order without letterhead
      {-1, 1, false, true, true, 0, 1},   // none chosen
  };
  for (const Fall& f : faelle) {
    velk::DruckOptionenWerte w;
    w.art = f.art;
    w.kopf = f.kopf;
    // Starting at 2 tells a reset from a kept value: the tender row still expects 2, the others
    // expect 0.
    w.option = 2;
    // With zeros to start from, the sum checked below is 3 only if the call turned on all three
    // prices, as it must for an order.
    w.mwst = w.abschnittpreis = w.gesamtsumme = 0;
    w.artikel = 0;
    const velk::DruckOptionenFreigabe frei = velk::ArtWechsel(w);
    EXPECT_EQ(frei.preisOptionen, f.preisOptionen) << f.art;
    EXPECT_EQ(frei.preisSchalter, f.preisSchalter) << f.art;
    EXPECT_EQ(frei.absender, f.art != 2) << f.art;
    EXPECT_EQ(frei.anwender, f.anwender) << f.art;
    EXPECT_EQ(w.option, f.option) << f.art;
    EXPECT_EQ(w.anwender, f.anwenderWert) << f.art;
    EXPECT_EQ(w.firma, f.anwenderWert) << f.art;
    EXPECT_EQ(w.artikel, f.art == 1 ? 0 : 1) << f.art;
    EXPECT_EQ(w.mwst + w.abschnittpreis + w.gesamtsumme, f.art == 2 ? 3 : 0) << f.art;
  }
}

// KostenPreise returns both currencies through its last two arguments; the flag says which one the
// given price is in. The smallest row rounds up: 0.01 DM / 1.95583 = 0.0051, stored as 0.01 EUR.
TEST(KostenPositionPreise, EuroAndDmRoundedToCents) {
  // 100.00 EUR x 1.95583 = 195.583 -> 195.58 DM; 100.00 DM / 1.95583 = 51.129 -> 51.13 EUR.
  struct Fall {
    double preis;
    bool euro;
    double dm, eur;
  } const faelle[] = {{100.0, true, 195.58, 100.0}, {100.0, false, 100.0, 51.13}, {0.01, false, 0.01, 0.01}};
  for (const Fall& f : faelle) {
    // An output the call forgot to write would stay at -1 and fail.
    double dm = -1.0, eur = -1.0;
    velk::KostenPreise(f.preis, f.euro, dm, eur);
    // The tolerance is far below a cent, so an unrounded 195.583 would not pass.
    EXPECT_NEAR(dm, f.dm, 1e-9) << f.preis << f.euro;
    EXPECT_NEAR(eur, f.eur, 1e-9) << f.preis << f.euro;
  }
}

TEST(FussBibliothek, EntryIsTheCodeInTenColumnsAndTheTextsFirstFifty) {
  EXPECT_EQ(velk::FussZeile("SKONTO", "2 % Skonto"), "SKONTO     2 % Skonto");
  EXPECT_EQ(velk::FussZeile("ABCDEFGHIJKL", "x"), "ABCDEFGHIJ x");
  // An empty code still takes its ten columns plus the separating blank, and the carriage return
  // and line feed become one blank each.
  EXPECT_EQ(velk::FussZeile("", "Zeile 1\r\nZeile 2"), "           Zeile 1  Zeile 2");
  EXPECT_EQ(velk::FussZeile("A", std::string(80, 'y')).size(), 11u + 50u);
}

TEST(ProjektOrte, PlaceTextSplitsAtTheFirstBlank) {
  struct Fall {
    std::string text, plz, ort;
  } const faelle[] = {{"12345 Bad Neustadt", "12345", "Bad Neustadt"}, {"Talheim", "alt", "Talheim"}, {"", "alt", ""}};
  for (const Fall& f : faelle) {
    // The preset shows what the call leaves alone: without a blank the postcode stays "alt" and
    // the whole text becomes the place, so an empty text clears the place.
    std::string plz = "alt", ort = "alt";
    velk::TeileOrt(f.text, plz, ort);
    EXPECT_EQ(plz, f.plz) << f.text;
    EXPECT_EQ(ort, f.ort) << f.text;
  }
}

}  // namespace
