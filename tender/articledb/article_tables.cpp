/*
 * Defines the seven catalogue tables: their fields and index tags, the seeks that position them,
 * and the converters between the current record and the plain catalogue structures. A seek selects
 * its tag, builds the key in exactly the form of the tag's expression and moves the table; a
 * converter then reads whatever record is current, so it must follow a successful seek. The
 * setters only assign fields of the current record, and appending or writing it is left to the
 * caller. Since position and selected tag are shared state of the table object, each further seek
 * on the same table changes what the converters deliver.
 */
#include "tender/articledb/article_tables.h"

#include <cmath>

#include "foundation/helpers.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace {

// Characters of a UTF-8 text as the tables count them (one Windows-1252 byte each).
int CharCount(std::string_view text) {
  int n = 0;
  // UTF-8 continuation bytes have the bit pattern 10xxxxxx and are skipped, so "Maß" counts 3
  // although it has 4 bytes.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string TrimmedAsked(std::string_view artNr) { return plat::TrimRight(artNr); }

// CQUARNString::Trim of both sides: blanks removed, the text ends before its first control
// character (so a memo keeps its first line).
CQUARNString TrimBoth(const std::string& text) {
  CQUARNString s(text);
  s.Trim('B');
  return s;
}

// Rounding is needed because a price such as 19.99 times 100 comes out just below 1999 in binary;
// a plain cast would lose a cent.
int Cents(double value) { return static_cast<int>(std::lround(value * 100.0)); }

// Positions an article table on the exact number: pads it to the key field's width and accepts
// the record only when its number is the one asked for.
int SeekExactArtNr(CTabBase& table, const CTabColumn& artnr, std::string_view asked, int width) {
  const std::string nr = TrimmedAsked(asked);
  if (nr.empty()) return -1;
  if (CharCount(nr) > width) return db::kAfter;  // cannot be stored, so it is not there
  table.SelectTag("PRIMKEY");
  int rc = table.Seek(PadArtNr(nr, width));
  // A unique-25 tag keeps one record per key, a plain tag may hold repeats: take the first live one.
  while (rc == db::kSuccess) {
    // dBASE only marks deleted records, so a hit may still be one of them. The stored number is
    // compared without its trailing blanks, which is why the asked one was trimmed as well.
    if (!table.Data()->Deleted() && Str4ToCString(artnr) == nr) return 0;
    rc = table.SeekNext(PadArtNr(nr, width));
  }
  return rc == db::kSuccess ? db::kAfter : rc;
}

}  // namespace

// Counts characters and not bytes: "Bögen" padded to 8 gets three blanks although it has 6 bytes.
// A text that is already longer comes back uncut.
std::string PadArtNr(std::string_view artNr, int width) {
  std::string s(artNr);
  for (int n = CharCount(artNr); n < width; ++n) s += ' ';
  return s;
}

std::string Str4ToCString(const CTabColumn& column) { return column.Field().Trimmed(); }

// --- SONDERAR ------------------------------------------------------------------------------------

const CTabLayout& CSONDERART::Layout() {
  // ARTNR has 15 characters here but 30 in ARTIKEL, MASZE and SYSARTI, so a longer catalogue
  // number has no room as a special article.
  static const CTabLayout layout{
      "SONDERAR",
      {{"ARTNR", 'C', 15, 0}, {"SYSNR", 'N', 3, 0}, {"MATCH", 'C', 15, 0}, {"DURCHM", 'N', 4, 0},
       {"DM2", 'N', 4, 0}, {"SORT", 'C', 7, 0}, {"ARTBEZ1", 'C', 64, 0}, {"ARTBEZ2", 'C', 64, 0},
       {"ARTGR", 'N', 3, 0}, {"ME", 'C', 1, 0}, {"PE", 'C', 1, 0}, {"VKPREIS", 'N', 8, 2},
       {"EURO", 'N', 8, 2}, {"ZEICHNR", 'N', 5, 0}, {"MASZNR", 'N', 8, 0}, {"ZUSATZ", 'M', 10, 0},
       {"GEWICHT", 'N', 10, 3}},
      {{"PRIMKEY", "ARTNR", "", db::kUniqueContinue}, {"MATCH", "MATCH", "", db::kUniqueContinue}},
      "PRIMKEY",
      false,
      true};
  return layout;
}

