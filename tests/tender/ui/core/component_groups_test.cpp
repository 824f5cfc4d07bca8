// The component bar's grouping without a window: which group a line lands in, the order inside a
// group, the sums that set the build-up's offset and second opening, and a changed quantity.
#include <gtest/gtest.h>

#include "tender/model/article_line.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/component_groups.h"

namespace {

// Checks how the component bar groups a section's lines and feeds changed quantities back into the
// document. Each test describes its lines as Zeile values, Fuelle turns them into the document's
// only section, and CBauteilListe::Fuelle builds the groups from it. The list keeps its own copies
// of the lines, so WendeAn has to bring the section line, the copy, the group's sum and the
// build-up flags into step. Filling must not mark the document as modified, whereas an applied
// quantity must.
struct Zeile {
  std::string artNr;
  std::string bezeichnung;
  int zuordnung;
  double menge;
  double laenge;
};

// A document whose first section holds `zeilen`.
void Fuelle(CVELKDoc& doc, const std::vector<Zeile>& zeilen) {
  // Removes whatever sections the document already has, so that index 0 is surely the section
  // built here.
  doc.Abschnitte.clear();
  auto a = std::make_unique<CVelkAbschnitt>(&doc);
  for (const Zeile& z : zeilen) {
    auto neu = a->NeueZeile();
    neu->ArtNr.m_strWert = z.artNr;
    neu->Bezeichnung1.m_strWert = z.bezeichnung;
    // This number alone decides the group a line lands in; the designation only affects the order
    // within it.
    neu->MaszGefunden = z.zuordnung;
    neu->Menge.m_dWert = z.menge;
    neu->Laenge.m_dWert = z.laenge;
    // The line is filled in first because its ownership passes to the section here.
    a->Anhaengen(std::move(neu));
  }
  doc.Abschnitte.push_back(std::move(a));
}

std::vector<std::string> ArtNrn(const velkui::CBauteilart& g) {
  std::vector<std::string> out;
  for (const auto& z : g.zeilen) out.push_back(z->ArtNr.m_strWert);
  return out;
}

}  // namespace

TEST(Bauteilgruppen, AssignmentNumbersLandInTheirGroups) {
  // Group 7 takes whatever has no group of its own, including 0, negative and unknown numbers such
  // as 99.
  const struct {
    int zuordnung;
    int gruppe;
  } faelle[] = {{1, 0}, {14, 0}, {41, 0}, {3, 1},  {19, 1}, {6, 2}, {33, 2}, {5, 3},  {47, 3}, {2, 4},
                {7, 5}, {36, 5}, {9, 6},  {46, 6}, {0, 7},  {4, 7}, {12, 7}, {99, 7}, {-1, 7}};
  for (const auto& f : faelle) EXPECT_EQ(velkui::BauteilGruppeVon(f.zuordnung), f.gruppe) << f.zuordnung;
  EXPECT_EQ(velkui::BauteilGruppenNamen()[2], "Bögen / Winkel");
  EXPECT_EQ(velkui::BauteilGruppenNamen()[4], "Reiniguns-/Prüföffnungen");
}

TEST(Bauteilgruppen, EntryCarriesTheArticleNumberAfterTheFirstAt) {
  CVelkArtikel z(nullptr);
  z.Bezeichnung1.m_strWert = "Bogen 45°";
  z.ArtNr.m_strWert = "DV-120@7";
  const std::string e = velkui::BauteilEintrag(z);
  EXPECT_EQ(e.find('@'), 71u) << "designation padded to 70 characters (the degree sign takes two bytes)";
  // Eleven bytes are ten characters here: "Bogen 45" has eight, the degree sign takes two, and one
  // blank of the padding follows.
  EXPECT_EQ(e.substr(0, 11), "Bogen 45° ");
  // The article number contains an "@" itself, so the split has to be made at the first one and
  // the rest kept whole.
  EXPECT_EQ(velkui::ArtNrVonEintrag(e), "DV-120@7");
  EXPECT_EQ(velkui::ArtNrVonEintrag("ohne Zeichen"), "ohne Zeichen");
}

