// The single-resistance pages' rules: the page state each creator sets, the definitions offered to a
// section (mask, entry fittings, "$" system lists, "#" diameter ranges), the exact designation
// lookup, a row's enabling, the list/manual switch and the tables of transition, damper and duct
// shape.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/gas_state.h"
#include "foundation/values.h"
#include "pages/core/zeta_rules.h"

namespace {

using pages::ZetaErzeuger;
using Zeilen = std::vector<std::pair<std::string, std::string>>;

// The flue-pipe flag raises variante by 4 (176 to 180, 175 to 179), and the entry flag turns
// vorlage 442 into 445. A damper appears only for a connecting piece without an entry, further
// entries only for a chimney. The exhaust opening and the air duct have just the rows.
TEST(ZetaSeite, ArtJeErzeuger) {
  struct Fall {
    ZetaErzeuger erzeuger;
    bool abgasleitung, eintritt;
    int vorlage, maske, variante;
    bool weitere, klappe, nurZeilen;
  } faelle[] = {
      {ZetaErzeuger::Verbindungsstueck, false, false, 442, 9, 176, false, true, false},
      {ZetaErzeuger::Verbindungsstueck, true, false, 442, 9, 180, false, true, false},
      {ZetaErzeuger::Verbindungsstueck, false, true, 445, 9, 176, false, false, false},
      {ZetaErzeuger::Schornstein, false, false, 442, 26, 175, true, false, false},
      {ZetaErzeuger::Schornstein, true, true, 445, 25, 179, true, false, false},
      {ZetaErzeuger::Abluftoeffnung, false, false, 442, 193, 10611, false, false, true},
      {ZetaErzeuger::Luftleitung, false, false, 507, 192, 233, false, false, true},
  };
  for (const Fall& f : faelle) {
    const pages::ZetaSeitenArt a = pages::ZetaSeitenArtFuer(f.erzeuger, f.abgasleitung, f.eintritt);
    // The position in the table names the failing case, since several cases share the same
    // creator. It works because the loop variable is a reference into the array.
    const int fall = static_cast<int>(&f - faelle);
    EXPECT_EQ(a.vorlage, f.vorlage) << fall;
    EXPECT_EQ(a.maske, f.maske) << fall;
    EXPECT_EQ(a.variante, f.variante) << fall;
    EXPECT_EQ(a.weitereEintritte, f.weitere) << fall;
    EXPECT_EQ(a.klappe, f.klappe) << fall;
    EXPECT_EQ(a.eintritt, f.eintritt) << fall;
    EXPECT_EQ(a.NurZeilen(), f.nurZeilen) << fall;
  }
}

// Fields are separated by semicolons and counted from 0, the designation being field 0. Here the
// last one is field 5, so asking for field 9 gives 0, the same as a stored 0. Text without a
// semicolon is a designation as a whole.
TEST(ZetaSeite, DefinitionsFelder) {
  const std::string text = "Bogen 90° groß;203;23;0;0.3;90#0.200-0.500";
  EXPECT_EQ(pages::DefinitionsBezeichnung(text), "Bogen 90° groß");
  EXPECT_EQ(pages::DefinitionsFeld(text, 1), 203);
  EXPECT_EQ(pages::DefinitionsFeld(text, 2), 23);
  EXPECT_EQ(pages::DefinitionsFeld(text, 9), 0);  // missing field
  EXPECT_EQ(pages::DefinitionsBezeichnung("ohne Felder"), "ohne Felder");
}

// A fixture of the SONST "ZETA" records: BEZ padded as the table stores it, WERTE after it.
const Zeilen& Fixture() {
  // The first number after the name is the mask, the second the type; "$" and "#" lists hang on
  // the last field. The longer "Bogen 90° groß" stands before "Bogen 90°" so that a lookup by
  // beginning would pick the wrong one.
  static const Zeilen z = {
      {"Bogen 90° groß      ", ";9;23;0;0.3;90"},         {"Bogen 90°           ", ";9;23;0;0.4;90"},
      {"Nur System 21       ", ";9;21;0;1.6;87$20,21"},   {"Nur System 23       ", ";9;21;0;1.6;87$23"},
      {"Rohr klein          ", ";9;19;0;0.1;15#0.1-0.2"}, {"Rohr ab 0.3         ", ";9;19;0;0.1;15#0.3"},
      {"Abzweig 90°         ", ";20;12;1;0;90"},          {"T-Stück 87°         ", ";4;25;0;1.2;87"},
      {"Mündung offen       ", ";32;32;-1;0;0"},
  };
  return z;
}

// Reduces each definition to its designation, without the table's padding, and keeps the order, so
// the tests also fix the order in which definitions are offered.
std::vector<std::string> Namen(const std::vector<std::string>& texte) {
  std::vector<std::string> n;
  for (const std::string& t : texte) n.push_back(pages::DefinitionsBezeichnung(t));
  return n;
}

TEST(ZetaSeite, AngeboteneDefinitionen) {
  using V = std::vector<std::string>;
  // The page mask is 9. A definition is offered if its mask shares a bit with it: 9 does, while
  // 20, 4 and 32 do not, which is why branch, T-piece and outlet are missing from the lists below.
  const pages::ZetaSeitenArt verb = pages::ZetaSeitenArtFuer(ZetaErzeuger::Verbindungsstueck, false, false);
  struct Fall {
    int system;
    double d;
    V erwartet;
  } faelle[] = {
      // "$" lists count for systems 20 to 23 only; "#0.1-0.2" at 0.15 but not at 0.25 or 0.
      {21, 0.15, {"Bogen 90° groß", "Bogen 90°", "Nur System 21", "Rohr klein"}},
      {23, 0.25, {"Bogen 90° groß", "Bogen 90°", "Nur System 23"}},
      {0, 0.0, {"Bogen 90° groß", "Bogen 90°", "Nur System 21", "Nur System 23"}},
      {5, 0.35, {"Bogen 90° groß", "Bogen 90°", "Nur System 21", "Nur System 23", "Rohr ab 0.3"}},
  };
  for (const Fall& f : faelle) {
    const pages::ZetaListen l = pages::FiltereDefinitionen(Fixture(), verb, f.system, f.d);
    EXPECT_EQ(Namen(l.widerstaende), f.erwartet) << f.system << " " << f.d;
    EXPECT_TRUE(l.eintritte.empty());
  }
}

TEST(ZetaSeite, EintrittsDefinitionen) {
  // A connecting piece's entry row offers branches only, a chimney section's every entry fitting;
  // an entry fitting whose mask meets the page's mask stays in the rows' list (the branch of a
  // chimney section).
  const auto verb = pages::ZetaSeitenArtFuer(ZetaErzeuger::Verbindungsstueck, false, true);
  const auto schorn = pages::ZetaSeitenArtFuer(ZetaErzeuger::Schornstein, false, true);
  // The branch has mask 20, which shares no bit with the connecting piece's 9 but shares 16 with
  // the chimney's mask. So it is an entry fitting here and an ordinary row there. The T-piece with
  // mask 4 meets neither.
  EXPECT_EQ(Namen(pages::FiltereDefinitionen(Fixture(), verb, 0, 0.2).eintritte),
            (std::vector<std::string>{"Abzweig 90°"}));
  const pages::ZetaListen s = pages::FiltereDefinitionen(Fixture(), schorn, 0, 0.2);
  EXPECT_EQ(Namen(s.eintritte), (std::vector<std::string>{"T-Stück 87°"}));
  // "Rohr klein" with its range 0.1-0.2 is offered at exactly 0.2, so the upper limit belongs to
  // the range.
  EXPECT_EQ(Namen(s.widerstaende), (std::vector<std::string>{"Bogen 90° groß", "Bogen 90°", "Nur System 21",
                                                             "Nur System 23", "Rohr klein", "Abzweig 90°"}));
}

TEST(ZetaSeite, BezeichnungWirdGenauGefunden) {
  // At diameter 0.15 the list begins with "Bogen 90° groß" at index 0 and "Bogen 90°" at index 1.
  const auto verb = pages::ZetaSeitenArtFuer(ZetaErzeuger::Verbindungsstueck, false, false);
  const std::vector<std::string> l = pages::FiltereDefinitionen(Fixture(), verb, 0, 0.15).widerstaende;
  EXPECT_EQ(pages::FindeDefinition(l, "Bogen 90°"), 1);  // not the longer name offered before it
  // Blanks around the searched name are ignored, but a mere beginning or an empty name finds
  // nothing and gives -1.
  EXPECT_EQ(pages::FindeDefinition(l, " Bogen 90° groß "), 0);
  EXPECT_EQ(pages::FindeDefinition(l, "Bogen"), -1);
  EXPECT_EQ(pages::FindeDefinition(l, ""), -1);
}

// Whether the first row is a fixed entry depends on type and page: type 12 is fixed on both, types
// 1, 3, 5, 6 and 23 only in a chimney section, 19 and 2 on neither. A fixed entry locks count and
// zeta, while the designation can still be chosen.
TEST(ZetaSeite, ZeilenZustand) {
  const auto verb = pages::ZetaSeitenArtFuer(ZetaErzeuger::Verbindungsstueck, false, true);
  const auto schorn = pages::ZetaSeitenArtFuer(ZetaErzeuger::Schornstein, false, true);
  struct Fall {
    int typ;
    bool festVerb, festSchorn;
  } faelle[] = {{12, true, true}, {1, false, true},  {3, false, true},   {5, false, true},
                {6, false, true}, {23, false, true}, {19, false, false}, {2, false, false}};
  for (const Fall& f : faelle) {
    CEinzelWiderstand e;
    e.m_nTyp = static_cast<std::int16_t>(f.typ);
    e.m_Anzahl.m_nWert = 1;
    e.m_bHosenstueck = 1;
    EXPECT_EQ(pages::IstFesterEintritt(e, 0, verb), f.festVerb) << f.typ;
    EXPECT_EQ(pages::IstFesterEintritt(e, 0, schorn), f.festSchorn) << f.typ;
    EXPECT_FALSE(pages::IstFesterEintritt(e, 1, schorn)) << f.typ;  // only row 1 is the entry
    const pages::ZeilenZustand z = pages::ZeilenZustandFuer(e, 0, schorn);
    EXPECT_EQ(z.anzahl, !f.festSchorn) << f.typ;
    EXPECT_EQ(z.zeta, !f.festSchorn) << f.typ;
    EXPECT_TRUE(z.bezeichnung) << f.typ;
    EXPECT_TRUE(z.winkel) << f.typ;  // angle-dependent: the angle stays open
  }
  // A fitting the module inserted: only its angle may change.
  CEinzelWiderstand auto_;
  auto_.m_nTyp = 14;
  auto_.m_Anzahl.m_nWert = 1;
  auto_.m_bAutomatisch = 1;
  const pages::ZeilenZustand a = pages::ZeilenZustandFuer(auto_, 2, schorn);
  EXPECT_FALSE(a.anzahl);
  EXPECT_FALSE(a.bezeichnung);
  EXPECT_FALSE(a.zeta);
  EXPECT_TRUE(a.winkel);
  // An ordinary row: the zeta is read-only in list mode, editable in manual mode.
  CEinzelWiderstand e;
  // Type 23 would be a fixed entry in a chimney's first row; the second row of a connecting piece
  // keeps that rule out, so only m_nReserviert (1 list, 0 manual) decides.
  e.m_nTyp = 23;
  e.m_Anzahl.m_nWert = 2;
  e.m_nReserviert = 1;
  EXPECT_TRUE(pages::ZeilenZustandFuer(e, 1, verb).zetaNurLesen);
  e.m_nReserviert = 0;
  EXPECT_FALSE(pages::ZeilenZustandFuer(e, 1, verb).zetaNurLesen);
}

// The row starts with 2 pieces of 0.4, a zeta of 0.8. Switching to manual clears the type, angle
// and zeta but keeps name and count, and marks the row with -10 and 10 in m_dZetaStueck and
// m_dParameter2. Switching back clears these marks and the name; the earlier fitting is not
// restored.
TEST(ZetaSeite, EingabeArtUmschalten) {
  CEinzelWiderstand e;
  e.m_nTyp = 23;
  e.m_Anzahl.m_nWert = 2;
  e.m_Bezeichnung.m_strWert = "Bogen 90°";
  e.m_Winkel.m_dWert = 90;
  e.m_Zeta.m_dWert = 0.8;
  e.m_dZetaStueck = 0.4;
  e.m_nReserviert = 1;
  // F6: manual input keeps the designation, the zeta becomes the user's.
  pages::SetzeEingabeArt(e, false);
  EXPECT_EQ(e.m_nReserviert, 0);
  EXPECT_EQ(e.m_nTyp, 0);
  EXPECT_EQ(e.m_Bezeichnung.m_strWert, "Bogen 90°");
  EXPECT_EQ(e.m_Zeta.m_dWert, 0.0);
  // The status has to change with the value: as a user value the zeta is the user's own, and it
  // becomes a suggestion again on the way back to the list.
  EXPECT_EQ(e.m_Zeta.m_nStatus, CWerte::STATUS_BENUTZER);
  EXPECT_EQ(e.m_Winkel.m_dWert, 0.0);
  EXPECT_EQ(e.m_dZetaStueck, -10.0);
  EXPECT_EQ(e.m_dParameter2, 10.0);
  EXPECT_EQ(e.m_Anzahl.m_nWert, 2);
  // F6 again: back to the list with an empty row.
  pages::SetzeEingabeArt(e, true);
  EXPECT_EQ(e.m_nReserviert, 1);
  EXPECT_TRUE(e.m_Bezeichnung.m_strWert.empty());
  EXPECT_EQ(e.m_Zeta.m_nStatus, CWerte::STATUS_VORSCHLAG);
  EXPECT_EQ(e.m_dZetaStueck, 0.0);
  EXPECT_EQ(e.m_dParameter2, 0.0);
}

TEST(ZetaSeite, UebergangKlappeForm) {
  // Index 1 opens the angle and index 2 the zeta, never both. Index 2 is also the only case with
  // nullen false.
  struct U {
    int index;
    bool winkel, zeta, nullen;
  } uebergaenge[] = {{0, false, false, true}, {1, true, false, true}, {2, false, true, false}, {3, false, false, true}};
  for (const U& u : uebergaenge) {
    const pages::UebergangRegel r = pages::UebergangFuer(u.index);
    EXPECT_EQ(r.winkel, u.winkel) << u.index;
    EXPECT_EQ(r.zeta, u.zeta) << u.index;
    EXPECT_EQ(r.nullen, u.nullen) << u.index;
  }
  // Index 5 switches from the two edit fields to the product list, and 9 shows that a higher index
  // gets the same rule. Suggestions follow the visible fields for 1 to 3; index 4 shows both
  // fields without a suggestion and is the only one with rueckstroem.
  struct K {
    int index;
    bool zu, auf, aktiv, liste, vAuf, vZu, rueck;
  } klappen[] = {
      {0, false, false, true, false, false, false, false}, {1, false, true, true, false, true, false, false},
      {2, true, true, true, false, true, true, false},     {3, true, true, true, false, true, true, false},
      {4, true, true, true, false, false, false, true},    {5, true, true, false, true, false, false, false},
      {9, true, true, false, true, false, false, false},
  };
  for (const K& k : klappen) {
    const pages::KlappenRegel r = pages::KlappeFuer(k.index);
    EXPECT_EQ(r.zuSichtbar, k.zu) << k.index;
    EXPECT_EQ(r.aufSichtbar, k.auf) << k.index;
    EXPECT_EQ(r.editsAktiv, k.aktiv) << k.index;
    EXPECT_EQ(r.produktListe, k.liste) << k.index;
    EXPECT_EQ(r.vorschlagAuf, k.vAuf) << k.index;
    EXPECT_EQ(r.vorschlagZu, k.vZu) << k.index;
    EXPECT_EQ(r.rueckstroem, k.rueck) << k.index;
  }
  // The ampersand marks the access key of the label and belongs to the text. A second width is
  // offered only for index 2, where the first label is numbered to match.
  EXPECT_STREQ(pages::FormFuer(0).erste, "&Durchmesser");
  EXPECT_FALSE(pages::FormFuer(0).breite2);
  EXPECT_STREQ(pages::FormFuer(1).erste, "lichte We&ite");
  EXPECT_FALSE(pages::FormFuer(1).breite2);
  EXPECT_STREQ(pages::FormFuer(2).erste, "lichte Weite &1");
  EXPECT_TRUE(pages::FormFuer(2).breite2);
}

}  // namespace
