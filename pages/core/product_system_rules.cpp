/*
 * Converts between the values and the text forms of product systems and carries out the table
 * writes behind them. The first half is pure computation on numbers and strings, in pairs that
 * build a text and read it back. The second half works on open tables and moves their current
 * record and selected index, so a caller cannot rely on either afterwards. SchreibeQuerschnitte
 * stores what LiesQuerschnitt reads from each line, and both deleting functions collect record
 * numbers before they delete.
 */
#include "pages/core/product_system_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace schorndb {

namespace {

// Lower limits of groups 0 to 4. They must stay in falling order, because WdwGruppeAusWert takes
// the first one reached.
constexpr double kGruppenWerte[] = {0.65, 0.4, 0.22, 0.12, 0.0};

// The number at the start of `text` (after blanks); 0 when there is none.
double ZahlAm(const std::string& text) {
  std::string t = plat::Trim(text);
  std::replace(t.begin(), t.end(), ',', '.');
  std::size_t n = 0;
  // Stops at the first character that cannot belong to a number, so "0,150 x 0,200" yields 0.15. A
  // minus counts only in front.
  while (n < t.size() && (std::isdigit(static_cast<unsigned char>(t[n])) || t[n] == '.' || (n == 0 && t[n] == '-')))
    ++n;
  double wert = 0.0;
  return n > 0 && plat::ParseDouble(t.substr(0, n), wert) ? wert : 0.0;
}

// A flue or shaft part "w1[ x w2][ * wa]".
void LiesTeil(const std::string& teil, double& w1, double& w2, double& wa) {
  // Each number ends at the next blank or sign, so the rest of the text does no harm: "0.150 x
  // 0.200 * 0.0050" gives 0.15, 0.2 and 0.005.
  w1 = ZahlAm(teil);
  const std::size_t x = teil.find('x');
  w2 = x == std::string::npos ? 0.0 : ZahlAm(teil.substr(x + 1));
  const std::size_t stern = teil.find('*');
  wa = stern == std::string::npos ? 0.0 : ZahlAm(teil.substr(stern + 1));
}

std::string TeilText(double w1, double w2, double wa, int form) {
  // Widths keep three decimals and the wall thickness four; anything finer is lost once the line
  // is read back.
  std::string t = form == 2 || form == 3 ? plat::Format("%.3f x %.3f", w1, w2) : plat::Format("%.3f", w1);
  if (wa > 0.0) t += plat::Format(" * %.4f", wa);
  return t;
}

// Right-aligned to five places, 42 becoming three blanks and "42". It has to match the keys of the
// K_SYS index, or Seek finds nothing.
std::string Schluessel(long sysnr) { return plat::Format("%5ld", sysnr); }

}  // namespace

double WdwWertAusGruppe(int gruppe) { return gruppe >= 0 && gruppe <= 4 ? kGruppenWerte[gruppe] : 0.0; }

int WdwGruppeAusWert(double wert) {
  // 0.30 misses 0.65 and 0.4 but reaches 0.22, so it is group 2. The tolerance keeps a value that
  // rounding left just under a limit in its group. Group 4 takes all the rest, negative values
  // included.
  for (int g = 0; g < 4; ++g)
    if (wert >= kGruppenWerte[g] - 1e-9) return g;
  return 4;
}

std::string WdwKlasseAusWert(double wert) {
  // Rounds down, so 0.659 becomes R65. The small addition is needed because 0.29 * 100 comes out
  // just below 29 in binary and would give R28.
  return plat::Format("R%02d", static_cast<int>(std::floor(wert * 100.0 + 1e-9)));
}

std::optional<double> WdwWertAusKlasse(const std::string& klasse) {
  if (klasse.size() != 3 || klasse[0] != 'R') return std::nullopt;
  // Checked before std::stoi, which throws when it finds no number.
  if (!std::isdigit(static_cast<unsigned char>(klasse[1])) || !std::isdigit(static_cast<unsigned char>(klasse[2])))
    return std::nullopt;
  const int zahl = std::stoi(klasse.substr(1));
  if (plat::Format("R%02d", zahl) != klasse) return std::nullopt;
  return zahl / 100.0;
}

std::string TemperaturKlasse(double tmax) { return plat::Format("T%03d", static_cast<int>(std::floor(tmax))); }

std::optional<double> TemperaturAusKlasse(const std::string& klasse) {
  // The digit is tested here because ZahlAm answers 0 both for a zero and for no number. The first
  // character may be anything.
  if (klasse.size() < 2 || !std::isdigit(static_cast<unsigned char>(klasse[1]))) return std::nullopt;
  return ZahlAm(klasse.substr(1));
}