TEST(Bauteilgruppen, FillingSortsCountsAndSetsTheBuildUpFlags) {
  const struct Fall {
    const char* name;
    std::vector<Zeile> zeilen;
    int anschlussart;
    // The offset flag before filling; the last case starts with 1 to show that it stays.
    std::uint8_t versatzVorher;
    std::uint8_t versatz;
    std::uint8_t zweiteOeffnung;
  } faelle[] = {
      {"two bends and one cleaning opening",
       {{"B1", "Bogen 30", 6, 1, 0.25}, {"B2", "Bogen 15", 24, 1, 0.25}, {"R1", "Reinigung", 2, 1, 0.5}},
       0,
       0,
       1,
       0},
      {"two cleaning openings", {{"R1", "Reinigung", 2, 1, 0.5}, {"R2", "Prüföffnung", 2, 1, 0.5}}, 0, 0, 0, 1},
      // Without an opening in the section the extension's second-opening flag stays.
      {"connection kind 1 draws no offset", {{"B1", "Bogen 30", 6, 2, 0.25}}, 1, 0, 0, 1},
      {"a bend without unit length counts nothing", {{"B1", "Bogen 30", 6, 3, 0.0}}, 0, 0, 0, 1},
      {"filling never clears an offset", {{"L1", "Rohr", 5, 2, 1.0}}, 0, 1, 1, 1},
  };
  for (const Fall& f : faelle) {
    CVELKDoc doc;
    Fuelle(doc, f.zeilen);
    doc.Aufbau.Anschlussart = f.anschlussart;
    doc.Aufbau.Versatz = f.versatzVorher;
    // Starts set in each case, so an expected 0 proves that filling cleared it. That happens with
    // exactly one opening; two openings keep it at 1, and a section without openings leaves it
    // untouched.
    doc.Aufbau.ZweiteOeffnung = 1;
    velkui::CBauteilListe liste;
    liste.Fuelle(doc);
    EXPECT_EQ(doc.Aufbau.Versatz, f.versatz) << f.name;
    EXPECT_EQ(doc.Aufbau.ZweiteOeffnung, f.zweiteOeffnung) << f.name;
    // Filling may change build-up flags, but it is no edit by the user.
    EXPECT_FALSE(doc.IsModified()) << f.name;
  }
}

TEST(Bauteilgruppen, GroupsKeepDesignationOrderAndFillingTwiceBuildsThemAgain) {
  CVELKDoc doc;
  Fuelle(doc, {{"L3", "Rohr 1000", 5, 2, 1.0},
               {"L1", "Rohr 0500", 13, 1, 0.5},
               {"L2", "Rohr 1000", 23, 3, 1.0},  // equal designation: after L3, as in the section
               {"X1", "Unbekannt", 77, 1, 0.0},
               {"F1", "Fuß", 1, 1, 0.0}});
  velkui::CBauteilListe liste;
  // The second round would show doubled lines and sums if filling added to the old groups.
  for (int lauf = 0; lauf < 2; ++lauf) {
    liste.Fuelle(doc);
    ASSERT_EQ(liste.Gruppen().size(), 8u);
    EXPECT_EQ(ArtNrn(liste.Gruppen()[3]), (std::vector<std::string>{"L1", "L3", "L2"})) << lauf;
    // The sum adds quantities, not lengths: 1 + 2 + 3 = 6, while quantity times length would give
    // 5.5.
    EXPECT_DOUBLE_EQ(liste.Gruppen()[3].summe, 6.0) << lauf;
    EXPECT_EQ(ArtNrn(liste.Gruppen()[7]), (std::vector<std::string>{"X1"})) << lauf;
    // After filling, the first group is current and its first entry is shown, here the base "F1"
    // with quantity 1.
    EXPECT_EQ(liste.Aktuell(), 0);
    EXPECT_EQ(velkui::ArtNrVonEintrag(liste.BauteilText()), "F1");
    EXPECT_DOUBLE_EQ(liste.Menge(), 1.0);
  }
  EXPECT_EQ(liste.GruppeNamens("Längenelemente"), 3);
  // A group is found by its whole name; the beginning of one gives -1.
  EXPECT_EQ(liste.GruppeNamens("Längen"), -1);
  EXPECT_EQ(liste.Eintraege(3).size(), 3u);
  // The eight groups have the indexes 0 to 7, and an index past the end yields an empty list.
  EXPECT_TRUE(liste.Eintraege(8).empty());
  // The third entry is L2, whose quantity is 3; L3 has the same designation, so the article number
  // has to tell them apart.
  EXPECT_DOUBLE_EQ(liste.MengeVon(3, liste.Eintraege(3)[2]), 3.0);
  // The copies belong to the bar: the section's lines stay where they were.
  EXPECT_EQ(doc.Abschnitte[0]->Artikel[0]->ArtNr.m_strWert, "L3");
}

TEST(Bauteilgruppen, AnEmptyFirstGroupLeavesTheEntryEmpty) {
  CVELKDoc doc;
  // The only line belongs to group 3, so the current group 0 has nothing to show.
  Fuelle(doc, {{"L1", "Rohr", 5, 2, 1.0}});
  velkui::CBauteilListe liste;
  liste.Fuelle(doc);
  EXPECT_TRUE(liste.BauteilText().empty());
  EXPECT_DOUBLE_EQ(liste.Menge(), 0.0);
  CVELKDoc leer;
  leer.Abschnitte.clear();
  // Filling from a document without sections must also empty the groups left from the previous
  // one.
  liste.Fuelle(leer);
  for (const auto& g : liste.Gruppen()) EXPECT_TRUE(g.zeilen.empty());
}

