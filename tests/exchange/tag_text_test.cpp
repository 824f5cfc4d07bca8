/*
 * Checks the tag text that describes an installation: which elements are written, how they nest
 * and how their values are spelled. The cases set up a document, let WriteSystemDescription write
 * it, and read the result back in one of two ways: CTagTree where the nesting matters, the flat
 * list of Tags() where names and options are enough. Single and multiple occupancy are also
 * compared as whole texts with golden files. A changed rule of the writer can therefore show up
 * both in a golden file and in the checks that name the rule.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "calc/document_query.h"
#include "exchange/installation_tag_text.h"
#include "tagtext/tag_parser.h"
#include "tagtext/tag_tree.h"
#include "tests/exchange/exchange_test_support.h"

namespace {

using exchange_support::Umgebung;

class TagText : public Umgebung {};

// CTagTree receives these names as the elements written without an end tag. A new kind of element
// that is written that way has to be added here, so that the tree can still read the text as an
// intact structure.
const std::vector<std::string> kOhneEnde = {"PROJEKT", "BELEGUNG", "HOSE", "WRZ", "WIDERSTAND"};

// Every tag of the text as (name, options), end tags as "/NAME".
std::vector<std::pair<std::string, std::vector<TagOption>>> Tags(const std::string& text) {
  std::vector<std::pair<std::string, std::vector<TagOption>>> tags;
  CTagParser p;
  // ReadTag moves this position on from tag to tag, so each pass continues behind the tag just
  // read.
  int pos = 0;
  while (p.ReadTag(text, pos)) tags.emplace_back((p.IsEndTag() ? "/" : "") + p.GetName(), p.GetOptions());
  // The loop ends at the end of the text as well as at a malformed tag, and the error code tells
  // the two apart. The check does not abort, so the caller still gets the tags read up to that
  // point.
  EXPECT_EQ(p.GetError(), TagError::NoTag) << "text ends with a malformed tag at " << p.GetErrorPos();
  return tags;
}

TEST_F(TagText, NoDocumentGivesTheEmptyAnswer) {
  // FORMAT=0 marks the empty answer; the description of an existing document carries FORMAT=1, as
  // the next case checks.
  EXPECT_EQ(DdeAnlagenAntwort(nullptr), "<ABGASANLAGE FORMAT=0></ABGASANLAGE>");
}

TEST_F(TagText, SingleOccupancyMatchesGoldenAndReadsBack) {
  auto doc = exchange_support::NeuesDokument();
  exchange_support::FuelleEinfacheAnlage(*doc);
  std::string text;
  WriteSystemDescription(*doc, text);
  exchange_support::VergleicheGolden("single_occupancy.tag", text);

  // One line, and every value reads back through the tag reader as an intact structure.
  EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos);
  CTagTree baum(kOhneEnde);
  ASSERT_TRUE(baum.Read(text)) << baum.GetErrorText();
  ASSERT_EQ(baum.Roots().size(), 1u);
  const int wurzel = baum.Roots()[0];
  const CTagElement& root = baum.Elements()[static_cast<std::size_t>(wurzel)];
  EXPECT_EQ(root.name, "ABGASANLAGE");
  // The default of -1 differs from the expected 1, so a missing option fails as clearly as a wrong
  // one.
  EXPECT_EQ(root.GetIntOption("FORMAT", -1), 1);
  std::string wert;
  ASSERT_TRUE(root.GetOption("ERZEUGER", wert));
  EXPECT_NE(wert.find("13384"), std::string::npos);

  const int projekt = baum.FindChild(wurzel, "PROJEKT");
  // A child that is not found gives a negative index. This has to stop the case before the cast
  // below turns it into a huge vector index.
  ASSERT_GE(projekt, 0);
  const CTagElement& p = baum.Elements()[static_cast<std::size_t>(projekt)];
  p.GetOption("NUMMER", wert);
  EXPECT_EQ(wert, "P'17'");  // a double quote comes back as an apostrophe
  p.GetOption("ENAME1", wert);
  EXPECT_EQ(wert, "Müller <Heizung> GmbH");
  p.GetOption("SNAME1", wert);
  EXPECT_EQ(wert, "Haus Am Hang");  // the tab became a blank
  p.GetOption("SORT", wert);
  // A slash and an equals sign inside a value must not end the value or start another option.
  EXPECT_EQ(wert, "Ort/Teil=2");
  // The option is spelled EEMIAL in the text, and a reader has to ask for it in exactly this
  // spelling.
  EXPECT_TRUE(p.TestOption("EEMIAL"));
  EXPECT_FALSE(p.TestOption("EURL"));

  // The connecting piece and the heat generator stand inside the lowest section.
  const int aufbau = baum.FindChild(wurzel, "AUFBAU");
  ASSERT_GE(aufbau, 0);
  EXPECT_GE(baum.FindChild(aufbau, "HOSE"), 0);
  const int abschnitt = baum.FindChild(wurzel, "ABSCHNITT");
  ASSERT_GE(abschnitt, 0);
  const int verb = baum.FindChild(abschnitt, "VERBSTUECK");
  ASSERT_GE(verb, 0);
  EXPECT_GE(baum.FindChild(abschnitt, "WRZ"), 0);

  // Fittings: a section's bend with angle 0 is written with 90.0, the heat generator's with 0.0;
  // type 20 is "REV" in a section and "UNBEKANNT" in a heat generator; names keep "<" and ">".
  std::vector<std::string> abschnittTypen, verbTypen;
  // The last argument continues the search behind child i, so the loop visits the section's own
  // fittings in text order until the index turns negative. Those of the connecting piece lie one
  // level deeper and are collected by the second loop.
  for (int i = baum.FindChild(abschnitt, "WIDERSTAND"); i >= 0; i = baum.FindChild(abschnitt, "WIDERSTAND", i)) {
    const CTagElement& e = baum.Elements()[static_cast<std::size_t>(i)];
    // Fresh strings in each pass: a fitting without a name then shows an empty middle part, as in
    // "BOGEN||90.0", and not the name of the fitting before it.
    std::string typ, bez, winkel;
    e.GetOption("TYP", typ);
    e.GetOption("BEZEICHNUNG", bez);
    e.GetOption("WINKEL", winkel);
    abschnittTypen.push_back(typ + "|" + bez + "|" + winkel);
  }
  EXPECT_EQ(abschnittTypen, (std::vector<std::string>{"BOGEN||90.0", "REV||0", "UNBEKANNT|Klappe 'K2' <alt>|0",
                                                      "SCHALLDAEMPFER|SD '50'/x|0", "REGENHAUBE|Haube 'H1'|0"}));
  for (int i = baum.FindChild(verb, "WIDERSTAND"); i >= 0; i = baum.FindChild(verb, "WIDERSTAND", i)) {
    const CTagElement& e = baum.Elements()[static_cast<std::size_t>(i)];
    std::string typ, bez, winkel;
    e.GetOption("TYP", typ);
    e.GetOption("BEZEICHNUNG", bez);
    e.GetOption("WINKEL", winkel);
    verbTypen.push_back(typ + "|" + bez + "|" + winkel);
  }
  EXPECT_EQ(verbTypen, (std::vector<std::string>{"KNICK|Knie 87°|87.0", "BOGEN||0.0", "UNBEKANNT|Revision|0"}));

  const CTagElement& wrz = baum.Elements()[static_cast<std::size_t>(baum.FindChild(abschnitt, "WRZ"))];
  wrz.GetOption("TYP", wert);
  EXPECT_EQ(wert, "NW 24");
  wrz.GetOption("HERSTELL", wert);
  EXPECT_EQ(wert, "Nordwerk 'Premium'");
}

TEST_F(TagText, NumbersUseAPointWhateverTheLocale) {
  auto doc = exchange_support::NeuesDokument();
  exchange_support::FuelleEinfacheAnlage(*doc);
  std::string vorher, nachher;
  WriteSystemDescription(*doc, vorher);
  // Copied into a string because the buffer behind setlocale's result may be overwritten by the
  // next call.
  const std::string alt = std::setlocale(LC_NUMERIC, nullptr);
  const bool komma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  WriteSystemDescription(*doc, nachher);
  // The old locale comes back before the skip below, which leaves the function; otherwise later
  // cases would run with the German one.
  std::setlocale(LC_NUMERIC, alt.c_str());
  // Without the locale both texts were written under the same settings, so comparing them would
  // prove nothing.
  if (!komma) GTEST_SKIP() << "no German locale installed";
  EXPECT_EQ(vorher, nachher);
  EXPECT_NE(nachher.find("WA=0.012500"), std::string::npos);  // WA always with six decimals
}

TEST_F(TagText, TypeAndAirFlueFlagFollowTheStructure) {
  struct Fall {
    int betriebsart, nass;
    std::uint32_t anordnung;
    const char* typ;
    const char* las;
  };
  // LAS needs positive pressure and a concentric part together: the last two rows have both
  // concentric parts set and still expect "NEIN". Without positive pressure, nass alone decides
  // between "KONV" and "FU".
  const Fall faelle[] = {
      {1, 1, 0x10010000, "AL", "Ja"},    // positive pressure, concentric connecting piece
      {1, 1, 0x10000030, "AL", "Ja"},    // positive pressure, concentric shaft
      {1, 1, 0x10000000, "AL", "NEIN"},  // positive pressure, nothing concentric
      {0, 0, 0x10010030, "KONV", "NEIN"}, {0, 1, 0x10010030, "FU", "NEIN"},
  };
  // One document serves all rows, which works because each row sets all three fields again.
  auto doc = exchange_support::NeuesDokument();
  for (const Fall& f : faelle) {
    doc->m_AufBau.m_Betriebsart.m_nWert = static_cast<std::int16_t>(f.betriebsart);
    doc->m_AufBau.m_NassTrocken.m_nWert = static_cast<std::int16_t>(f.nass);
    doc->m_AufBau.SetAnordnung(f.anordnung);
    std::string text;
    WriteSystemDescription(*doc, text);
    for (const auto& [name, optionen] : Tags(text)) {
      if (name != "AUFBAU") continue;
      EXPECT_EQ(*FindTagOption(optionen, "TYP"), f.typ) << std::hex << f.anordnung;
      EXPECT_EQ(*FindTagOption(optionen, "LAS"), f.las) << std::hex << f.anordnung;
    }
  }
}

TEST_F(TagText, DocumentWithoutChimneySectionWritesNone) {
  auto doc = exchange_support::NeuesDokument();
  doc->m_SKopf.m_pVorgaenger = nullptr;
  doc->SetzeSchornAnzahl(0);
  ASSERT_EQ(doc->m_arrSchorn.GetSize(), 0);
  std::string text;
  WriteSystemDescription(*doc, text);
  // Shows that the element was met at all; without it the loop could pass without having checked
  // an option.
  bool aufbau = false;
  for (const auto& [name, optionen] : Tags(text)) {
    EXPECT_NE(name, "ABSCHNITT");
    if (name != "AUFBAU") continue;
    aufbau = true;
    EXPECT_EQ(*FindTagOption(optionen, "SCHACHT"), "NEIN");
    EXPECT_EQ(*FindTagOption(optionen, "GEGS"), "0");
    EXPECT_EQ(*FindTagOption(optionen, "ABSCHNITTE"), "0");
  }
  EXPECT_TRUE(aufbau);
  // 14 is the length of the root's end tag, so nothing may follow it.
  EXPECT_EQ(text.substr(text.size() - 14), "</ABGASANLAGE>");
}

TEST_F(TagText, MultipleOccupancyListsOccupanciesUpToTheFirstEmptyOne) {
  auto doc = std::make_unique<CZenthorDoc>();
  doc->OnNewDocument();
  CAufBauE& a = doc->m_AufBau;
  doc->QueryFact(DQ_MEHRFACHBELEGUNG_SETZEN, 3, 0);
  ASSERT_TRUE(doc->IsMehrfach());
  ASSERT_GE(a.m_AnzWaerme.size(), 3u);
  a.m_AnzWaerme[0].m_nWert = 2;
  a.m_AnzWaerme[1].m_nWert = 1;
  // The 0 ends the list although the entries behind it hold 1: only "1:2" and "2:1" are written,
  // while BELEGUNGEN still says 3.
  a.m_AnzWaerme[2].m_nWert = 0;
  for (std::size_t i = 3; i < a.m_AnzWaerme.size(); ++i) a.m_AnzWaerme[i].m_nWert = 1;
  doc->BuildStructureMulti();
  std::string text;
  WriteSystemDescription(*doc, text);
  exchange_support::VergleicheGolden("multiple_occupancy.tag", text);

  std::vector<std::string> belegungen;
  int abschnitte = 0, verbs = 0, wrz = 0;
  for (const auto& [name, optionen] : Tags(text)) {
    if (name == "AUFBAU") {
      EXPECT_EQ(*FindTagOption(optionen, "BELEGUNGEN"), "3");
    }
    if (name == "BELEGUNG")
      belegungen.push_back(*FindTagOption(optionen, "POS") + ":" + *FindTagOption(optionen, "ANZAHL"));
    // The comparison adds 1 or 0. End tags are listed with a leading slash and so are not counted.
    abschnitte += name == "ABSCHNITT";
    verbs += name == "VERBSTUECK";
    wrz += name == "WRZ";
  }
  EXPECT_EQ(belegungen, (std::vector<std::string>{"1:2", "2:1"}));
  EXPECT_EQ(abschnitte, doc->m_arrSchorn.GetSize());
  EXPECT_EQ(verbs, doc->m_arrVerb.GetSize());
  EXPECT_EQ(wrz, doc->m_arrWaerme.GetSize());
}

// The outlet's chosen design is written as an attachment element of the chimney section, by its
// design number; the chimney top's export fields are left as they were.
TEST_F(TagText, OutletDesignBecomesTheSectionsAttachment) {
  struct Fall {
    int nummer;
    const char* typ;  // nullptr: no element
  };
  // 0 and 32 stand for no attachment; 17 has no type name of its own in the text but still gets
  // its element.
  const Fall faelle[] = {{0, nullptr},    {32, nullptr},      {13, "REGENHAUBE"},
                         {33, "AUFSATZ"}, {34, "LASAUFSATZ"}, {17, "UNBEKANNT"}};
  auto doc = exchange_support::NeuesDokument();
  CMuendung& m = doc->m_SKopf.m_Muendung;
  m.m_Ausfuehrung.m_strWert = "Aufsatz \"A\"";
  // Marker values that are checked after the loop: writing the description must not store the
  // chosen design in these fields.
  doc->m_SKopf.m_nAufsatz = 99;
  doc->m_SKopf.m_strMuendung = "bleibt";
  for (const Fall& f : faelle) {
    m.m_AusfuehrungNr.m_nWert = static_cast<std::int16_t>(f.nummer);
    std::string text;
    WriteSystemDescription(*doc, text);
    std::vector<std::string> gefunden;
    // The document has no other fittings, so the list holds the attachment alone or stays empty.
    for (const auto& [name, optionen] : Tags(text))
      if (name == "WIDERSTAND")
        gefunden.push_back(*FindTagOption(optionen, "TYP") + "|" + *FindTagOption(optionen, "BEZEICHNUNG"));
    if (f.typ == nullptr)
      EXPECT_TRUE(gefunden.empty()) << f.nummer;
    else
      EXPECT_EQ(gefunden, std::vector<std::string>{std::string(f.typ) + "|Aufsatz 'A'"}) << f.nummer;
  }
  EXPECT_EQ(doc->m_SKopf.m_nAufsatz, 99);
  EXPECT_EQ(doc->m_SKopf.m_strMuendung, "bleibt");
}

}  // namespace