Klassifizierung ZerlegeKlassifizierung(const std::string& text) {
  Klassifizierung k;
  std::size_t a = 0;
  // The last part sets a to size + 1, which ends the loop; a text ending in "-" gives one more,
  // empty part, which is skipped.
  while (a <= text.size()) {
    std::size_t e = text.find('-', a);
    if (e == std::string::npos) e = text.size();
    const std::string teil = plat::Trim(text.substr(a, e - a));
    a = e + 1;
    if (teil.empty()) continue;
    const std::string rest = teil.substr(1);
    // T400-N1-D3-G50-R00- gives T400, N1, D and 3, G and 50, R00. The order of the parts does not
    // matter, and of two parts for the same field the later one wins.
    switch (teil[0]) {
      case 'T': k.temperatur = teil; break;
      case 'N':
      case 'P':
      case 'H': k.druck = teil; break;
      case 'D':
      case 'W':
        k.kondensat = teil.substr(0, 1);
        k.korrosion = rest;
        break;
      case 'O':
      case 'G':
        k.russbrand = teil.substr(0, 1);
        k.abstand = rest;
        break;
      case 'R': k.widerstand = teil; break;
      default: k.weitere = teil;
    }
  }
  // Not beginning with "T", this makes BaueKlassifizierung return the free text.
  if (k.temperatur.empty()) k.temperatur = "-";
  return k;
}

std::string BaueKlassifizierung(const Klassifizierung& k, const std::string& freierText) {
  if (k.temperatur.empty() || k.temperatur[0] != 'T') return freierText;
  // All five dashes are written even when parts are empty; ZerlegeKlassifizierung skips the gaps
  // again.
  return k.temperatur + "-" + k.druck + "-" + k.kondensat + k.korrosion + "-" + k.russbrand + k.abstand + "-" +
         k.widerstand + "-" + k.weitere;
}

std::string QuerschnittText(const Querschnitt& q, int form, int formSchacht) {
  std::string t = TeilText(q.weite1, q.weite2, q.wa, form);
  // Only the first shaft width decides whether there is a shaft part. Flue and shaft each follow
  // their own shape number.
  if (q.weite1S != 0.0) t += "(" + TeilText(q.weite1S, q.weite2S, q.waS, formSchacht) + ")";
  return t;
}

Querschnitt LiesQuerschnitt(const std::string& roh, double dickeSchicht1, double dickeSchicht3) {
  std::string zeile = roh;
  std::replace(zeile.begin(), zeile.end(), ',', '.');
  Querschnitt q;
  const std::size_t auf = zeile.find('(');
  LiesTeil(zeile.substr(0, auf), q.weite1, q.weite2, q.wa);
  if (auf != std::string::npos) {
    const std::size_t zu = zeile.find(')', auf);
    // Without a closing parenthesis the shaft part runs to the end of the line.
    LiesTeil(zeile.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1), q.weite1S, q.weite2S,
             q.waS);
    if (q.wa == 0.0) q.wa = dickeSchicht1;
    if (q.waS == 0.0) q.waS = dickeSchicht3;
  }
  return q;
}

long NeueHerstellerNummer(CTabHerstell& h) {
  std::set<long> belegt;
  long hoechste = 500;
  // With no index selected the pass follows the record order, and PRIMARY is selected again after
  // it.
  h.SelectTag("");
  for (int rc = h.Top(); rc == db::kSuccess && !h.Eof(); rc = h.Skip(1)) {
    const long hnr = h.m_HNR.Long();
    belegt.insert(hnr);
    if (h.m_VONWAS.Long() == 2) hoechste = std::max(hoechste, hnr);
  }
  h.SelectTag("PRIMARY");
  // If the highest VONWAS 2 number is 510 and another kind of record uses 511, the result is 512.
  // An empty table gives 501.
  long neu = hoechste + 1;
  while (belegt.count(neu) != 0) ++neu;
  return neu;
}

long ErmittleHersteller(CTabHerstell& h, const std::string& name, bool* neu) {
  if (neu != nullptr) *neu = false;
  if (!h.IsOpen()) return -1;
  const std::string gesucht = plat::Trim(name);
  if (h.SetQuery("TRIM(HERSTELLER) == " + h.QueryText(gesucht) + " .and. VONWAS=2") == db::kSuccess &&
      h.RelTop() == db::kSuccess) {
    const long hnr = h.m_HNR.Long();
    h.SetQuery("");
    return hnr;
  }
  // Cleared before numbering, so that NeueHerstellerNummer sees the whole table and not just the
  // matches of the query.
  h.SetQuery("");
  const long hnr = NeueHerstellerNummer(h);
  if (h.AppendBlank() != db::kSuccess) return -1;
  h.m_HNR.assignLong(hnr);
  h.m_VONWAS.assignLong(2);
  h.m_HERSTELLER.Assign(gesucht);
  if (h.Flush() != db::kSuccess) return -1;
  // Set only once the record is written; on each failure it stays false.
  if (neu != nullptr) *neu = true;
  return hnr;
}