TEST(Bauteilgruppen, AQuantityIsCheckedAppliedAndFollowedByTheSketch) {
  const struct Fall {
    const char* name;
    const char* menge;
    velkui::CBauteilListe::Anwendung art;
    // Refused and unreadable input must leave the starting quantity of 1.
    double zeilenMenge;  // the section line's quantity afterwards
    std::uint8_t zweiteOeffnung;
    bool geaendert;
  } faelle[] = {
      {"two openings", "2", velkui::CBauteilListe::Anwendung::Angewendet, 2, 1, true},
      {"back to none", "0", velkui::CBauteilListe::Anwendung::Angewendet, 0, 0, true},
      {"decimal comma", "1,5", velkui::CBauteilListe::Anwendung::Angewendet, 1.5, 1, true},
      {"at the upper limit", "999", velkui::CBauteilListe::Anwendung::Angewendet, 999, 1, true},
      {"above the limit", "1000", velkui::CBauteilListe::Anwendung::Abgelehnt, 1, 0, false},
      {"empty", "", velkui::CBauteilListe::Anwendung::Ungueltig, 1, 0, false},
      {"blanks", "  ", velkui::CBauteilListe::Anwendung::Ungueltig, 1, 0, false},
      {"not a number", "zwei", velkui::CBauteilListe::Anwendung::Ungueltig, 1, 0, false},
      {"negative", "-1", velkui::CBauteilListe::Anwendung::Ungueltig, 1, 0, false},
  };
  for (const Fall& f : faelle) {
    CVELKDoc doc;
    // One opening with quantity 1 makes filling set the second-opening flag to 0, which is the
    // value the refused cases expect afterwards. Any quantity above one in these cases sets it,
    // even 1.5.
    Fuelle(doc, {{"R1", "Reinigung", 2, 1, 0.5}, {"L1", "Rohr", 5, 4, 1.0}});
    velkui::CBauteilListe liste;
    liste.Fuelle(doc);
    liste.SetAktuell(velkui::kGruppeOeffnungen);
    const std::string eintrag = liste.Eintraege(velkui::kGruppeOeffnungen).at(0);
    const auto ergebnis = liste.WendeAn(doc, eintrag, f.menge);
    EXPECT_EQ(ergebnis.art, f.art) << f.name;
    if (f.art == velkui::CBauteilListe::Anwendung::Abgelehnt) {
      EXPECT_NE(ergebnis.meldung.find("999"), std::string::npos) << f.name << ": " << ergebnis.meldung;
    }
    if (f.art == velkui::CBauteilListe::Anwendung::Ungueltig) {
      EXPECT_FALSE(ergebnis.meldung.empty()) << f.name;
    }
    // The same quantity is checked in three places: the section's line, the bar's copy of it and
    // the group's sum. Since the group holds a single line, all three are equal.
    EXPECT_DOUBLE_EQ(doc.Abschnitte[0]->Artikel[0]->Menge.m_dWert, f.zeilenMenge) << f.name;
    EXPECT_DOUBLE_EQ(liste.MengeVon(velkui::kGruppeOeffnungen, eintrag), f.zeilenMenge) << f.name;
    EXPECT_DOUBLE_EQ(liste.Gruppen()[velkui::kGruppeOeffnungen].summe, f.zeilenMenge) << f.name;
    EXPECT_EQ(doc.Aufbau.ZweiteOeffnung, f.zweiteOeffnung) << f.name;
    EXPECT_EQ(doc.IsModified(), f.geaendert) << f.name;
  }
}

TEST(Bauteilgruppen, BendsSetAndClearTheOffsetAndTheSectionSumsFollow) {
  CVELKDoc doc;
  // The bend starts with quantity 0 but is listed all the same, and its unit length of 0.25 lets
  // later quantities count.
  Fuelle(doc, {{"B1", "Bogen", 6, 0, 0.25}});
  doc.Abschnitte[0]->Artikel[0]->EP.m_dWert = 10.0;
  doc.Aufbau.Versatz = 0;
  velkui::CBauteilListe liste;
  liste.Fuelle(doc);
  liste.SetAktuell(velkui::kGruppeBoegen);
  const std::string eintrag = liste.Eintraege(velkui::kGruppeBoegen).at(0);
  ASSERT_EQ(liste.WendeAn(doc, eintrag, "3").art, velkui::CBauteilListe::Anwendung::Angewendet);
  EXPECT_EQ(doc.Aufbau.Versatz, 1);
  // MitMenge goes from 1 to 0 with the quantity, so the section's sums have to run again after
  // each applied change.
  EXPECT_EQ(doc.Abschnitte[0]->MitMenge, 1) << "the section's sums ran";
  ASSERT_EQ(liste.WendeAn(doc, eintrag, "0").art, velkui::CBauteilListe::Anwendung::Angewendet);
  // Unlike filling, an applied quantity does clear the offset once no bend is left.
  EXPECT_EQ(doc.Aufbau.Versatz, 0);
  EXPECT_EQ(doc.Abschnitte[0]->MitMenge, 0);
  // An entry whose number the section does not hold changes nothing there.
  doc.SetModifiedFlag(false);
  // The article number "XX" is taken from behind the "@" and matches no line, which is reported as
  // OhneZeile.
  EXPECT_EQ(liste.WendeAn(doc, "Fremd@XX", "5").art, velkui::CBauteilListe::Anwendung::OhneZeile);
  EXPECT_FALSE(doc.IsModified());
}
