/*
 * Formats database records for display and writes a manufacturer's remark back. The functions that
 * take a table first move it to the record with Go and then use its field members, so they change
 * the table's current record. LiesHerstellerInfo gathers the trimmed fields in a
 * HerstellerAnschrift and lets AnschriftZeilen build the lines.
 */
#include "pages/core/heat_generator_type_info.h"

#include <cstdio>

#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "platform/dbase/types.h"

namespace waerme {

namespace {
std::string Zahl(double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.1f", v);
  return puffer;
}
// Strips blanks only, at both ends, since dBase pads text fields with them. A field of nothing but
// blanks becomes empty, which is what lets AnschriftZeilen leave its line out.
std::string Getrimmt(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

std::string LeistungsText(double qn, double qnTeillast, bool teillast) {
  // With part load, 8 and 20.5 give "8.0 - 20.5 kW", the smaller load first.
  return teillast ? Zahl(qnTeillast) + " - " + Zahl(qn) + " kW" : Zahl(qn) + " kW";
}

std::string LeistungsText(CTabWaerme& tabelle, long satz) {
  if (satz <= 0 || tabelle.Go(satz) != plat::dbase::kSuccess) return {};
  return LeistungsText(tabelle.m_QN.Double(), tabelle.m_QN_TL.Double(), tabelle.m_TLFLAG.Double() != 0.0);
}

std::vector<std::string> AnschriftZeilen(const HerstellerAnschrift& a) {
  std::vector<std::string> z;
  z.push_back(!a.name.empty() ? a.name : a.hersteller);
  if (!a.strasse.empty()) z.push_back(a.strasse);
  z.push_back(a.plz + " " + a.ort);
  if (!a.tel.empty()) z.push_back("Tel. " + a.tel);
  if (!a.fax.empty()) z.push_back("Fax " + a.fax);
  if (!a.email.empty()) z.push_back("Email " + a.email);
  if (!a.www.empty()) z.push_back(a.www);
  return z;
}

bool LiesHerstellerInfo(CTabHerstell& t, long satz, std::vector<std::string>& anschrift, std::string& info) {
  anschrift.clear();
  info.clear();
  if (satz <= 0 || t.Go(satz) != plat::dbase::kSuccess) return false;
  HerstellerAnschrift a;
  a.name = Getrimmt(t.m_NAME.Text());
  a.hersteller = Getrimmt(t.m_HERSTELLER.Text());
  a.strasse = Getrimmt(t.m_STRASSE.Text());
  const long plz = t.m_PLZ.Long();
  // A postcode of 0 counts as not given and becomes empty text instead of "0".
  a.plz = plz > 0 ? std::to_string(plz) : std::string();
  a.ort = Getrimmt(t.m_ORT.Text());
  a.tel = Getrimmt(t.m_TEL.Text());
  a.fax = Getrimmt(t.m_FAX.Text());
  a.email = Getrimmt(t.m_EMAIL.Text());
  a.www = Getrimmt(t.m_WWW.Text());
  anschrift = AnschriftZeilen(a);
  info = t.m_INFO.MemoText();
  return true;
}

bool SchreibeHerstellerInfo(CTabHerstell& t, long satz, const std::string& info) {
  if (satz <= 0 || t.Go(satz) != plat::dbase::kSuccess) return false;
  // The field belongs to the record Go has just reached, so the assignment must follow it; Flush
  // then decides the result.
  t.m_INFO = info;
  return t.Flush() == plat::dbase::kSuccess;
}

}  // namespace waerme