std::vector<std::string> QuerschnittZeilen(CTabQuerschn& t, long sysnr, int* form, int* formSchacht) {
  std::vector<std::string> zeilen;
  t.SelectTag("K_SYS");
  const std::string key = Schluessel(sysnr);
  for (int rc = t.Seek(key); rc == db::kSuccess; rc = t.SeekNext(key)) {
    const int f = static_cast<int>(t.m_QFORM.Long());
    const int fs = static_cast<int>(t.m_QFORM_S.Long());
    // The last record decides the shape, and for the shaft the last one that has a shaft part.
    // Without such a record the caller's value stays, so it should be set beforehand.
    if (form != nullptr) *form = f;
    if (formSchacht != nullptr && t.m_W1_S.Double() != 0.0) *formSchacht = fs;
    zeilen.push_back(QuerschnittText({t.m_WEITE1.Double(), t.m_WEITE2.Double(), t.m_WA.Double(), t.m_W1_S.Double(),
                                      t.m_W2_S.Double(), t.m_WA_S.Double()},
                                     f, fs));
  }
  return zeilen;
}

bool SchreibeQuerschnitte(CTabQuerschn& t, long sysnr, const std::vector<std::string>& zeilen, int form,
                          int formSchacht, double dickeSchicht1, double dickeSchicht3, std::string* fehler) {
  auto melde = [fehler](const std::string& text) {
    if (fehler != nullptr) *fehler = text;
    return false;
  };
  if (!t.IsOpen() || t.Data() == nullptr) return melde("Die Querschnittstabelle ist nicht geöffnet.");
  // The old records, remembered before anything is appended.
  std::vector<long> alt;
  t.SelectTag("K_SYS");
  const std::string key = Schluessel(sysnr);
  // The new records carry the same system number; a search after appending would find them too and
  // they would be deleted with the old ones.
  for (int rc = t.Seek(key); rc == db::kSuccess; rc = t.SeekNext(key)) alt.push_back(t.RecNo());
  std::vector<long> neu;
  // Takes back only the records of this call. They are marked as deleted; the table is not packed
  // here.
  auto zuruecknehmen = [&] {
    for (long s : neu)
      if (t.Go(s) == db::kSuccess) t.Data()->Delete();
    t.Flush();
  };
  for (const std::string& zeile : zeilen) {
    const Querschnitt q = LiesQuerschnitt(zeile, dickeSchicht1, dickeSchicht3);
    if (t.AppendBlank() != db::kSuccess) {
      zuruecknehmen();
      return melde("Die Querschnitte konnten nicht gespeichert werden; die bisherigen bleiben erhalten.");
    }
    // Noted before the Flush, so that a record whose write fails is taken back as well.
    neu.push_back(t.RecNo());
    t.m_WEITE1.assignDouble(q.weite1);
    t.m_WEITE2.assignDouble(q.weite2);
    t.m_WA.assignDouble(q.wa);
    t.m_W1_S.assignDouble(q.weite1S);
    t.m_W2_S.assignDouble(q.weite2S);
    t.m_WA_S.assignDouble(q.waS);
    t.m_QFORM.assignLong(form);
    t.m_QFORM_S.assignLong(formSchacht);
    t.m_SYSNR.assignLong(sysnr);
    if (t.Flush() != db::kSuccess) {
      zuruecknehmen();
      return melde("Die Querschnitte konnten nicht gespeichert werden; die bisherigen bleiben erhalten.");
    }
  }
  // Reached only when each new record is written. With no lines at all, the system simply loses
  // its old cross-sections. Record numbers hold until Pack, which renumbers, so all deleting by
  // number comes first.
  for (long s : alt)
    if (t.Go(s) == db::kSuccess) t.Data()->Delete();
  t.Flush();
  // A table packed empty stands at its end: that is no failure.
  if (t.Data()->Pack() < 0)
    return melde(
        "Die Querschnittstabelle konnte nicht gepackt werden; die alten Querschnitte sind als gelöscht "
        "markiert.");
  return true;
}

bool LoescheSystem(CTabBauart& b, CTabQuerschn& q, long satz, const QuestionSink& frage) {
  if (!b.IsOpen() || b.Data() == nullptr || satz <= 0 || b.Go(satz) != db::kSuccess) return false;
  const long sysnr = b.m_SYSNR.Long();
  if (!Ask(frage, plat::Format("Soll das System %ld mit allen Querschnitten gelöscht werden ?", sysnr),
           MB_YESNO | MB_ICONQUESTION))
    return false;
  if (q.IsOpen() && q.Data() != nullptr) {
    q.SelectTag("K_SYS");
    std::vector<long> saetze;
    const std::string key = Schluessel(sysnr);
    // Collected first, because Go and Delete would disturb the walk through the index.
    for (int rc = q.Seek(key); rc == db::kSuccess; rc = q.SeekNext(key)) saetze.push_back(q.RecNo());
    for (long s : saetze)
      if (q.Go(s) == db::kSuccess) q.Data()->Delete();
    q.Flush();
    q.Data()->Pack();
  }
  // Delete acts on the current record, so the table is positioned again. satz is still valid here,
  // as only the cross-section table has been packed.
  if (b.Go(satz) != db::kSuccess) return false;
  b.Data()->Delete();
  b.Flush();
  // Moves the remaining records up, so satz and other remembered BAUART record numbers no longer
  // hold afterwards.
  b.Data()->Pack();
  return true;
}

}  // namespace schorndb