// Layout() is static, so it can be handed to the base before this object exists. Construct()
// stands in the body because the column members have been constructed by then.
CSONDERART::CSONDERART(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

// The width passed must agree with the ARTNR field in the layout, since the key is padded to it.
int CSONDERART::SeekArtNr(std::string_view artNr) { return SeekExactArtNr(*this, m_ARTNR, artNr, kArtNrBreite); }

int CSONDERART::SeekNext(std::string_view key) { return CTabBase::SeekNext(key); }

void CSONDERART::ToVelkArtikel(CVelkArtikelDaten& line) const {
  line.ArtNr = Str4ToCString(m_ARTNR);
  // The table has no IDENTNR field, so the article number stands in for it. Zusatz, ArtGr, MaszNr,
  // Durchm and SysNr of the line are not touched.
  line.IdentNr = line.ArtNr;
  line.Match = Str4ToCString(m_MATCH);
  line.Sort = Str4ToCString(m_SORT);
  line.ArtBez1 = Str4ToCString(m_ARTBEZ1);
  line.ArtBez2 = Str4ToCString(m_ARTBEZ2);
  line.Gewicht = m_GEWICHT.Double();
  line.ListeDM = line.KatalogDM = m_VKPREIS.Double();
  line.ListeEUR = line.KatalogEUR = m_EURO.Double();
}

// m_IdentNr and m_Zusatz are not written, so a record that is used again keeps its earlier texts
// there.
void CSONDERART::ToZVArtikel(CZVArtikel& art) const {
  art.m_ArtNr = TrimBoth(Str4ToCString(m_ARTNR));
  art.m_SysNr = m_SYSNR.Int();
  art.m_Match = TrimBoth(Str4ToCString(m_MATCH));
  art.m_Durchm = m_DURCHM.Int();
  art.m_Sort = TrimBoth(Str4ToCString(m_SORT));
  art.m_ArtBez1 = TrimBoth(Str4ToCString(m_ARTBEZ1));
  art.m_ArtBez2 = TrimBoth(Str4ToCString(m_ARTBEZ2));
  art.m_ArtGr = m_ARTGR.Int();
  art.m_ME = m_ME.Int();
  art.m_PE = m_PE.Int();
  art.m_PreisDM = Cents(m_VKPREIS.Double());
  art.m_PreisEuro = Cents(m_EURO.Double());
  art.m_MaszNr = m_MASZNR.Int();
  art.m_Gewicht = m_GEWICHT.Double();
}

void CSONDERART::SetFelder(const CZVArtikel& art) {
  m_ARTNR.Assign(art.m_ArtNr.Text());
  m_SYSNR.assignLong(art.m_SysNr);
  m_MATCH.Assign(art.m_Match.Text());
  m_DURCHM.assignLong(art.m_Durchm);
  m_SORT.Assign(art.m_Sort.Text());
  m_ARTBEZ1.Assign(art.m_ArtBez1.Text());
  m_ARTBEZ2.Assign(art.m_ArtBez2.Text());
  m_ARTGR.assignLong(art.m_ArtGr);
  // ME and PE are character fields one place wide: the number goes in as its digit, and only 0 to
  // 9 fit.
  m_ME.Assign(std::to_string(art.m_ME));
  m_PE.Assign(std::to_string(art.m_PE));
  // The field holds DM with two decimals, the record whole cents: 1250 becomes 12.50. Dividing by
  // 100.0 and not by 100 keeps the cents.
  m_VKPREIS.assignDouble(art.m_PreisDM / 100.0);
  m_EURO.assignDouble(art.m_PreisEuro / 100.0);
  m_MASZNR.assignLong(art.m_MaszNr);
  m_GEWICHT.assignDouble(art.m_Gewicht);
}

// --- SYSTEMS -------------------------------------------------------------------------------------

const CTabLayout& CSYSTEMS::Layout() {
  // STR right-justifies the number with blanks, so the text keys sort in numeric order (9 before
  // 10). A seek has to send the same width: 10 for SYSNR, 3 for POS.
  static const CTabLayout layout{
      "SYSTEMS",
      {{"SYSNR", 'N', 10, 0}, {"HERST", 'C', 24, 0}, {"BEZEICH", 'C', 50, 0}, {"DURCHM", 'M', 10, 0},
       {"ENABLE", 'N', 2, 0}, {"AUS_KURZ", 'M', 10, 0}, {"AUS_LANG", 'M', 10, 0}, {"WG", 'C', 3, 0},
       {"ZUBEHOER", 'N', 1, 0}, {"POS", 'N', 3, 0}, {"VERB", 'L', 1, 0}, {"SCHORN", 'L', 1, 0}},
      {{"PRIMKEY", "STR (SYSNR, 10, 0)", "", db::kUnique},
       {"BEZEICH", "BEZEICH"},
       {"WG", "WG"},
       {"POS", "STR (POS, 3, 0)"}},
      "PRIMKEY"};
  return layout;
}

CSYSTEMS::CSYSTEMS(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

bool CSYSTEMS::SeekSysNr(int sysNr) {
  SelectTag("PRIMKEY");
  // System 130 is sought as seven blanks and "130", as STR (SYSNR, 10, 0) writes it. The second
  // test accepts the hit only if the record really carries that number.
  return Seek(plat::Format("%10d", sysNr)) == db::kSuccess && m_SYSNR.Long() == sysNr;
}

void CSYSTEMS::ToSystem(CSystem& system) const {
  system.m_SysNr = m_SYSNR.Int();
  system.m_Herst = TrimBoth(Str4ToCString(m_HERST));
  system.m_Bezeich = TrimBoth(Str4ToCString(m_BEZEICH));
  system.m_Durchm = TrimBoth(m_DURCHM.MemoText());
  // Only a stored "T" counts as true; a blank or any other character reads as false. substr(0, 1)
  // also copes with an empty field text.
  system.m_bVerb = m_VERB.Field().Raw().substr(0, 1) == "T";
  system.m_bSchorn = m_SCHORN.Field().Raw().substr(0, 1) == "T";
}

// This and the next two getters move the table to the system and select PRIMKEY, so a caller
// walking the table in another order loses its place. An empty answer means either no such system
// or an empty field.
std::string CSYSTEMS::GetSystemText(int sysNr) { return SeekSysNr(sysNr) ? Str4ToCString(m_BEZEICH) : std::string(); }
std::string CSYSTEMS::GetHersteller(int sysNr) { return SeekSysNr(sysNr) ? Str4ToCString(m_HERST) : std::string(); }
std::string CSYSTEMS::GetWarengruppe(int sysNr) { return SeekSysNr(sysNr) ? Str4ToCString(m_WG) : std::string(); }

bool CSYSTEMS::IsVerborgen(int sysNr) { return sysNr == 130 || sysNr == 160 || sysNr == 804; }

bool CSYSTEMS::IsEnabled(int sysNr, bool alleSysteme) {
  // The hidden numbers are refused before the seek, so the table stays where it was. The
  // all-systems switch lifts only this refusal; ENABLE must still be 1.
  if (!alleSysteme && IsVerborgen(sysNr)) return false;
  return SeekSysNr(sysNr) && m_ENABLE.Long() == 1;
}

// --- SYSARTI -------------------------------------------------------------------------------------

const CTabLayout& CSYSARTI::Layout() {
  // PRIMKEY is a plain tag here, so an article number can occur in several records, for instance
  // under more than one system.
  static const CTabLayout layout{
      "SYSARTI",
      {{"SYSNR", 'N', 10, 0}, {"ARTNR", 'C', 30, 0}, {"DURCHM", 'N', 4, 0}, {"SORT", 'C', 8, 0},
       {"FARBE", 'N', 10, 0}},
      {{"PRIMKEY", "ARTNR"},
       {"SEARCH", "STR (SYSNR, 10, 0) + STR(DURCHM, 4, 0)"},
       {"SYSNR", "SYSNR"},
       {"DURCHM", "DURCHM"},
       {"SEARCHART", "STR(SYSNR,10,0)+ARTNR+STR(DURCHM,4,0)"},
       {"SORT", "SORT"}},
      "PRIMKEY",
      true};
  return layout;
}

CSYSARTI::CSYSARTI(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

int CSYSARTI::SeekArtNr(std::string_view artNr) { return SeekExactArtNr(*this, m_ARTNR, artNr, kArtNrBreite); }

int CSYSARTI::RunQuery(std::string_view query, std::string_view sort) {
  SelectTag("SEARCH");
  // A refused query answers end of file, so a caller that reads until the end stops at once. After
  // a successful one RelTop goes to the first record of the result, and SkipRelation moves on from
  // there.
  if (SetQuery(query, sort) != db::kSuccess) return db::kEof;
  return RelTop();
}

int CSYSARTI::SkipRelation(long n) { return RelSkip(n); }

// With several records for the number, the first live one found decides the system; -1 stands for
// no record.
int CSYSARTI::GetSysNrByArtNr(std::string_view artNr) { return SeekArtNr(artNr) == 0 ? m_SYSNR.Int() : -1; }

int CSYSARTI::GetDurchmByArtNr(std::string_view artNr) { return SeekArtNr(artNr) == 0 ? m_DURCHM.Int() : -1; }

std::string CSYSARTI::SearchArtKey(int sysNr, std::string_view artNr, int durchm) {
  // Must match the SEARCHART expression place by place: system 130, "4711" and diameter 100 give
  // 10 + 30 + 4 = 44 characters. A number that is too long is not cut and would push the diameter
  // out of its place.
  return plat::Format("%10d", sysNr) + PadArtNr(artNr, kArtNrBreite) + plat::Format("%4d", durchm);
}

// --- ZUORD ---------------------------------------------------------------------------------------

const CTabLayout& CZUORD::Layout() {
  static const CTabLayout layout{
      "ZUORD",
      {{"ZUORDNR", 'N', 3, 0}, {"BEZEICH", 'C', 32, 0}, {"M1", 'C', 24, 0}, {"M2", 'C', 24, 0},
       {"M3", 'C', 24, 0}, {"M4", 'C', 24, 0}, {"M5", 'C', 24, 0}, {"M6", 'C', 24, 0}, {"M7", 'C', 24, 0},
       {"M8", 'C', 24, 0}, {"M9", 'C', 24, 0}, {"M10", 'C', 24, 0}},
      {{"PRIMKEY", "STR (ZUORDNR, 3, 0)", "", db::kUnique}, {"BEZEICH", "BEZEICH"}},
      "PRIMKEY"};
  return layout;
}

CZUORD::CZUORD(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

namespace {
// Member pointers let loops reach the separately named columns by index. The order is the rule:
// entry i is column M(i+1), matching m_M[i] of the record and entry i of kWerte.
CCharCol CZUORD::* const kLabels[CMaszNamen::kAnzahl] = {&CZUORD::m_M1, &CZUORD::m_M2, &CZUORD::m_M3, &CZUORD::m_M4,
                                                        &CZUORD::m_M5, &CZUORD::m_M6, &CZUORD::m_M7, &CZUORD::m_M8,
                                                        &CZUORD::m_M9, &CZUORD::m_M10};
CNumericCol CMASZE::* const kWerte[CMaszWerte::kAnzahl] = {&CMASZE::m_M1, &CMASZE::m_M2, &CMASZE::m_M3, &CMASZE::m_M4,
                                                          &CMASZE::m_M5, &CMASZE::m_M6, &CMASZE::m_M7, &CMASZE::m_M8,
                                                          &CMASZE::m_M9, &CMASZE::m_M10};
}  // namespace

// The index is not checked; callers keep it within 0..9, as the loops up to kAnzahl do.
CCharCol& CZUORD::Label(int i) { return this->*kLabels[i]; }
const CCharCol& CZUORD::Label(int i) const { return this->*kLabels[i]; }

bool CZUORD::SeekZuordNr(int zuordNr) {
  SelectTag("PRIMKEY");
  return Seek(plat::Format("%3d", zuordNr)) == db::kSuccess && m_ZUORDNR.Long() == zuordNr;
}

void CZUORD::ToMaszNamen(CMaszNamen& namen) const {
  namen.m_ZuordNr = m_ZUORDNR.Int();
  namen.m_Bezeich = TrimBoth(Str4ToCString(m_BEZEICH));
  for (int i = 0; i < CMaszNamen::kAnzahl; ++i) namen.m_M[i] = TrimBoth(Str4ToCString(Label(i)));
}

// The key field ZUORDNR is assigned too, so the current record should be a new one or the one
// already holding this number; otherwise another assignment is renumbered.
void CZUORD::FromMaszNamen(const CMaszNamen& namen) {
  m_ZUORDNR.assignLong(namen.m_ZuordNr);
  m_BEZEICH.Assign(namen.m_Bezeich.Text());
  for (int i = 0; i < CMaszNamen::kAnzahl; ++i) Label(i).Assign(namen.m_M[i].Text());
}

// --- MASZE ---------------------------------------------------------------------------------------

const CTabLayout& CMASZE::Layout() {
  // The dimensions have one decimal place, so the table keeps tenths of a millimetre and nothing
  // finer.
  static const CTabLayout layout{
      "MASZE",
      {{"ZUORDNR", 'N', 3, 0}, {"M1", 'N', 7, 1}, {"M2", 'N', 7, 1}, {"M3", 'N', 7, 1}, {"M4", 'N', 7, 1},
       {"M5", 'N', 7, 1}, {"M6", 'N', 7, 1}, {"M7", 'N', 7, 1}, {"M8", 'N', 7, 1}, {"M9", 'N', 7, 1},
       {"M10", 'N', 7, 1}, {"MUFFE", 'N', 1, 0}, {"ARTNR", 'C', 30, 0}, {"ZEICHNR", 'C', 6, 0}},
      {{"PRIMKEY", "ARTNR", "", db::kUniqueContinue}, {"ZEICHKEY", "ZEICHNR"}},
      "PRIMKEY",
      true};
  return layout;
}

CMASZE::CMASZE(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

CNumericCol& CMASZE::Wert(int i) { return this->*kWerte[i]; }
const CNumericCol& CMASZE::Wert(int i) const { return this->*kWerte[i]; }

// An empty number, one that is too long and one that is not stored all become false here.
bool CMASZE::SeekArtNr(std::string_view artNr) { return SeekExactArtNr(*this, m_ARTNR, artNr, kArtNrBreite) == 0; }

void CMASZE::ToMaszWerte(CMaszWerte& werte) const {
  werte.m_ArtNr = Str4ToCString(m_ARTNR);
  werte.m_ZuordNr = m_ZUORDNR.Int();
  // Only the value itself is set; the control ids, message ids and units given by the CMaszWerte
  // constructor stay as they are.
  for (int i = 0; i < CMaszWerte::kAnzahl; ++i) werte.m_M[i].m_dWert = Wert(i).Double();
}

void CMASZE::FromMaszWerte(const CMaszWerte& werte) {
  m_ARTNR.Assign(werte.m_ArtNr);
  m_ZUORDNR.assignLong(werte.m_ZuordNr);
  for (int i = 0; i < CMaszWerte::kAnzahl; ++i) Wert(i).assignDouble(werte.m_M[i].m_dWert);
}

// --- ARTIKEL -------------------------------------------------------------------------------------

const CTabLayout& CARTIKEL::Layout() {
  // PRIMKEY is a plain tag, so the index itself does not stop a repeated article number. SORT
  // begins with the same expression as AUSW and then orders by the SORT field within one system
  // and diameter.
  static const CTabLayout layout{
      "ARTIKEL",
      {{"ARTNR", 'C', 30, 0}, {"SYSNR", 'N', 10, 0}, {"MATCH", 'C', 15, 0}, {"DURCHM", 'N', 4, 0},
       {"DM2", 'N', 4, 0}, {"SORT", 'C', 8, 0}, {"ARTBEZ1", 'C', 64, 0}, {"ARTBEZ2", 'C', 64, 0},
       {"ARTGR", 'N', 3, 0}, {"ME", 'C', 1, 0}, {"PE", 'C', 1, 0}, {"VKPREIS", 'N', 8, 2},
       {"EURO", 'N', 8, 2}, {"BAUTEILNR", 'N', 5, 0}, {"MASZNR", 'N', 8, 0}, {"ZUSATZ", 'M', 10, 0},
       {"IDENTNR", 'C', 20, 0}, {"GEWICHT", 'N', 10, 3}, {"ENABLE", 'N', 1, 0}},
      {{"PRIMKEY", "ARTNR"},
       {"SORT", "STR (SYSNR, 10, 0) + STR (DURCHM, 4, 0) + SORT"},
       {"MATCH", "MATCH"},
       {"IDENTNR", "IDENTNR"},
       {"AUSW", "STR (SYSNR, 10, 0) + STR (DURCHM, 4, 0)"},
       {"ARTGR", "ARTGR"}},
      "PRIMKEY",
      true};
  return layout;
}

CARTIKEL::CARTIKEL(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

int CARTIKEL::SeekArtNr(std::string_view artNr) { return SeekExactArtNr(*this, m_ARTNR, artNr, kArtNrBreite); }

int CARTIKEL::SeekMatch(std::string_view match) {
  if (match.empty()) return db::kAfter;  // an empty code would begin every match code
  SelectTag("MATCH");
  // The code goes in without padding, unlike an article number, so that its beginning is enough
  // for a hit.
  return Seek(match);
}

int CARTIKEL::SeekNext(std::string_view key) { return CTabBase::SeekNext(key); }

void CARTIKEL::ToZVArtikel(CZVArtikel& art) const {
  art.m_ArtNr = TrimBoth(Str4ToCString(m_ARTNR));
  art.m_IdentNr = CQUARNString(m_IDENTNR.Field().Str());
  art.m_SysNr = m_SYSNR.Int();
  art.m_Match = TrimBoth(Str4ToCString(m_MATCH));
  art.m_Durchm = m_DURCHM.Int();
  art.m_Sort = TrimBoth(Str4ToCString(m_SORT));
  art.m_ArtBez1 = TrimBoth(Str4ToCString(m_ARTBEZ1));
  art.m_ArtBez2 = TrimBoth(Str4ToCString(m_ARTBEZ2));
  art.m_ArtGr = m_ARTGR.Int();
  art.m_ME = m_ME.Int();
  art.m_PE = m_PE.Int();
  art.m_PreisDM = Cents(m_VKPREIS.Double());
  art.m_PreisEuro = Cents(m_EURO.Double());
  art.m_MaszNr = m_MASZNR.Int();
  art.m_Zusatz = TrimBoth(m_ZUSATZ.MemoText());
  art.m_Gewicht = m_GEWICHT.Double();
}

void CARTIKEL::ToVelkArtikel(CVelkArtikelDaten& line) const {
  line.ArtNr = Str4ToCString(m_ARTNR);
  line.IdentNr = Str4ToCString(m_IDENTNR);
  line.Match = Str4ToCString(m_MATCH);
  line.Sort = Str4ToCString(m_SORT);
  // Has to be read before ArtBez1, which falls back on it when the first designation is empty. The
  // line receives the whole memo, whereas ToZVArtikel keeps only its first line.
  line.Zusatz = m_ZUSATZ.MemoText();
  line.ArtBez1 = Str4ToCString(m_ARTBEZ1);
  if (line.ArtBez1.empty()) line.ArtBez1 = line.Zusatz;
  line.ArtBez2 = Str4ToCString(m_ARTBEZ2);
  line.ArtGr = m_ARTGR.Int();
  line.MaszNr = m_MASZNR.Int();
  line.Durchm = m_DURCHM.Int();
  line.SysNr = m_SYSNR.Int();
  line.Gewicht = m_GEWICHT.Double();
  // The catalogue's euro price is the price; the DM price is always derived from it.
  line.ListeEUR = line.KatalogEUR = m_EURO.Double();
  // VKPREIS is not read here, while ToZVArtikel passes it on as stored, so the two can show
  // different DM prices for one article.
  line.ListeDM = line.KatalogDM = EuroToDM(line.ListeEUR);
}

// DM2, BAUTEILNR, IDENTNR, ZUSATZ, GEWICHT and ENABLE receive nothing from the record.
void CARTIKEL::SetFelder(const CZVArtikel& art) {
  m_ARTNR.Assign(art.m_ArtNr.Text());
  m_SYSNR.assignLong(art.m_SysNr);
  m_MATCH.Assign(art.m_Match.Text());
  m_DURCHM.assignLong(art.m_Durchm);
  m_SORT.Assign(art.m_Sort.Text());
  m_ARTBEZ1.Assign(art.m_ArtBez1.Text());
  m_ARTBEZ2.Assign(art.m_ArtBez2.Text());
  m_ARTGR.assignLong(art.m_ArtGr);
  m_ME.Assign(std::to_string(art.m_ME));
  m_PE.Assign(std::to_string(art.m_PE));
  m_VKPREIS.assignDouble(art.m_PreisDM / 100.0);
  m_EURO.assignDouble(art.m_PreisEuro / 100.0);
  m_MASZNR.assignLong(art.m_MaszNr);
}

int CARTIKEL::RunQuery(std::string_view query, std::string_view sort) {
  // No tag is selected here, in contrast to CSYSARTI::RunQuery, so the one selected last remains
  // in force.
  if (SetQuery(query, sort) != db::kSuccess) return db::kEof;
  return RelTop();
}

int CARTIKEL::SkipRelation(long n) { return RelSkip(n); }

std::string CARTIKEL::GetVersionText() {
  // The version text is the first designation of a reserved article number. Asking for it moves
  // the table to that record.
  return SeekArtNr(kVersionArtNr) == 0 ? Str4ToCString(m_ARTBEZ1) : std::string();
}

// --- EXTRA ---------------------------------------------------------------------------------------

const CTabLayout& CEXTRA::Layout() {
  static const CTabLayout layout{
      "EXTRA",
      {{"NUMMER", 'N', 3, 0}, {"BEZEICH", 'M', 10, 0}, {"PREIS", 'N', 8, 2}, {"EURO", 'N', 8, 2}},
      {{"PRIMKEY", "STR (NUMMER, 3, 0)", "", db::kUnique}},
      "PRIMKEY",
      false,
      true};
  return layout;
}

CEXTRA::CEXTRA(db::Context& ctx, const std::string& path) : CTabBase(ctx, Layout()) { Construct(path); }

bool CEXTRA::SeekNummer(int nummer) {
  SelectTag("PRIMKEY");
  // Number 7 is sought as two blanks and "7", the form STR (NUMMER, 3, 0) gives it.
  return Seek(plat::Format("%3d", nummer)) == db::kSuccess && m_NUMMER.Long() == nummer;
}

// NUMMER is not assigned, so the caller sets it for a new position. The prices are amounts with
// decimals, not the whole cents of CZVArtikel.
void CEXTRA::SetFelder(const std::string& text, double dm, double euro) {
  m_BEZEICH.Assign(text);
  m_PREIS.assignDouble(dm);
  m_EURO.assignDouble(euro);
}

void CEXTRA::GetFelder(std::string& text, double& dm, double& euro) const {
  // The memo is taken with all its lines. The outputs are overwritten from whatever record is
  // current, so SeekNummer must have succeeded before.
  text = m_BEZEICH.MemoText();
  dm = m_PREIS.Double();
  euro = m_EURO.Double();
}
