/*
 * Fills and copies the project data of a tender: editor, date, running number and the two address
 * blocks. Recipient and site have the same fields under different member names, so both are
 * reached through one struct of pointers, and the copying code is written once for either
 * direction. Editor names and the number counter live in the user profile, addresses in an office
 * table. Values read from that table are trimmed, and a new address is appended as a record of its
 * own.
 */
#include "tender/ui/core/project_data.h"

#include <algorithm>
#include <ctime>

#include "foundation/database.h"
#include "foundation/tab_office.h"
#include "foundation/table_columns.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace db = plat::dbase;

namespace velk {

namespace {

constexpr const char* kBearbeiter = "Bearbeiter";
constexpr const char* kProjekt = "Projekt";

// The members of one address block, recipient or site, in the order the copies take them.
struct Block {
  // The two functions below fill this struct by position, so a change of order here must be made
  // in both of them. Since all members have the same type, the compiler would not notice a mix-up.
  CWString *name1, *name2, *strasse, *ort, *plz, *rabatt, *email, *url, *ansprech, *anrede, *kdnr, *match, *tel, *fax,
      *handy;
};

// The pointers lead into the project passed in, so the block must not outlive it.
Block Empfaenger(CProjekt& p) {
  return {&p.EName1,    &p.EName2,  &p.EStrasse, &p.EOrt,       &p.EPlz, &p.ERabattgruppe, &p.EEmail, &p.EUrl,
          &p.EAnsprech, &p.EAnrede, &p.EKdNr,    &p.EMatchcode, &p.ETel, &p.EFax,          &p.EHandy};
}

Block Standort(CProjekt& p) {
  return {&p.SName1,    &p.SName2,  &p.SStrasse, &p.SOrt,       &p.SPlz, &p.SRabattgruppe, &p.SEmail, &p.SUrl,
          &p.SAnsprech, &p.SAnrede, &p.SKdNr,    &p.SMatchcode, &p.STel, &p.SFax,          &p.SHandy};
}

void Kopiere(const Block& von, const Block& nach) {
  // Pointers to members let one loop serve both directions. A field added to the block is copied
  // only if it is listed here too.
  CWString* const Block::*felder[] = {&Block::name1,  &Block::name2, &Block::strasse, &Block::ort,      &Block::plz,
                                      &Block::rabatt, &Block::email, &Block::url,     &Block::ansprech, &Block::anrede,
                                      &Block::kdnr,   &Block::match, &Block::tel,     &Block::fax,      &Block::handy};
  for (auto f : felder) (nach.*f)->m_strWert = (von.*f)->m_strWert;
}

// Character columns of dBASE tables are padded with blanks to their full width, hence the trim.
std::string Feld(const CTabColumn& spalte) { return plat::Trim(FieldToString(spalte)); }

}  // namespace

std::vector<std::string> LiesBearbeiterListe() {
  std::vector<std::string> liste;
  for (int i = 0;; ++i) {
    const std::string name = plat::GetProfileString(kBearbeiter, std::to_string(i), "");
    // Names are stored under "0", "1", "2" and so on, and the first empty key ends the list. The
    // keys must therefore be without gaps.
    if (name.empty()) break;
    liste.push_back(name);
  }
  return liste;
}

std::string LetzterBearbeiter() { return plat::GetProfileString(kBearbeiter, "Letzter", ""); }

void SchreibeBearbeiter(std::vector<std::string>& liste, const std::string& bearbeiter) {
  // The comparison is exact, so a different spelling or case becomes a new entry. The caller's
  // list grows along with the profile.
  if (!bearbeiter.empty() && std::find(liste.begin(), liste.end(), bearbeiter) == liste.end()) {
    liste.push_back(bearbeiter);
    // Rewrites the whole list from 0, which keeps the keys contiguous and in step with the list in
    // memory.
    for (std::size_t i = 0; i < liste.size(); ++i)
      plat::WriteProfileString(kBearbeiter, std::to_string(i).c_str(), liste[i].c_str());
  }
  // Also runs for a known or an empty name; an empty one clears the preset for the next project.
  plat::WriteProfileString(kBearbeiter, "Letzter", bearbeiter.c_str());
}

std::string HeutigesDatum() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm t{};
  localtime_r(&jetzt, &t);
  // The month in tm counts from 0 and the year from 1900, hence the two corrections.
  return plat::Format("%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
}

void ProjektVorbelegen(CProjekt& projekt, const std::string& heute) {
  if (projekt.Bearbeiter.m_strWert.empty()) projekt.Bearbeiter.m_strWert = LetzterBearbeiter();
  // A date that is already set marks a project that was preset before. Returning here keeps it
  // from drawing a second number; only the editor above is still filled in if empty.
  if (!projekt.Datum.m_strWert.empty()) return;
  projekt.Datum.m_strWert = heute;
  // A "Nr" of 0 or a missing key switches automatic numbering off; the date has been set by then.
  if (plat::GetProfileInt(kProjekt, "Nr", 0) == 0) return;
  const int nummer = plat::GetProfileInt(kProjekt, "LfdNr", 0) + 1;
  // Stored as soon as it is drawn, so the next project gets a different one: a stored 41 gives
  // this project 42 and leaves 42 in the profile. Any project number already entered is replaced.
  plat::WriteProfileInt(kProjekt, "LfdNr", nummer);
  projekt.ProjektNr.m_strWert = std::to_string(nummer);
}

void AdresseUebernehmen(const CTabAdresse& tab, CProjekt& p, bool empfaenger) {
  const Block b = empfaenger ? Empfaenger(p) : Standort(p);
  b.name1->m_strWert = Feld(tab.m_NAME1);
  b.name2->m_strWert = Feld(tab.m_NAME2);
  b.strasse->m_strWert = Feld(tab.m_STRASSE);
  b.plz->m_strWert = Feld(tab.m_PLZ);
  b.ort->m_strWert = Feld(tab.m_ORT);
  b.tel->m_strWert = Feld(tab.m_TELEFON);
  b.fax->m_strWert = Feld(tab.m_TELEFAX);
  b.handy->m_strWert = Feld(tab.m_HANDY);
  b.email->m_strWert = Feld(tab.m_EMAIL);
  (empfaenger ? p.EUrl : p.SUrl).m_strWert = Feld(tab.m_URL);
  // The discount group is read from the DUMMY column.
  b.rabatt->m_strWert = Feld(tab.m_DUMMY);
  b.ansprech->m_strWert = Feld(tab.m_ANSPRECH);
  // The match code is taken over for the recipient only; the site keeps the one it has. The
  // salutation is not touched in either block.
  if (empfaenger) p.EMatchcode.m_strWert = Feld(tab.m_MATCH);
  b.kdnr->m_strWert = Feld(tab.m_KUNDENNR);
}

void EmpfaengerZuStandort(CProjekt& p) { Kopiere(Empfaenger(p), Standort(p)); }
void StandortZuEmpfaenger(CProjekt& p) { Kopiere(Standort(p), Empfaenger(p)); }

AdressSpeichern AdresseAnhaengen(CTabAdresse* tab, const CProjekt& projekt, bool empfaenger) {
  if (tab == nullptr || !tab->IsOpen()) return AdressSpeichern::NichtOffen;
  // A copy of the project: the blocks are reached through pointers to its members.
  CProjekt p;
  p.CopyFrom(projekt);
  // These five site fields are set explicitly after the copy, so their values do not depend on
  // what CopyFrom transfers.
  for (auto m : {&CProjekt::STel, &CProjekt::SFax, &CProjekt::SHandy, &CProjekt::SAnsprech, &CProjekt::SKdNr})
    (p.*m).m_strWert = (projekt.*m).m_strWert;
  const Block b = empfaenger ? Empfaenger(p) : Standort(p);
  // The blank record must exist before the fields are set, because the assignments below go into
  // the current record and would otherwise change an existing address.
  if (tab->AppendBlank() != db::kSuccess) return AdressSpeichern::NichtAngehaengt;
  StringToField(tab->m_NAME1, b.name1->m_strWert);
  StringToField(tab->m_NAME2, b.name2->m_strWert);
  StringToField(tab->m_STRASSE, b.strasse->m_strWert);
  StringToField(tab->m_ORT, b.ort->m_strWert);
  StringToField(tab->m_PLZ, b.plz->m_strWert);
  StringToField(tab->m_ANSPRECH, b.ansprech->m_strWert);
  StringToField(tab->m_TELEFON, b.tel->m_strWert);
  StringToField(tab->m_TELEFAX, b.fax->m_strWert);
  StringToField(tab->m_HANDY, b.handy->m_strWert);
  StringToField(tab->m_EMAIL, b.email->m_strWert);
  StringToField(tab->m_KUNDENNR, b.kdnr->m_strWert);
  // The phonetic key is derived from the first name line and has to be written along with it, or
  // the two would disagree.
  StringToField(tab->m_NAME1_SOUN, CDatenbank::NamePhoneticKey(plat::Trim(b.name1->m_strWert)));
  // A failed flush reports the same result as a failed append.
  return tab->Flush() == db::kSuccess ? AdressSpeichern::Gespeichert : AdressSpeichern::NichtAngehaengt;
}

// Splits at the first blank: "12345 Bad Ort" gives "12345" and "Bad Ort". Without a blank the
// whole text becomes the town and the postcode keeps the caller's value. The text must not be the
// same string as the postcode, which is assigned before the town is cut out.
void TeileOrt(const std::string& text, std::string& plz, std::string& ort) {
  const auto blank = text.find(' ');
  if (blank == std::string::npos) {
    ort = text;
    return;
  }
  plz = text.substr(0, blank);
  ort = text.substr(blank + 1);
}

}  // namespace velk
